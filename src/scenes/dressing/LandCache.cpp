#include "scenes/dressing/LandCache.h"

#include <cstdio>
#include <cstring>

#include "platform/core/CacheFolder.h"

namespace bc::scenes::LandCache {
namespace {

// Plain numbers in and out of an entry, in this machine's byte order (the
// cache never leaves the machine that made it).
struct Writer {
    std::vector<std::uint8_t> bytes;
    void Append(const void* data, std::size_t size) {
        const std::size_t at = bytes.size();
        bytes.resize(at + size);
        if (size > 0) std::memcpy(bytes.data() + at, data, size);
    }
    template <class T>
    void Put(const T& v) {
        Append(&v, sizeof v);
    }
    template <class T>
    void PutAll(const std::vector<T>& v) {
        Put(static_cast<std::uint64_t>(v.size()));
        Append(v.data(), v.size() * sizeof(T));
    }
};

struct Reader {
    const std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;
    bool ok = true;
    template <class T>
    T Get() {
        T v{};
        if (bytes.size() - at < sizeof v) {
            ok = false;
            return v;
        }
        std::memcpy(&v, bytes.data() + at, sizeof v);
        at += sizeof v;
        return v;
    }
    template <class T>
    std::vector<T> GetAll(std::size_t expected) {
        if (Get<std::uint64_t>() != expected || (bytes.size() - at) / sizeof(T) < expected) {
            ok = false;
            return {};
        }
        std::vector<T> v(expected);
        std::memcpy(v.data(), bytes.data() + at, expected * sizeof(T));
        at += expected * sizeof(T);
        return v;
    }
    bool done() const { return ok && at == bytes.size(); }
};

std::string Name(const char* kind, std::uint64_t key) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(key));
    return std::string(kind) + "-" + hex + ".bin";
}

void AddColor(CacheFolder::Hash& h, const Color& c) { h.Add(c.r).Add(c.g).Add(c.b).Add(c.a); }

}  // namespace

std::uint64_t ShapeKey(const std::vector<Vector3>& route, const EnvironmentLook& look, std::uint64_t seed) {
    CacheFolder::Hash h;
    h.Add(kGeneratorVersion).Add(seed).Add(route.size());
    for (const Vector3& p : route) h.Add(p.x).Add(p.y).Add(p.z);
    h.Add(look.heightAmplitude).Add(look.roughness).Add(look.rimHeight).Add(look.terraceMetres);
    return h.value;
}

std::uint64_t PaintKey(std::uint64_t shapeKey, const EnvironmentLook& look) {
    CacheFolder::Hash h;
    h.Add(shapeKey);
    for (const Color& c : {look.terrainLow, look.terrainHigh, look.terrainSlope, look.terrainRoute}) AddColor(h, c);
    return h.value;
}

std::string ShapeEntryName(std::uint64_t key) { return Name("land", key); }
std::string PaintEntryName(std::uint64_t key) { return Name("paint", key); }

std::optional<CourseGroundShape> LoadShape(std::uint64_t key) {
    const auto bytes = CacheFolder::Read(ShapeEntryName(key), key);
    if (!bytes) return std::nullopt;
    Reader r{*bytes};
    CourseGroundShape g;
    g.field.width = r.Get<std::int32_t>();
    g.field.depth = r.Get<std::int32_t>();
    g.field.cellSize = r.Get<float>();
    g.origin.x = r.Get<float>();
    g.origin.y = r.Get<float>();
    g.origin.z = r.Get<float>();
    if (!r.ok || g.field.width < 2 || g.field.depth < 2 || g.field.width > 4096 || g.field.depth > 4096)
        return std::nullopt;
    const std::size_t samples = std::size_t(g.field.width) * std::size_t(g.field.depth);
    g.field.heights = r.GetAll<float>(samples);
    g.routeDistance = r.GetAll<float>(samples);
    if (!r.done() || !g.field.valid()) return std::nullopt;
    return g;
}

void StoreShape(std::uint64_t key, const CourseGroundShape& g) {
    Writer w;
    w.Put(std::int32_t(g.field.width));
    w.Put(std::int32_t(g.field.depth));
    w.Put(g.field.cellSize);
    w.Put(g.origin.x);
    w.Put(g.origin.y);
    w.Put(g.origin.z);
    w.PutAll(g.field.heights);
    w.PutAll(g.routeDistance);
    CacheFolder::Write(ShapeEntryName(key), key, w.bytes);
}

std::shared_ptr<Texture> LoadPaint(std::uint64_t key) {
    const auto bytes = CacheFolder::Read(PaintEntryName(key), key);
    if (!bytes) return nullptr;
    Reader r{*bytes};
    const auto w = r.Get<std::int32_t>(), h = r.Get<std::int32_t>();
    if (!r.ok || w < 1 || h < 1 || w > 8192 || h > 8192) return nullptr;
    std::vector<Color32> pixels = r.GetAll<Color32>(std::size_t(w) * std::size_t(h));
    if (!r.done()) return nullptr;
    auto tex = Texture::FromPixels(w, h, std::move(pixels));
    tex->wrapMode = WrapMode::Clamp;
    return tex;
}

void StorePaint(std::uint64_t key, const Texture& paint) {
    Writer w;
    w.Put(std::int32_t(paint.width));
    w.Put(std::int32_t(paint.height));
    w.PutAll(paint.pixels);
    CacheFolder::Write(PaintEntryName(key), key, w.bytes);
}

}  // namespace bc::scenes::LandCache
