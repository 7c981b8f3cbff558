#pragma once
// The cross-promotion icons' pictures, fetched once per settings document:
// every icon object, and every round of its cycle, shares one download and
// one decoded picture per address until a new icon list arrives.
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace bc {

class HttpDownload;

class IconPictures {
public:
    // Pictures larger than these are refused.
    static constexpr std::size_t kMaxPictureBytes = 512 * 1024;
    static constexpr int kMaxPicturePixels = 512 * 512;

    struct Entry {
        std::shared_ptr<HttpDownload> download;  // until it ends
        std::shared_ptr<Texture> picture;        // once decoded; null if it failed
        std::string error;                       // why it failed
        bool finished = false;
    };

    // The entry of `url`; its download starts on the first ask.
    static std::shared_ptr<Entry> Fetch(const std::string& url);
    // Decodes the ended download of `entry` (once) and lets it go.
    static void Finish(Entry& entry);
    // A new icon list: its pictures are fetched afresh.
    static void Forget();
};

}  // namespace bc
