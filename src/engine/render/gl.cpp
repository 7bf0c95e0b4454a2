#include "engine/render/gl.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace quarn::gl {

Program::Program(const char* vertexSource, const char* fragmentSource) : id(glCreateProgram()) {
    for (auto [stage, source] : {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const char* parts[] = {"#version 300 es\nprecision highp float;\n", source};
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 2, parts, nullptr);
        glCompileShader(shader);
        glAttachShader(id, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(id);

    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(id, sizeof reason, nullptr, reason);
        glDeleteProgram(id);
        throw std::runtime_error(std::string("the graphics driver refused a shader: ") + reason);
    }
}

Target::Target(glm::ivec2 size, int samples, bool hasDepth) : size(size), samples(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum place) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGB8, GL_COLOR_ATTACHMENT0);
    if (hasDepth)
        attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver cannot draw a picture of " + std::to_string(size.x) + "x" +
                                 std::to_string(size.y));
}

}  // namespace quarn::gl
