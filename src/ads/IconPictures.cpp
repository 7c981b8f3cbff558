/*
 * Shares one entry per address among all callers: Fetch creates it and starts the download, and
 * Finish, called once the download is done, turns the bytes into a texture or an error.
 */
#include "ads/IconPictures.h"

#include <unordered_map>
#include <vector>

#include "platform/net/HttpDownload.h"
#include "platform/render/PngFile.h"

namespace bc {
namespace {

std::unordered_map<std::string, std::shared_ptr<IconPictures::Entry>>& Entries() {
    static std::unordered_map<std::string, std::shared_ptr<IconPictures::Entry>> entries;
    return entries;
}

std::shared_ptr<Texture> Decode(const std::string& bytes, std::string& error) {
    int w = 0, h = 0;
    std::vector<Color32> rows;
    if (!PngFile::Decode(bytes, IconPictures::kMaxPicturePixels, w, h, rows, &error)) return nullptr;
    std::vector<Color32> bottomFirst(rows.size());
    // Turns the rows upside down for the texture: with h = 3, row 0 takes decoded row 2.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) bottomFirst[std::size_t(y) * w + x] = rows[std::size_t(h - 1 - y) * w + x];
    return Texture::FromPixels(w, h, std::move(bottomFirst));
}

}  // namespace

std::shared_ptr<IconPictures::Entry> IconPictures::Fetch(const std::string& url) {
    std::shared_ptr<Entry>& entry = Entries()[url];
    // Failed entries stay in the map as well, so a bad address is not tried again before Forget.
    if (!entry) {
        entry = std::make_shared<Entry>();
        HttpLimits limits;
        limits.maxBytes = kMaxPictureBytes;
        entry->download = HttpDownload::Start(url, limits);
    }
    return entry;
}

void IconPictures::Finish(Entry& entry) {
    // Harmless to call early or twice: a running download is left alone and a finished entry keeps
    // its result.
    if (entry.finished || !entry.download || !entry.download->isDone()) return;
    entry.error = entry.download->error();
    if (entry.download->succeeded()) entry.picture = Decode(entry.download->text(), entry.error);
    entry.download.reset();
    entry.finished = true;
}

// Callers that still hold an entry keep it; the next Fetch of that address starts a new download.
void IconPictures::Forget() { Entries().clear(); }

}  // namespace bc
