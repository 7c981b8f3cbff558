#pragma once
// The few solid shapes a vehicle body is made of, beyond the engine's own
// primitives: boxes with chamfered edges (panels, bumpers, cabs), tapered
// blocks (raked windscreens, sloping bonnets) and wheel arches. Each is
// centred on the origin, flat-shaded, y up, z forward.
#include <memory>

#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace bc::scenes {

// A box of `size` whose twelve edges are cut at 45 degrees by `bevel`
// metres (clamped to just under half the smallest side).
std::shared_ptr<Mesh> BevelBox(Vector3 size, float bevel);

// A block `size` high whose bottom is size.x wide and size.z long and whose
// top is `topWidth` wide and `topLength` long, the top's centre moved
// forward by `topShift`: a cab with a raked windscreen, a sloping bonnet.
std::shared_ptr<Mesh> TaperedBlock(Vector3 size, float topWidth, float topLength, float topShift);

// The upper half of a ring around the x axis: a wheel arch `width` wide
// (along x) with its inside at `radius` and its outside `thickness` further.
std::shared_ptr<Mesh> WheelArch(float radius, float thickness, float width, int segments = 12);

}  // namespace bc::scenes
