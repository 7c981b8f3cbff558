#pragma once
// What the renderer keeps on the GPU for a mesh or texture. Game code never
// sees inside; the asset owns it, so buffers are freed with the asset.
namespace bc {

class GpuResource {
public:
    virtual ~GpuResource() = default;
};

}  // namespace bc
