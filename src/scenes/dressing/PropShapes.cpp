/*
 * Builds the mesh, footprint and collider settings for one kind of prop. Each case of the switch
 * appends coloured primitives to a fresh mesh and sets how the prop stands; the common tail then
 * finishes the mesh and measures its radius from the bounds. Sizes are in metres at scale 1, and
 * the scatterer scales them per prop.
 */
#include "scenes/dressing/PropShapes.h"

#include <algorithm>
#include <cmath>

#include "scenes/dressing/MeshAssembly.h"

namespace bc::scenes {
namespace {

constexpr Color kBark{0.33f, 0.22f, 0.14f};
constexpr Color kNeedles{0.12f, 0.3f, 0.14f};
constexpr Color kSnow{0.94f, 0.96f, 1.0f};

// Darker or lighter, still opaque (Color * float would scale alpha too).
Color Shade(Color c, float s) { return {c.r * s, c.g * s, c.b * s, 1}; }

Placement At(Vector3 p, Vector3 scale = {1, 1, 1}) { return {p, Quaternion::identity(), scale}; }

// Tiers of cones on a trunk; snow-laden pines carry a white cap on each tier.
void AddPine(Mesh& m, bool snowy) {
    AppendPart(m, *Mesh::Cylinder(0.25f, 2.4f, 8), At({0, 1.2f, 0}), kBark);
    const float radius[3] = {2.4f, 1.9f, 1.3f}, height[3] = {3.2f, 2.8f, 2.4f}, y[3] = {3.4f, 4.9f, 6.4f};
    for (int t = 0; t < 3; ++t) {
        // Tiers get lighter towards the top: factors 0.9, 1.02 and 1.14.
        const Color shade = Shade(kNeedles, 0.9f + 0.12f * float(t));
        AppendPart(m, *Mesh::Cone(radius[t], height[t], 10), At({0, y[t], 0}), shade);
        // The cap must stick out of the green to be seen. Taking a cone's position as its middle,
        // the cap's rim sits 0.09 of the tier's height below that, where the green is 0.59 of its
        // radius wide against the cap's 0.72, and its tip ends slightly above the green one.
        if (snowy)
            AppendPart(m, *Mesh::Cone(radius[t] * 0.72f, height[t] * 0.62f, 10), At({0, y[t] + height[t] * 0.22f, 0}),
                       kSnow);
    }
}

}  // namespace

PropShape MakePropShape(PropKind kind, const EnvironmentLook& look) {
    PropShape s;
    auto m = std::make_shared<Mesh>();
    // A little over half slope colour, the rest grey. Only Rock uses it; Bush leans on terrainHigh
    // instead, and the other kinds keep fixed colours.
    const Color rock = Color::Lerp({0.46f, 0.44f, 0.41f}, look.terrainSlope, 0.55f);
    switch (kind) {
        case PropKind::Pine:
        case PropKind::SnowyPine:
            AddPine(*m, kind == PropKind::SnowyPine);
            // The capsule wraps the trunk, not the branches: 0.4 m against 2.4 m for the lowest
            // tier.
            s.collider = PropCollider::Capsule;
            s.colliderSize = {0.4f, 6, 0};
            break;
        case PropKind::Broadleaf: {
            AppendPart(*m, *Mesh::Cylinder(0.3f, 3.2f, 8), At({0, 1.6f, 0}), kBark);
            const Color leaves{0.24f, 0.48f, 0.17f};
            AppendPart(*m, *Mesh::Sphere(2.3f, 10), At({0, 4.4f, 0}), leaves);
            AppendPart(*m, *Mesh::Sphere(1.6f, 8), At({1.3f, 3.7f, 0.5f}), Shade(leaves, 0.9f));
            AppendPart(*m, *Mesh::Sphere(1.7f, 8), At({-1.1f, 3.9f, -0.7f}), Shade(leaves, 1.1f));
            s.collider = PropCollider::Capsule;
            s.colliderSize = {0.45f, 4, 0};
            break;
        }
        case PropKind::Snowdrift:
            // Both spheres are centred at ground level, so their lower halves are buried and only
            // low domes show.
            AppendPart(*m, *Mesh::Sphere(1, 12), At({0, 0, 0}, {3.2f, 0.9f, 2.2f}), kSnow);
            AppendPart(*m, *Mesh::Sphere(1, 10), At({1.8f, 0, 0.8f}, {1.8f, 0.6f, 1.4f}), Shade(kSnow, 0.97f));
            s.followsSlope = true;
            s.sinkMetres = 0.2f;
            break;
        case PropKind::MudPuddle:
            AppendPart(*m, *Mesh::Cylinder(1, 0.06f, 16), At({0, 0, 0}, {2.6f, 1, 1.9f}), {0.26f, 0.2f, 0.14f});
            AppendPart(*m, *Mesh::Cylinder(1, 0.06f, 12), At({1.6f, 0, 0.9f}, {1.4f, 1, 1.1f}), {0.22f, 0.17f, 0.12f});
            s.followsSlope = true;
            // The discs are 0.06 m thick and centred on y = 0, so they rise just 0.03 m above the
            // ground; sinking them by more than that would hide them.
            s.sinkMetres = 0.0f;
            s.glossy = true;
            break;
        case PropKind::Rock:
            AppendPart(*m, *Mesh::Sphere(1, 7), At({0, 0.3f, 0}, {1.5f, 1.0f, 1.2f}), rock);
            AppendPart(*m, *Mesh::Sphere(1, 6), At({1.2f, 0.1f, 0.4f}, {0.8f, 0.6f, 0.7f}), Shade(rock, 0.85f));
            s.collider = PropCollider::Box;
            // Slightly narrower than the main boulder, which is 3 m across, and covering only part
            // of the side stone.
            s.colliderSize = {2.6f, 1.2f, 2.2f};
            s.sinkMetres = 0.25f;
            break;
        case PropKind::Bush: {
            const Color leaves = Color::Lerp({0.2f, 0.4f, 0.15f}, look.terrainHigh, 0.35f);
            AppendPart(*m, *Mesh::Sphere(1, 8), At({0, 0.7f, 0}, {1.6f, 1.1f, 1.6f}), leaves);
            AppendPart(*m, *Mesh::Sphere(1, 8), At({1.2f, 0.5f, 0.4f}, {1.1f, 0.8f, 1.1f}), Shade(leaves, 0.85f));
            AppendPart(*m, *Mesh::Sphere(1, 8), At({-0.9f, 0.45f, -0.7f}, {1.0f, 0.75f, 1.0f}), Shade(leaves, 1.1f));
            s.sinkMetres = 0.1f;
            break;
        }
        case PropKind::RockPillar: {
            // Layered sandstone: bands of red and orange, a wider cap on top.
            const Color bands[4] = {
                {0.66f, 0.33f, 0.19f}, {0.78f, 0.45f, 0.27f}, {0.6f, 0.28f, 0.16f}, {0.74f, 0.4f, 0.24f}};
            // Each drum's centre is the top of the one below plus half its own height: the tops
            // come at 5, 10, 14 and 15.6 m. The collider height repeats the last figure, so change
            // them together.
            AppendPart(*m, *Mesh::Cylinder(3.2f, 5, 7), At({0, 2.5f, 0}), bands[0]);
            AppendPart(*m, *Mesh::Cylinder(2.6f, 5, 7), At({0, 7.5f, 0}), bands[1]);
            AppendPart(*m, *Mesh::Cylinder(2.2f, 4, 7), At({0, 12, 0}), bands[2]);
            AppendPart(*m, *Mesh::Cylinder(2.9f, 1.6f, 7), At({0, 14.8f, 0}), bands[3]);
            s.collider = PropCollider::Capsule;
            s.colliderSize = {2.8f, 15.6f, 0};
            s.sinkMetres = 0.6f;
            break;
        }
        case PropKind::Cactus: {
            const Color skin{0.3f, 0.48f, 0.24f};
            AppendPart(*m, *Mesh::Capsule(0.38f, 4.4f, 8), At({0, 2.2f, 0}), skin);
            // Arms: a short elbow out to the side, then up.
            const Quaternion sideways = Quaternion::Euler(0, 0, 90);
            // Turned 90 degrees about z, the capsule lies along x. At 1.2 m long and centred on
            // 0.5, it runs from -0.1 inside the stem to 1.1, where it meets the upright part at
            // 0.95.
            AppendPart(*m, *Mesh::Capsule(0.26f, 1.2f, 8), {{0.5f, 2.0f, 0}, sideways, {1, 1, 1}}, Shade(skin, 0.95f));
            AppendPart(*m, *Mesh::Capsule(0.26f, 1.7f, 8), At({0.95f, 2.6f, 0}), Shade(skin, 0.95f));
            AppendPart(*m, *Mesh::Capsule(0.24f, 1.0f, 8), {{-0.45f, 2.7f, 0}, sideways, {1, 1, 1}},
                       Shade(skin, 1.05f));
            AppendPart(*m, *Mesh::Capsule(0.24f, 1.4f, 8), At({-0.8f, 3.2f, 0}), Shade(skin, 1.05f));
            s.collider = PropCollider::Capsule;
            s.colliderSize = {0.45f, 4.4f, 0};
            break;
        }
    }
    // m is empty after the move, so the code below works through s.mesh.
    s.mesh = FinishAssembly(std::move(m));
    // The ground it covers, however it is turned: the farthest corner of its bounds.
    const Bounds& b = s.mesh->bounds();
    // Measured from the origin, which the prop turns about, rather than from the middle of the
    // bounds. The puddle reaches 3.0 m in x and 2.0 m in z, so its radius is about 3.6 m.
    const float x = std::max(std::abs(b.min().x), std::abs(b.max().x)),
                z = std::max(std::abs(b.min().z), std::abs(b.max().z));
    s.radiusMetres = std::sqrt(x * x + z * z);
    return s;
}

}  // namespace bc::scenes
