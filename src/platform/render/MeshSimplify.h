#pragma once
// Coarser copies of a mesh for drawing far away, where its small details
// cover a pixel or less: vertex clustering, no connectivity needed.
#include <memory>

#include "platform/render/Mesh.h"

namespace bc {

// Vertices that fall in the same cube of a `cellSize` grid, share a colour
// and face roughly the same way merge into one (averaged position and normal); triangles that
// collapse are dropped. Sub-meshes keep their ranges. Null when nothing
// would merge.
std::shared_ptr<Mesh> ClusterSimplify(const Mesh& mesh, float cellSize);

}  // namespace bc
