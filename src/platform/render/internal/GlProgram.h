#pragma once
// Compiling and linking GLSL programs from several source pieces (version
// line, feature defines, shared blocks, body) without building strings.
#include <GL/gl.h>
#include <GL/glext.h>

namespace bc::GlProgram {

// 0 (with a log line naming `name`) when a stage fails to compile or link.
GLuint Link(const char* const* vertexParts, int vertexCount, const char* const* fragmentParts, int fragmentCount,
            const char* name);
inline GLuint Link(const char* vertex, const char* fragment, const char* name) {
    return Link(&vertex, 1, &fragment, 1, name);
}

}  // namespace bc::GlProgram
