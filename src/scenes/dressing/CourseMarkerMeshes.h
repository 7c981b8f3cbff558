#pragma once
// Meshes that make the course readable from the driver's seat: traffic
// cones, checkpoint arches with their number sign, the chequered finish
// arch and its flag. Vertex-coloured; base at y = 0, arches spanning x.
#include <memory>

#include "platform/render/Mesh.h"

namespace bc::scenes {

// Orange with a white band, on a square foot; `heightMetres` tall.
std::shared_ptr<Mesh> TrafficConeMesh(float heightMetres);
// Where an arch's solid parts stand, in the frame of its meshes: two posts
// at +-postX and the banner across between them.
struct ArchFrame {
    float postX, postRadius, postHeight;
    float span, bannerBottom, bannerTop, bannerDepth;
};
ArchFrame CheckpointArchFrame(float widthMetres, float clearanceMetres);
ArchFrame FinishArchFrame(float widthMetres, float clearanceMetres);

// Two striped posts just outside a gate `widthMetres` wide and a banner
// across at `clearanceMetres` (the trigger box's width and height).
std::shared_ptr<Mesh> CheckpointArchMesh(float widthMetres, float clearanceMetres);
// A white panel showing `number` as bold block digits on both faces,
// centred on the origin.
std::shared_ptr<Mesh> NumberSignMesh(int number);
// The finish: chequered banner on black and white posts.
std::shared_ptr<Mesh> FinishArchMesh(float widthMetres, float clearanceMetres);
// A chequered flag on a pole, the pole's foot at the origin.
std::shared_ptr<Mesh> FinishFlagMesh(float poleMetres);

}  // namespace bc::scenes
