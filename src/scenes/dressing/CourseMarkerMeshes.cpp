/*
 * Builds each marker by appending coloured boxes, cylinders and cones to one mesh, which
 * FinishAssembly then completes. The arch meshes take their posts and span from the same ArchFrame
 * functions that supply the sizes for the arches' colliders, so what is seen and what is solid
 * line up. The banner heights and depths are written out in both places, so a change to a banner
 * block needs the matching change in its frame.
 */
#include "scenes/dressing/CourseMarkerMeshes.h"

#include <algorithm>
#include <string>

#include "scenes/dressing/MeshAssembly.h"

namespace bc::scenes {
namespace {

constexpr Color kOrange{1.0f, 0.42f, 0.05f};
constexpr Color kWhite{0.95f, 0.95f, 0.95f};
constexpr Color kBlack{0.06f, 0.06f, 0.06f};
constexpr Color kRed{0.85f, 0.1f, 0.08f};
constexpr Color kBlue{0.08f, 0.25f, 0.7f};
constexpr Color kYellow{1.0f, 0.78f, 0.08f};
// Used for drawing the posts and for the frames, so changing it moves both together.
constexpr float kPostRadius = 0.2f;

Placement At(Vector3 p) { return {p, Quaternion::identity(), {1, 1, 1}}; }

void Block(Mesh& m, Vector3 centre, Vector3 size, Color c) { AppendPart(m, *Mesh::Box(size), At(centre), c); }

// A post of alternating bands, so it reads at any distance.
void StripedPost(Mesh& m, float x, float height, Color a, Color b) {
    // A target only: the height is split into whole bands. A 5.9 m post gives int(9.83) = 9 bands
    // of about 0.66 m, with colour a at the foot.
    constexpr float kBand = 0.6f;
    const auto bands = std::max(1, int(height / kBand));
    const float band = height / float(bands);
    for (int i = 0; i < bands; ++i)
        AppendPart(m, *Mesh::Cylinder(kPostRadius, band, 8), At({x, band * (float(i) + 0.5f), 0}), i % 2 ? b : a);
}

// Segments a..g of a seven-segment digit, as bits 0..6.
constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// The digit indexes kSegments directly, so it must be 0 to 9. Here h is half the digit's height:
// the strokes reach from -h to h, plus half a thickness at each end.
void Digit(Mesh& m, int digit, Vector3 centre, float facing) {
    constexpr float h = 0.55f, w = 0.5f, t = 0.17f, depth = 0.04f;
    struct Seg {
        float x, y;
        bool across;
    };
    // a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle
    const Seg segs[7] = {{0, h, true},  {w / 2, h / 2, false},   {w / 2, -h / 2, false},
                         {0, -h, true}, {-w / 2, -h / 2, false}, {-w / 2, h / 2, false},
                         {0, 0, true}};
    for (int s = 0; s < 7; ++s) {
        // For example, 1 is 0x06, bits 1 and 2, so just the two right-hand strokes are drawn.
        if (!(kSegments[digit] >> s & 1)) continue;
        // Each stroke is longer by its thickness t, so that strokes meeting at a corner overlap
        // and leave no notch.
        const Vector3 size = segs[s].across ? Vector3{w + t, t, depth} : Vector3{t, h + t, depth};
        // Seen from behind the panel, x runs the other way.
        Block(m, centre + Vector3{segs[s].x * facing, segs[s].y, 0}, size, kBlack);
    }
}

}  // namespace

std::shared_ptr<Mesh> TrafficConeMesh(float height) {
    auto m = std::make_shared<Mesh>();
    // At 0.8 m the foot is 0.05 m and the body 0.75 m. Both scale with height, while the radius
    // and the foot's square stay fixed.
    const float foot = 0.05f * height / 0.8f, body = height - foot, radius = 0.2f;
    Block(*m, {0, foot / 2, 0}, {0.5f, foot, 0.5f}, Color{0.8f, 0.3f, 0.04f});
    AppendPart(*m, *Mesh::Cone(radius, body, 14), At({0, foot + body / 2, 0}), kOrange);
    // The reflective band, at half the body's height (where the cone is half as wide).
    AppendPart(*m, *Mesh::Cylinder(radius * 0.52f, body * 0.16f, 14), At({0, foot + body * 0.5f, 0}), kWhite);
    return FinishAssembly(std::move(m));
}

// For a gate 14 m wide, postX is 7.3, which leaves 0.1 m between the opening and each post, and
// the span is 15 m, out to the posts' outer faces. The banner's bottom, top and depth are the
// outer limits of the yellow strips in CheckpointArchMesh.
ArchFrame CheckpointArchFrame(float width, float clearance) {
    const float x = width / 2 + kPostRadius + 0.1f;
    return {x, kPostRadius, clearance + 0.9f, 2 * x + 2 * kPostRadius, clearance - 0.01f, clearance + 0.91f, 0.24f};
}

// Here the banner limits are those of the two red strips in FinishArchMesh.
ArchFrame FinishArchFrame(float width, float clearance) {
    const float x = width / 2 + kPostRadius + 0.1f;
    return {x, kPostRadius, clearance + 1.3f, 2 * x + 2 * kPostRadius, clearance - 0.08f, clearance + 1.28f, 0.26f};
}

std::shared_ptr<Mesh> CheckpointArchMesh(float width, float clearance) {
    auto m = std::make_shared<Mesh>();
    const ArchFrame f = CheckpointArchFrame(width, clearance);
    const float x = f.postX, top = f.postHeight;
    StripedPost(*m, -x, top, kRed, kWhite);
    StripedPost(*m, x, top, kRed, kWhite);
    const float span = f.span;
    Block(*m, {0, clearance + 0.45f, 0}, {span, 0.9f, 0.18f}, kBlue);
    Block(*m, {0, clearance + 0.05f, 0}, {span, 0.12f, 0.24f}, kYellow);
    Block(*m, {0, clearance + 0.85f, 0}, {span, 0.12f, 0.24f}, kYellow);
    return FinishAssembly(std::move(m));
}

std::shared_ptr<Mesh> NumberSignMesh(int number) {
    auto m = std::make_shared<Mesh>();
    // A negative number shows as 0, since a minus sign would index outside the segment table.
    const std::string digits = std::to_string(number < 0 ? 0 : number);
    const float pitch = 0.85f, width = pitch * float(digits.size()) + 0.7f;
    Block(*m, {0, 0, 0}, {width, 1.75f, 0.3f}, kWhite);
    for (float facing : {1.0f, -1.0f})
        for (std::size_t i = 0; i < digits.size(); ++i) {
            // Centres the row: two digits stand at -0.425 and 0.425. The caller multiplies by
            // facing to keep the reading order on the far face, and the 0.17 offset rests the
            // digits on the panel's surface, 0.15 from its middle.
            const float x = (float(i) - float(digits.size() - 1) / 2) * pitch;
            // The -z face is the one the driver sees on the way in.
            Digit(*m, digits[i] - '0', {x * facing, 0, -0.17f * facing}, facing);
        }
    return FinishAssembly(std::move(m));
}

std::shared_ptr<Mesh> FinishArchMesh(float width, float clearance) {
    auto m = std::make_shared<Mesh>();
    const ArchFrame f = FinishArchFrame(width, clearance);
    const float x = f.postX, top = f.postHeight;
    StripedPost(*m, -x, top, kBlack, kWhite);
    StripedPost(*m, x, top, kBlack, kWhite);
    const float span = f.span;
    // Whole columns fill the span exactly: 17 m gives 28 columns, each about 0.61 m wide.
    const auto columns = std::max(2, int(span / 0.6f));
    const float cell = span / float(columns);
    for (int row = 0; row < 2; ++row)
        for (int c = 0; c < columns; ++c)
            Block(*m, {-span / 2 + cell * (float(c) + 0.5f), clearance + 0.3f + 0.6f * float(row), 0},
                  {cell, 0.6f, 0.22f}, (row + c) % 2 ? kBlack : kWhite);
    Block(*m, {0, clearance - 0.04f, 0}, {span, 0.08f, 0.26f}, kRed);
    Block(*m, {0, clearance + 1.24f, 0}, {span, 0.08f, 0.26f}, kRed);
    return FinishAssembly(std::move(m));
}

std::shared_ptr<Mesh> FinishFlagMesh(float pole) {
    auto m = std::make_shared<Mesh>();
    AppendPart(*m, *Mesh::Cylinder(0.06f, pole, 8), At({0, pole / 2, 0}), Color{0.75f, 0.75f, 0.78f});
    // The cloth is 1.6 m by 1.28 m, starting at the pole's surface and 0.1 m below its top, so a
    // pole shorter than 1.38 m would put it through the ground.
    constexpr int kColumns = 5, kRows = 4;
    constexpr float kCell = 0.32f;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            Block(*m, {0.06f + kCell * (float(c) + 0.5f), pole - 0.1f - kCell * (float(r) + 0.5f), 0},
                  {kCell, kCell, 0.03f}, (r + c) % 2 ? kBlack : kWhite);
    return FinishAssembly(std::move(m));
}

}  // namespace bc::scenes
