#include "scenes/dressing/CourseTerrain.h"

#include <algorithm>
#include <future>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Presentation.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/TerrainRenderer.h"
#include "scenes/dressing/CourseGroundPaint.h"
#include "scenes/dressing/CourseGroundShape.h"
#include "scenes/dressing/DressingNames.h"
#include "scenes/dressing/LandCache.h"
#include "scenes/dressing/PropScatter.h"
#include "scenes/dressing/RouteLine.h"
#include "scenes/dressing/TerrainDataFromHeightField.h"

namespace bc::scenes {
namespace {

struct Lift {
    Transform* transform;
    Vector3 before;  // world position on the flat layout
};

void Collect(GameObject& o, const Transform& terrain, std::vector<Lift>& out) {
    for (const auto& child : o.children()) {
        Transform& t = child->transform();
        if (&t == &terrain || IsDressing(*child)) continue;
        out.push_back({&t, t.position()});
        Collect(*child, terrain, out);
    }
}

int TrailingNumber(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return -1;
    int n = 0;
    for (char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// A restart or the next level builds the gameplay scene anew, and a level's
// land is the same every time: shaping and painting it is most of the cost
// of building the scene, so the last few are kept for the run, and every
// one in the cache folder for later runs.
struct MadeGround {
    std::uint64_t key;
    CourseGroundShape ground;
    std::shared_ptr<Texture> paint;  // made when first drawn
    std::uint64_t paintKey = 0;  // the colours it was painted in
};

CourseGroundShape ShapeOrLoad(std::uint64_t key, const RouteLine& line, const EnvironmentLook& look,
                              std::uint64_t seed) {
    if (auto cached = LandCache::LoadShape(key)) return std::move(*cached);
    Log::Info("The land for this course is not in the cache yet: shaping it");
    CourseGroundShape made = ShapeCourseGround(line, look, seed);
    LandCache::StoreShape(key, made);
    return made;
}

MadeGround& GroundFor(const std::vector<Vector3>& route, const RouteLine& line, const EnvironmentLook& look,
                      std::uint64_t seed) {
    static std::vector<MadeGround> made;
    const std::uint64_t key = LandCache::ShapeKey(route, look, seed);
    for (MadeGround& m : made)
        if (m.key == key) return m;
    constexpr std::size_t kKept = 3;
    if (made.size() >= kKept) made.erase(made.begin());
    made.push_back({key, ShapeOrLoad(key, line, look, seed)});
    return made.back();
}

const std::shared_ptr<Texture>& PaintFor(MadeGround& m, const RouteLine& line, const EnvironmentLook& look,
                                         std::uint64_t seed) {
    const std::uint64_t key = LandCache::PaintKey(m.key, look);
    if (m.paint && m.paintKey == key) return m.paint;
    m.paintKey = key;
    m.paint = LandCache::LoadPaint(key);
    if (!m.paint) {
        m.paint = PaintCourseGround(m.ground, line, look, seed);
        LandCache::StorePaint(key, *m.paint);
    }
    return m.paint;
}

}  // namespace

GameObject& BuildCourseTerrain(Scene& scene, GameObject& levelObject, const std::vector<Vector3>& route,
                               const EnvironmentLook& look, std::uint64_t seed) {
    Scene::BuildScope scope(scene);
    const RouteLine line(route);
    MadeGround& made = GroundFor(route, line, look, seed);
    const CourseGroundShape& ground = made.ground;

    GameObject& terrain = levelObject.CreateChild("Terrain");
    terrain.transform().SetPosition(ground.origin);
    terrain.AddComponent<TerrainCollider>().heightField = ground.field;
    auto& renderer = terrain.AddComponent<TerrainRenderer>();
    auto material = Material::Create(ShaderKind::Lit, Color::white());
    material->name = "Ground " + look.name;
    renderer.material = material;
    if (Presentation::Shown()) {
        // The paint is read (or painted) on a helper thread while the chunk
        // meshes are filled: each only reads the land, and the paint is this
        // course's own.
        auto paint = std::async(std::launch::async,
                                [&]() -> std::shared_ptr<Texture> { return PaintFor(made, line, look, seed); });
        renderer.SetTerrain(TerrainDataFromHeightField(ground.field));
        material->SetTexture("_MainTex", paint.get());
    }

    ScatterProps(terrain.CreateChild("Props"), ground, line, look, seed);
    return terrain;
}

void SnapToGround(GameObject& levelObject, const HeightField& field, Transform& terrain) {
    std::vector<Lift> lifts;
    Collect(levelObject, terrain, lifts);
    // Parents come before their children, and every object is placed from
    // its own flat-layout position, so a parent's lift never adds to a
    // child's.
    for (const Lift& l : lifts) {
        const Vector3 local = terrain.InverseTransformPoint(l.before);
        const float ground = terrain.TransformPoint({local.x, field.SampleHeight(local.x, local.z), local.z}).y;
        l.transform->SetPosition({l.before.x, ground + l.before.y, l.before.z});
    }
}

std::vector<Vector3> RouteOfCourse(const GameObject& levelObject) {
    std::vector<Vector3> route;
    std::vector<std::pair<int, Vector3>> checkpoints;
    const GameObject* start = nullptr;
    const GameObject* finish = nullptr;
    for (const auto& child : levelObject.children()) {
        if (child->name == "Start") start = child.get();
        else if (child->CompareTag("Finish")) finish = child.get();
        else if (const int n = TrailingNumber(child->name, "CheckPoint"); n >= 0)
            checkpoints.push_back({n, child->transform().position()});
    }
    std::stable_sort(checkpoints.begin(), checkpoints.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (start) route.push_back(start->transform().position());
    for (const auto& [n, p] : checkpoints) route.push_back(p);
    if (finish) route.push_back(finish->transform().position());
    return route;
}

}  // namespace bc::scenes
