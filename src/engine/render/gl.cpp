/*
 * Wraps the OpenGL ES work that takes several calls: flipped pixel areas, quad indices, shader
 * programs and multisampled targets. Programs and targets throw from their constructors when the
 * driver refuses them.
 */
#include "engine/render/gl.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/display.h"

namespace quarn::gl {

void SetArea(void (*set)(GLint, GLint, GLsizei, GLsizei), const Box& pixels, Vec2 framebufferSize) {
    const Vec2 scale = framebufferSize / Display::Current().Size();
    // The edges are rounded, not the size, so boxes that touch on the screen still touch in the
    // framebuffer. At a scale of 2 and a framebuffer height of 200, y from 10 to 20 becomes 20 to
    // 40, and the area starts at 200 - 40 = 160 from the bottom.
    const glm::ivec2 min(glm::round(pixels.min * scale));
    const glm::ivec2 max(glm::round(pixels.max * scale));
    set(min.x, framebufferSize.y - max.y, max.x - min.x, max.y - min.y);
}

// The index binding belongs to the vertex array, and an early return binds nothing, so the same
// vertex array must be bound on each call.
void QuadIndices::Cover(std::size_t vertexCount) {
    if (vertexCount <= covered)
        return;
    // Twice what is needed, so that a slowly growing count does not refill the buffer each time.
    covered = 2 * vertexCount;
    std::vector<GLuint> corners;
    // Vertices 4 to 7 give the triangles 4, 5, 6 and 6, 5, 7, which wind the same way.
    for (GLuint first = 0; first < covered; first += 4)
        for (GLuint corner : {0, 1, 2, 2, 1, 3})
            corners.push_back(first + corner);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, corners.size() * sizeof(GLuint), corners.data(), GL_STATIC_DRAW);
}

Program::Program(const char* vertexSource, const char* fragmentSource) : id(glCreateProgram()) {
    for (auto [stage, source] : {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
        // The version line has to open the shader, so it goes in as the first of two strings.
        const char* parts[] = {"#version 300 es\nprecision highp float;\n", source};
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 2, parts, nullptr);
        glCompileShader(shader);
        glAttachShader(id, shader);
        // The shader is only marked here; it lives on while it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(id);

    // A stage that did not compile makes linking fail too, so this one check covers both.
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(id, sizeof reason, nullptr, reason);
        // The destructor does not run when the constructor throws, so the program is released by
        // hand.
        glDeleteProgram(id);
        throw std::runtime_error(std::string("the graphics driver refused a shader: ") + reason);
    }
}

Target::Target(glm::ivec2 size, int samples, bool hasDepth) : size(size), samples(samples) {
    // The new framebuffer is still bound when the constructor ends.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum place) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGB8, GL_COLOR_ATTACHMENT0);
    if (hasDepth)
        attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    // On a throw, the handles built before the body release themselves.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver cannot draw a picture of " + std::to_string(size.x) + "x" +
                                 std::to_string(size.y));
}

}  // namespace quarn::gl
