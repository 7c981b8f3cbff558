/*
 * Runs the icon cycle as one coroutine: download a picture, decode it, put it on the image, wait,
 * step to the next. The icon list and the delay are shared state in AdInitializer. Two indices are
 * kept apart: currentindex is the icon being tried, currentshowingiconindex the last one that
 * decoded, and taps use the latter.
 */
#include "ads/IconAdHandler.h"

#include <memory>
#include <vector>

#include "ads/AdInitializer.h"
#include "ads/AdScreen.h"
#include "platform/adsdk/LinkOpener.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/net/HttpDownload.h"
#include "platform/render/PngFile.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"

namespace bc {
namespace {

// Decodes the PNG and reverses its row order for the texture: with h = 3, target row 0 is read
// from decoded row 2. Returns null with `error` filled in by the decoder when the bytes are
// refused.
std::shared_ptr<Texture> Picture(const std::string& bytes, std::string& error) {
    int w = 0, h = 0;
    std::vector<Color32> rows;
    if (!PngFile::Decode(bytes, IconAdHandler::kMaxPicturePixels, w, h, rows, &error)) return nullptr;
    std::vector<Color32> bottomFirst(rows.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) bottomFirst[std::size_t(y) * w + x] = rows[std::size_t(h - 1 - y) * w + x];
    return Texture::FromPixels(w, h, std::move(bottomFirst));
}

}  // namespace

void IconAdHandler::Start() {
    AdScreen::EnsureExists();  // moves the picture downloads on
    // Read once here, so a later change to the shared delay does not reach this component.
    DelayPerAd = AdInitializer::DelayPerIconAd;
    Log::Info("Icon Ad Handler Start");
    // Alpha 0 hides the image until ChangeIcon sets it to white.
    if (Image* image = icon.get()) image->color = Color{1, 1, 1, 0};
    StartCoroutine(ChangeIcon());
}

Coroutine IconAdHandler::ChangeIcon() {
    // A loop rather than a fresh routine per icon: the same cycle, without a
    // chain of routines that each wait for the next.
    while (!AdInitializer::Icons.empty()) {
        // The list may have become shorter during the waits below, so the index is checked again
        // before use.
        if (currentindex >= int(AdInitializer::Icons.size())) currentindex = 0;
        // A copy, because the list entry may be gone by the time the download ends and the address
        // is logged.
        const std::string url = AdInitializer::Icons[std::size_t(currentindex)].IconURL;
        HttpLimits limits;
        limits.maxBytes = kMaxPictureBytes;
        std::shared_ptr<HttpDownload> download = HttpDownload::Start(url, limits);
        co_await WaitFor{download};
        std::string error = download->error();
        std::shared_ptr<Texture> picture;
        if (download->succeeded()) picture = Picture(download->text(), error);
        if (!picture) {
            Log::Warning("Icon picture " + url + " skipped: " + error);
        } else {
            // Moves only after a successful decode, so a skipped picture leaves the tap target
            // with the icon still on screen.
            currentshowingiconindex = currentindex;
            Log::Info("Done Icon From URL " + url);
            if (Image* image = icon.get()) {
                image->sprite = picture;
                image->color = Color::white();
                image->type = ImageFill::Simple;
                image->SetNativeSize();
            }
        }
        download.reset();
        // Failures wait too, so a list of broken addresses does not retry without pause. A zero or
        // negative delay becomes 5 seconds.
        co_await WaitForSeconds{DelayPerAd > 0 ? DelayPerAd : 5.0f};
        currentindex += 1;
        if (currentindex >= int(AdInitializer::Icons.size())) currentindex = 0;
    }
}

void IconAdHandler::IconAdDidPressed() {
    // The index is -1 before the first picture and can lie past the end if the list shrank; a tap
    // then does nothing.
    if (currentshowingiconindex < 0 || currentshowingiconindex >= int(AdInitializer::Icons.size())) return;
    const std::string& store = AdInitializer::Icons[std::size_t(currentshowingiconindex)].PlayStoreURL;
    Log::Info(" Opening URL  " + store);
    LinkOpener::Open(store);
}

std::string IconAdHandler::ShownIconURL() const {
    if (currentshowingiconindex < 0 || currentshowingiconindex >= int(AdInitializer::Icons.size())) return {};
    return AdInitializer::Icons[std::size_t(currentshowingiconindex)].IconURL;
}

void IconAdPosition::Start() {
    Engine* engine = Engine::TryCurrent();
    GameObject* marker = engine ? engine->Find("IconAdPosition") : nullptr;
    // The lookup is by name and may find this very object, which then stays where it is.
    if (!marker || marker == &gameObject()) return;
    if (auto* mine = gameObject().GetComponent<RectTransform>()) {
        if (auto* theirs = marker->GetComponent<RectTransform>()) {
            mine->SetAnchors(theirs->anchorMin, theirs->anchorMax);
            mine->anchoredPosition = theirs->anchoredPosition;
            return;
        }
    }
    // Reached when either object lacks a RectTransform; only the local position is taken over.
    gameObject().transform().SetLocalPosition(marker->transform().localPosition());
}

}  // namespace bc
