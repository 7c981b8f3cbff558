#include "scenes/dressing/PropScatter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshSimplify.h"
#include "scenes/dressing/MeshAssembly.h"
#include "scenes/dressing/PropShapes.h"

namespace bc::scenes {
namespace {

// Beyond the clearance, props crowd towards the track (where the player
// sees them) and thin out up the valley sides.
constexpr float kSpreadMetres = 75;
// The rounded route runs up to this much inside the corners of the one the
// player drives, so keep this much more room.
constexpr float kCornerSlackMetres = 2;

const char* NameOf(PropKind kind) {
    switch (kind) {
        case PropKind::Pine:
            return "Pine";
        case PropKind::Broadleaf:
            return "Broadleaf";
        case PropKind::SnowyPine:
            return "SnowyPine";
        case PropKind::Snowdrift:
            return "Snowdrift";
        case PropKind::MudPuddle:
            return "MudPuddle";
        case PropKind::Rock:
            return "Rock";
        case PropKind::Bush:
            return "Bush";
        case PropKind::RockPillar:
            return "RockPillar";
        case PropKind::Cactus:
            return "Cactus";
    }
    return "Prop";
}

// Far off, a prop is a few dozen pixels tall and its facets a pixel or
// two: coarser stand-ins (cells a tenth, then a fifth of its size) draw
// there with a fraction of the triangles. The distances are for the top
// quality levels; the low ones bring them nearer.
void AddDistantDetail(Mesh& mesh) {
    const Vector3 size = mesh.bounds().extents * 2;
    const float extent = std::max(size.x, std::max(size.y, size.z));
    struct Step {
        float distance, cellFraction;
    };
    // Each level is made from the full mesh and added in order of rising distance; a null result
    // adds no level.
    for (const Step step : {Step{100, 0.1f}, Step{220, 0.2f}})
        if (auto coarse = ClusterSimplify(mesh, extent * step.cellFraction))
            mesh.lods.push_back({step.distance, coarse});
}

// A spot already taken, with the prop's radius after scaling.
struct Placed {
    Vector2 at;
    float radius;
};

// Slope from the heights one cell to either side. Ground climbing 1 m per metre along x with 2 m
// cells gives dx = 4, so (-4, 4, 0), which leans back from the climb at 45 degrees.
Vector3 GroundNormal(const HeightField& f, float x, float z) {
    const float c = f.cellSize;
    const float dx = f.SampleHeight(x + c, z) - f.SampleHeight(x - c, z);
    const float dz = f.SampleHeight(x, z + c) - f.SampleHeight(x, z - c);
    return Vector3{-dx, 2 * c, -dz}.Normalized();
}

// Shapes stand on y = 0, so the centre goes half the height up: a 4 m capsule is centred at 2 m.
void AddCollider(GameObject& o, const PropShape& shape) {
    if (shape.collider == PropCollider::Capsule) {
        auto& c = o.AddComponent<CapsuleCollider>();
        c.radius = shape.colliderSize.x;
        c.height = shape.colliderSize.y;
        c.center = {0, shape.colliderSize.y * 0.5f, 0};
    } else if (shape.collider == PropCollider::Box) {
        auto& c = o.AddComponent<BoxCollider>();
        c.size = shape.colliderSize;
        c.center = {0, shape.colliderSize.y * 0.5f, 0};
    }
}

}  // namespace

int ScatterProps(GameObject& parent, const CourseGroundShape& ground, const RouteLine& route,
                 const EnvironmentLook& look, std::uint64_t seed) {
    if (look.props.empty() || look.propCount <= 0 || !ground.field.valid()) return 0;
    std::vector<PropShape> shapes;
    float totalWeight = 0;
    // shapes keeps the order of look.props, so one index serves both below.
    for (const PropChoice& p : look.props) {
        shapes.push_back(MakePropShape(p.kind, look));
        AddDistantDetail(*shapes.back().mesh);
        totalWeight += p.weight;
    }
    const auto matte = VertexColorMaterial(), glossy = VertexColorMaterial(0.7f);

    const HeightField& f = ground.field;
    const Vector2 lo{ground.origin.x, ground.origin.z};
    const Vector2 hi = lo + Vector2{float(f.width - 1), float(f.depth - 1)} * f.cellSize;
    RandomSource rng(seed * 0x9E3779B97F4A7C15ull + 0x7F4A7C15ull);
    std::vector<Placed> placed;
    const int wanted = std::min(look.propCount, 400);
    // Rejected trials are not repeated, so the number of tries is bounded: 200 wanted props get at
    // most 1600, and a tight course may end up with fewer props.
    for (int attempt = 0; attempt < wanted * 8 && int(placed.size()) < wanted; ++attempt) {
        float pick = rng.Range(0.0f, totalWeight);
        // Walks the weights until the pick falls inside one. With weights 3 and 1, a pick of 3.5
        // leaves 0.5 after the first and lands on the second. The bound on k keeps rounding from
        // stepping past the last kind.
        std::size_t k = 0;
        while (k + 1 < shapes.size() && pick > look.props[k].weight) pick -= look.props[k++].weight;
        const PropShape& shape = shapes[k];
        const float scale = rng.Range(0.75f, 1.3f), radius = shape.radiusMetres * scale;

        const float along = rng.Range(0.0f, route.length());
        const Vector2 here = route.PointAt(along);
        // PointAt clamps to the ends, so even there the two points differ and give a heading.
        const Vector2 heading = (route.PointAt(along + 1) - route.PointAt(along - 1)).Normalized();
        const Vector2 side{heading.y, -heading.x};
        const float clearance = kPropClearanceMetres + kCornerSlackMetres + radius;
        // The power pulls props towards the track: a draw of 0.5 gives about 0.31, so 23 m beyond
        // the clearance instead of 37.5 m.
        const float offset = clearance + std::pow(rng.Value(), 1.7f) * kSpreadMetres;
        const Vector2 at = here + side * (rng.Value() < 0.5f ? -offset : offset);
        const float yaw = rng.Range(0.0f, 360.0f);

        // All of a trial's random draws are made before this first rejection, so a skipped trial
        // uses up as many numbers as a placed one.
        if (at.x < lo.x + radius || at.y < lo.y + radius || at.x > hi.x - radius || at.y > hi.y - radius) continue;
        // The offset was measured from one point only; on a bend, another stretch of the route may
        // pass closer to the spot.
        if (route.DistanceTo(at) < clearance) continue;
        // Neighbours may overlap by a fifth of their summed radii: props of 2 m and 3 m must stand
        // at least 4 m apart.
        const bool crowded = std::any_of(placed.begin(), placed.end(), [&](const Placed& p) {
            return Vector2::Distance(p.at, at) < (p.radius + radius) * 0.8f;
        });
        if (crowded) continue;
        placed.push_back({at, radius});

        // The height field is sampled from its own corner, not in world coordinates.
        const float lx = at.x - lo.x, lz = at.y - lo.y;
        GameObject& o = parent.CreateChild(std::string("Prop") + NameOf(look.props[k].kind));
        const float y = ground.origin.y + f.SampleHeight(lx, lz) - shape.sinkMetres * scale;
        Quaternion rotation = Quaternion::Euler(0, yaw, 0);
        // The yaw applies first and the tilt to the ground second, so a turned puddle still lies
        // flat on its slope.
        if (shape.followsSlope)
            rotation = Quaternion::FromToRotation(Vector3::up(), GroundNormal(f, lx, lz)) * rotation;
        o.transform().SetPositionAndRotation({at.x, y, at.y}, rotation);
        o.transform().SetLocalScale({scale, scale, scale});
        o.AddComponent<MeshFilter>().mesh = shape.mesh;
        auto& r = o.AddComponent<MeshRenderer>();
        r.SetMaterial(shape.glossy ? glossy : matte);
        // Flat props lying on the ground throw no useful shadow.
        r.castShadows = !shape.followsSlope;
        AddCollider(o, shape);
    }
    return int(placed.size());
}

}  // namespace bc::scenes
