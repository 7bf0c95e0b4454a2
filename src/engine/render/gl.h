// Owners of OpenGL ES objects. Only the .cpp files that draw include this; a context must be current throughout.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/ext/vector_int2.hpp>

#include "engine/math.h"
#include "engine/ui/geometry.h"

namespace quarn::gl {

template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { generate(1, &id); }
    ~Handle() { release(1, &id); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;

/// GL takes a place in a bound buffer in the guise of a pointer.
inline const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Hands a box of screen pixels to `glViewport` or `glScissor`, which count from the bottom.
void SetArea(void (*set)(GLint, GLint, GLsizei, GLsizei), const Box& pixels, Vec2 framebufferSize);

/// The indices that make two triangles of every four vertices, which come in the order of a Z.
class QuadIndices {
public:
    /// Hands the bound vertex array enough of them.
    void Cover(std::size_t vertexCount);

private:
    Buffer buffer;
    std::size_t covered = 0;
};

class Program {
public:
    /// The sources leave out the version line. Throws `std::runtime_error` when they do not compile.
    Program(const char* vertexSource, const char* fragmentSource);
    ~Program() { glDeleteProgram(id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

private:
    GLuint id;
};

/// A picture to draw into in place of the window.
class Target {
public:
    Target(glm::ivec2 size, int samples, bool hasDepth);

    const glm::ivec2 size;
    const int samples;
    Framebuffer framebuffer;

private:
    Renderbuffer color;
    Renderbuffer depth;
};

}  // namespace quarn::gl
