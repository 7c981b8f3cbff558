/*
 * Derives cache keys from a course's inputs and moves its shaped land and painted texture to and
 * from entries named after those keys. The paint key is hashed on top of the shape key, so new
 * land also means new paint, while a change of colour alone leaves the shape entry usable. Shapes
 * are written value by value here, so StoreShape and LoadShape must keep the same order and types;
 * textures go through TextureCache.
 */
#include "scenes/dressing/LandCache.h"

#include <cstdio>

#include "platform/core/CacheEntryBytes.h"
#include "platform/core/CacheFolder.h"
#include "platform/render/TextureCache.h"

namespace bc::scenes::LandCache {
namespace {

using Writer = CacheFolder::EntryWriter;
using Reader = CacheFolder::EntryReader;

// Sixteen zero-padded hex digits and the terminator fill the buffer exactly: kind "land" with key
// 255 gives land-00000000000000ff.bin.
std::string Name(const char* kind, std::uint64_t key) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(key));
    return std::string(kind) + "-" + hex + ".bin";
}

void AddColor(CacheFolder::Hash& h, const Color& c) { h.Add(c.r).Add(c.g).Add(c.b).Add(c.a); }

}  // namespace

// A look field that starts to affect the land's form must be added here, or an entry made with its
// old value would still match.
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
    // Checked before the sizes are multiplied, which caps the arrays read below at 4096 * 4096
    // samples each.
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

std::shared_ptr<Texture> LoadPaint(std::uint64_t key) { return TextureCache::Load(PaintEntryName(key), key); }

void StorePaint(std::uint64_t key, const Texture& paint) { TextureCache::Store(PaintEntryName(key), key, paint); }

}  // namespace bc::scenes::LandCache
