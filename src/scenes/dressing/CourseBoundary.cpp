#include "scenes/dressing/CourseBoundary.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/dressing/DressingNames.h"
#include "scenes/dressing/MeshAssembly.h"

namespace bc::scenes {
namespace {

using namespace CourseBoundaryShape;

constexpr float kBoulderSpacingMetres = 3.2f;
constexpr float kBelowGroundMetres = 4;  // the collider reaches this far under the lowest ground

// A repeatable scatter: the same course always gets the same boulders.
struct Scatter {
    std::uint64_t state;
    float Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return float((state >> 40) & 0xffffff) / float(0xffffff);
    }
    float Between(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

Color Shade(Color c, float s) { return {c.r * s, c.g * s, c.b * s, 1}; }

// One straight run of wall from `a` to `b`, in the terrain's frame.
void BuildSegment(GameObject& boundary, int index, Vector2 a, Vector2 b, Vector2 outward, const HeightField& field,
                  Color rock, const Mesh& stone, Scatter& scatter) {
    const Vector2 along = b - a;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    const Vector2 dir{along.x / length, along.y / length};
    const Vector2 mid = (a + b) * 0.5f;

    // The ground the wall stands on, across its thickness too.
    float lo = Mathf::Infinity, hi = -Mathf::Infinity;
    const int samples = std::max(2, int(std::ceil(length / field.cellSize)) + 1);
    for (int i = 0; i < samples; ++i)
        for (float across : {-kThicknessMetres / 2, 0.0f, kThicknessMetres / 2}) {
            const Vector2 p = a + along * (float(i) / float(samples - 1)) + outward * across;
            const float h = field.SampleHeight(p.x, p.y);
            lo = std::min(lo, h);
            hi = std::max(hi, h);
        }

    GameObject& segment = boundary.CreateChild("Wall" + std::to_string(index));
    segment.transform().SetLocalPosition({mid.x, 0, mid.y});
    // The segment's +x runs along the wall.
    const float yaw = std::atan2(dir.x, dir.y) * Mathf::Rad2Deg - 90;
    segment.transform().SetLocalRotation(Quaternion::Euler(0, yaw, 0));
    auto& collider = segment.AddComponent<BoxCollider>();
    const float bottom = lo - kBelowGroundMetres, top = hi + kAboveGroundMetres;
    // A little longer than the run, so neighbouring segments overlap at the corners.
    collider.size = {length + kThicknessMetres, top - bottom, kThicknessMetres};
    collider.center = {0, (top + bottom) / 2, 0};

    // Boulders along the line, each sitting in the ground where it stands,
    // and a lower row in front so the wall's foot is not a straight edge.
    auto mesh = std::make_shared<Mesh>();
    const Quaternion toSegment = Quaternion::Euler(0, -yaw, 0);
    auto boulder = [&](float t, float inward, float width, float height) {
        const Vector2 p = a + along * t - outward * inward;
        const float ground = field.SampleHeight(p.x, p.y);
        const Vector3 local = toSegment * Vector3{p.x - mid.x, 0, p.y - mid.y};
        const Placement place{{local.x, ground + height * 0.35f, local.z},
                              Quaternion::Euler(scatter.Between(-12, 12), scatter.Between(0, 360), 0),
                              {width, height, width * scatter.Between(0.7f, 1.0f)}};
        AppendPart(*mesh, stone, place, Shade(rock, scatter.Between(0.75f, 1.05f)));
    };
    const int count = std::max(2, int(std::ceil(length / kBoulderSpacingMetres)));
    for (int i = 0; i <= count; ++i) {
        const float t = float(i) / float(count);
        boulder(t, 0, scatter.Between(2.0f, 2.6f), scatter.Between(2.6f, 3.8f));
        if (i < count) boulder(t + 0.5f / float(count), scatter.Between(1.2f, 1.8f), 1.4f, scatter.Between(1.2f, 1.8f));
    }
    GameObject& rocks = segment.CreateChild(std::string(kDressingPrefix) + "Boulders");
    rocks.AddComponent<MeshFilter>().mesh = FinishAssembly(mesh);
    rocks.AddComponent<MeshRenderer>().SetMaterial(VertexColorMaterial());
}

}  // namespace

GameObject& BuildCourseBoundary(GameObject& terrain, const HeightField& field, const EnvironmentLook& look,
                                std::uint64_t seed) {
    GameObject& boundary = terrain.CreateChild(std::string(kDressingPrefix) + "Boundary");
    const float w = float(field.width - 1) * field.cellSize, d = float(field.depth - 1) * field.cellSize;
    const float in = std::min(kInsetMetres, std::min(w, d) / 4);
    // Corners counter-clockwise seen from above, each edge with its outward side.
    const Vector2 corners[4] = {{in, in}, {w - in, in}, {w - in, d - in}, {in, d - in}};
    const Vector2 outwards[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const Color rock = Color::Lerp({0.46f, 0.44f, 0.41f}, look.terrainSlope, 0.45f);
    Scatter scatter{seed * 0x9e3779b97f4a7c15ull + 1};
    const auto stone = Mesh::Sphere(1, 6);  // every boulder is this, placed and shaded
    int index = 0;
    for (int e = 0; e < 4; ++e) {
        const Vector2 a = corners[e], b = corners[(e + 1) % 4];
        const Vector2 edge = b - a;
        const float length = std::sqrt(edge.x * edge.x + edge.y * edge.y);
        const int n = std::max(1, int(std::ceil(length / kSegmentMetres)));
        for (int s = 0; s < n; ++s)
            BuildSegment(boundary, ++index, a + edge * (float(s) / float(n)), a + edge * (float(s + 1) / float(n)),
                         outwards[e], field, rock, *stone, scatter);
    }
    return boundary;
}

}  // namespace bc::scenes
