/*
 * Compiles a vertex and a fragment shader from their source pieces and links them into a program
 * the caller then owns. Both the compile and the link checks go through Succeeded, which takes the
 * matching GL query functions as arguments. A current GL context is needed.
 */
#include "platform/render/internal/GlProgram.h"

#include <string>

#include "platform/core/Log.h"

namespace bc::GlProgram {
namespace {

// Logs the driver's reason when `status` of `object` is not set; true if set.
bool Succeeded(GLuint object, GLenum status, void (*getStatus)(GLuint, GLenum, GLint*),
               void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*), const char* name, const char* failure) {
    GLint ok = 0;
    getStatus(object, status, &ok);
    if (ok) return true;
    // A longer driver log is cut to fit, terminator included.
    char log[1024];
    getLog(object, sizeof log, nullptr, log);
    Log::Error(std::string("Renderer: shader ") + name + failure + log);
    return false;
}

// The shader is returned even when it did not compile; linking then fails, so Link still gives 0
// and a second line is logged.
GLuint Compile(GLenum type, const char* const* parts, int count, const char* name) {
    const GLuint s = glCreateShader(type);
    glShaderSource(s, count, parts, nullptr);
    glCompileShader(s);
    Succeeded(s, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, name, " did not compile: ");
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
    // An attached shader is only marked for deletion here and goes away with its program.
    glDeleteShader(v);
    glDeleteShader(f);
    if (!Succeeded(p, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, name, " did not link: ")) {
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace bc::GlProgram
