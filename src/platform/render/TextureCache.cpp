/*
 * Keeps textures as cache entries, each a fixed head followed by the pixels. LoadOrPaint tries
 * Load first, and only on null runs the painter and passes its result to Store; LoadOrPaintOwn
 * does the same with a key derived from the running program's file. Load and Store both go through
 * EntryKey and must read and write the same fields in the same order.
 */
#include "platform/render/TextureCache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "platform/core/CacheEntryBytes.h"
#include "platform/core/CacheFolder.h"
#include "platform/core/Log.h"

namespace bc::TextureCache {
namespace {

// Raised with any change to the layout below: entries of an older layout
// then carry another key and are painted again.
constexpr std::uint32_t kLayout = 2;

std::uint64_t EntryKey(std::uint64_t key) { return CacheFolder::Hash{}.Add(key).Add(kLayout).value; }

// Below the 16384 limit of Texture::FromPixels, so a size accepted here passes that check too.
constexpr int kLargestSide = 8192;

// Two 4-byte and four 1-byte fields make 12 bytes with no padding between them. A change here
// needs a new kLayout.
struct Head {
    std::int32_t width, height;
    std::uint8_t bilinear, clamp, mipmaps, unused;
};

}  // namespace

std::shared_ptr<Texture> Load(const std::string& name, std::uint64_t key) {
    const auto bytes = CacheFolder::Read(name, EntryKey(key));
    if (!bytes) return nullptr;
    CacheFolder::EntryReader r{*bytes};
    const Head head = r.Get<Head>();
    const int w = head.width, h = head.height;
    // The sizes are checked before they are multiplied, so a damaged head cannot ask for a huge
    // pixel array.
    if (!r.ok || w < 1 || h < 1 || w > kLargestSide || h > kLargestSide || head.bilinear > 1 || head.clamp > 1 ||
        head.mipmaps > 1) {
        Log::Info("The cached " + name + " does not hold a picture; painting it again");
        return nullptr;
    }
    std::vector<Color32> pixels = r.GetAll<Color32>(std::size_t(w) * std::size_t(h));
    // A plausible head is not enough: the reader must also be done after the pixels, or the entry
    // counts as damaged.
    if (!r.done()) {
        Log::Info("The cached " + name + " does not hold a picture; painting it again");
        return nullptr;
    }
    auto tex = Texture::FromPixels(w, h, std::move(pixels));
    tex->filterMode = head.bilinear ? FilterMode::Bilinear : FilterMode::Point;
    tex->wrapMode = head.clamp ? WrapMode::Clamp : WrapMode::Repeat;
    tex->mipmaps = head.mipmaps != 0;
    return tex;
}

void Store(const std::string& name, std::uint64_t key, const Texture& t) {
    CacheFolder::EntryWriter w;
    w.bytes.reserve(sizeof(Head) + 8 + t.pixels.size() * sizeof(Color32));
    w.Put(Head{t.width, t.height, std::uint8_t(t.filterMode == FilterMode::Bilinear),
               std::uint8_t(t.wrapMode == WrapMode::Clamp), std::uint8_t(t.mipmaps), 0});
    w.PutAll(t.pixels);
    CacheFolder::Write(name, EntryKey(key), w.bytes);
}

std::shared_ptr<Texture> LoadOrPaint(const std::string& name, std::uint64_t key,
                                     const std::function<std::shared_ptr<Texture>()>& paint) {
    // A null from the painter is returned but not stored, so the next call paints again.
    if (auto kept = Load(name, key)) return kept;
    Log::Info("Painting " + name + " and keeping it in the cache folder");
    auto painted = paint();
    if (painted) Store(name, key, *painted);
    return painted;
}

// The program's part of the key is worked out on the first call and then shared by all names in
// this process. Copying or touching the program file changes it as well, which only costs a
// repaint.
std::uint64_t PaintedByThisProgram(const std::string& name) {
    // The program file's identity stands for its code: a rebuild or an
    // update writes a new file. Without one, nothing kept can be trusted,
    // so this run's key matches no other run's.
    static const std::uint64_t program = [] {
        struct stat s {};
        if (::stat("/proc/self/exe", &s) != 0)
            return CacheFolder::Hash{}.Add(::getpid()).Add(std::chrono::steady_clock::now()).value;
        return CacheFolder::Hash{}
            .Add(s.st_dev)
            .Add(s.st_ino)
            .Add(s.st_size)
            .Add(s.st_mtim.tv_sec)
            .Add(s.st_mtim.tv_nsec)
            .value;
    }();
    // The name is mixed in so that two pictures of one program get different keys.
    return CacheFolder::Hash{}.Add(program).Add(name.data(), name.size()).value;
}

std::shared_ptr<Texture> LoadOrPaintOwn(const std::string& name,
                                        const std::function<std::shared_ptr<Texture>()>& paint) {
    return LoadOrPaint(name, PaintedByThisProgram(name), paint);
}

}  // namespace bc::TextureCache
