#pragma once
// The lit shader, one program per set of features a draw needs, compiled on
// first use and kept. Uniform locations are looked up once per program.
#include <GL/gl.h>
#include <GL/glext.h>

#include <array>

#include "platform/render/LitFeature.h"

namespace bc {

struct LitProgram {
    GLuint id = 0;
    GLint model = -1, normal = -1, color = -1, emission = -1, gloss = -1;
};

class LitPrograms {
public:
    LitPrograms() = default;
    LitPrograms(const LitPrograms&) = delete;
    LitPrograms& operator=(const LitPrograms&) = delete;
    ~LitPrograms();
    // Null when that variant does not compile (logged once).
    const LitProgram* Get(unsigned features);

private:
    std::array<LitProgram, LitFeature::kCount> programs_{};
    std::array<bool, LitFeature::kCount> tried_{};
};

}  // namespace bc
