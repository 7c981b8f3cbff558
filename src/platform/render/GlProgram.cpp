/*
 * Builds a GL program from vertex and fragment source given in parts. A failed compile is only
 * logged, since the link that follows fails too and gives the caller 0 in place of a program.
 */
#include "platform/render/GlProgram.h"

#include <string>

#include "platform/core/Log.h"

namespace bc::GlProgram {
namespace {

// The null length array makes GL read each part up to its terminating zero; the parts are joined
// in order, so a #version line belongs in the first.
GLuint Compile(GLenum type, const char* const* parts, int count, const char* name) {
    const GLuint s = glCreateShader(type);
    glShaderSource(s, count, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(std::string("Renderer: shader ") + name + " did not compile: " + log);
    }
    return s;
}

}  // namespace

GLuint Link(const char* const* vertexParts, int vertexCount, const char* const* fragmentParts, int fragmentCount,
            const char* name) {
    const GLuint p = glCreateProgram();
    const GLuint v = Compile(GL_VERTEX_SHADER, vertexParts, vertexCount, name);
    const GLuint f = Compile(GL_FRAGMENT_SHADER, fragmentParts, fragmentCount, name);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here and go when the program does.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error(std::string("Renderer: shader ") + name + " did not link: " + log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace bc::GlProgram
