/*
 * Runs the icon's cycle as a coroutine: Start hides the image and notes its place, then ChangeIcon
 * fetches, fits and holds one picture after another until it finds the list empty at the start of
 * a round. Pictures come through entries shared with other icons, so the download may already be
 * finished. A tap uses the copy in `shown_`, not the current list.
 */
#include "ads/IconAdHandler.h"

#include <algorithm>
#include <memory>

#include "ads/AdInitializer.h"
#include "ads/AdScreen.h"
#include "ads/IconPictures.h"
#include "platform/adsdk/LinkOpener.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/net/HttpDownload.h"
#include "platform/ui/RectTransform.h"

namespace bc {

void IconAdHandler::Start() {
    AdScreen::EnsureExists();  // moves the picture downloads on
    DelayPerAd = AdInitializer::DelayPerIconAd;
    Log::Info("Icon Ad Handler Start");
    if (Image* image = icon.get()) {
        image->color = Color{1, 1, 1, 0};
        // Noted before Fit changes sizeDelta; otherwise each picture would be fitted into the
        // previous one's size and the icon would shrink.
        if (auto* rt = image->gameObject().GetComponent<RectTransform>()) place_ = rt->sizeDelta;
    }
    StartCoroutine(ChangeIcon());
}

Coroutine IconAdHandler::ChangeIcon() {
    // A loop rather than a fresh routine per icon: the same cycle, without a
    // chain of routines that each wait for the next.
    while (!AdInitializer::Icons.empty()) {
        // The list may have become shorter during a wait: index 3 in a new list of two starts
        // again at 0.
        if (currentindex >= int(AdInitializer::Icons.size())) currentindex = 0;
        // The entry as it is now: a new list may arrive while the picture
        // comes, and the picture keeps the link it was listed with.
        const int fetched = currentindex;
        const IconAd entry = AdInitializer::Icons[std::size_t(fetched)];
        std::shared_ptr<IconPictures::Entry> picture = IconPictures::Fetch(entry.IconURL);
        // Several icons may wait for the same download; the first to resume decodes it, and Finish
        // does nothing for the others.
        if (!picture->finished) {
            const std::shared_ptr<HttpDownload> download = picture->download;
            co_await WaitFor{download};
            IconPictures::Finish(*picture);
        }
        if (!picture->picture) {
            Log::Warning("Icon picture " + entry.IconURL + " skipped: " + picture->error);
        } else {
            currentshowingiconindex = fetched;
            shown_ = entry;
            Log::Info("Done Icon From URL " + entry.IconURL);
            if (Image* image = icon.get()) {
                image->sprite = picture->picture;
                image->color = Color::white();
                image->type = ImageFill::Simple;
                Fit(*picture->picture);
            }
        }
        // Lets go of the entry before the wait, so that a forgotten one is not kept alive by this
        // routine.
        picture.reset();
        // Skipped pictures wait too, so a list of broken addresses does not spin. A delay of 0
        // becomes 1 second.
        co_await WaitForSeconds{DelayPerAd >= kMinDelayPerAd ? DelayPerAd : kMinDelayPerAd};
        currentindex += 1;
        if (currentindex >= int(AdInitializer::Icons.size())) currentindex = 0;
    }
}

void IconAdHandler::Fit(const Texture& picture) {
    Image* image = icon.get();
    auto* rt = image ? image->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!rt || picture.width <= 0 || picture.height <= 0) return;
    if (place_.x <= 0 || place_.y <= 0) place_ = rt->sizeDelta;
    // The smaller ratio keeps the proportions: a 200x100 picture in a 100x100 place gets scale 0.5
    // and becomes 100x50.
    const float scale = std::min(place_.x / float(picture.width), place_.y / float(picture.height));
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {float(picture.width) * scale, float(picture.height) * scale};
}

void IconAdHandler::IconAdDidPressed() {
    // Stays -1 until a first picture is up, so a tap on the still invisible icon opens nothing.
    if (currentshowingiconindex < 0) return;
    Log::Info(" Opening URL  " + shown_.PlayStoreURL);
    LinkOpener::Open(shown_.PlayStoreURL);
}

void IconAdPosition::Start() {
    Engine* engine = Engine::TryCurrent();
    GameObject* marker = engine ? engine->Find("IconAdPosition") : nullptr;
    // The search goes by name and may find this very object, which then stays where it is.
    if (!marker || marker == &gameObject()) return;
    if (auto* mine = gameObject().GetComponent<RectTransform>()) {
        if (auto* theirs = marker->GetComponent<RectTransform>()) {
            // Between two UI rectangles the anchors go along with the position, as
            // anchoredPosition is measured from them; the icon keeps its own size.
            mine->SetAnchors(theirs->anchorMin, theirs->anchorMax);
            mine->anchoredPosition = theirs->anchoredPosition;
            return;
        }
    }
    gameObject().transform().SetLocalPosition(marker->transform().localPosition());
}

}  // namespace bc
