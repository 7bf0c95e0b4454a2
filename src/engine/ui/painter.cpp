/*
 * Draws the interface's quads with OpenGL. `Prepare` turns the list into vertices and runs and
 * uploads them, and `Paint` then draws the runs in order, cut to an area. Painting leaves the
 * buffers as they are, so one `Prepare` can serve several calls of `Paint`. `Begin` and `End`
 * enclose each stretch of quads and are repeated around every camera drawn.
 */
#include "engine/ui/painter.h"

#include <cstddef>

#include "engine/platform/display.h"
#include "engine/ui/quad_list.h"

namespace quarn {

namespace {

// Positions are in pixels from the top left, while GL's y points up, hence the flip. On an 800 by
// 600 screen, pixel (400, 150) becomes (0, 0.5).
constexpr const char* vertexShader = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinates;
layout(location = 2) in vec4 color;
out vec2 at;
out vec4 shade;
void main() {
    gl_Position = vec4((position / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
    at = coordinates;
    shade = color;
})";

constexpr const char* plainShader = R"(
in highp vec4 shade;
out highp vec4 result;
void main() { result = shade; })";

constexpr const char* texturedShader = R"(
uniform highp sampler2D atlas;
in highp vec2 at;
in highp vec4 shade;
out highp vec4 result;
void main() { result = texture(atlas, at) * shade; })";

// A bound sampler overrides the texture's own settings, so one texture can be drawn both sharp and
// smoothed.
class Sampler : public gl::Handle<glGenSamplers, glDeleteSamplers> {
public:
    explicit Sampler(GLint filter) {
        for (GLenum which : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glSamplerParameteri(*this, which, filter);
        for (GLenum which : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glSamplerParameteri(*this, which, GL_CLAMP_TO_EDGE);
    }
};

}  // namespace

struct Painter::Device {
    void Upload();
    void Begin() const;
    void Draw(const QuadList::Run& run, const Box& area) const;
    void End() const;

    gl::Program plain{vertexShader, plainShader};
    gl::Program textured{vertexShader, texturedShader};
    Sampler exact{GL_NEAREST};
    Sampler smooth{GL_LINEAR};
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::QuadIndices indices;
    QuadList quads;
};

void Painter::Device::Upload() {
    const auto& all = quads.Vertices();
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, all.size() * sizeof(QuadList::Vertex), all.data(), GL_STREAM_DRAW);
    indices.Cover(all.size());
}

void Painter::Device::Begin() const {
    const Vec2 screen = Display::Current().Size();
    // Everything that `Draw` relies on must be set here, since this also runs after a camera has
    // changed the state.
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    // Colours arrive already multiplied by their alpha, so the source factor is 1.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(layout);
    // Uniforms belong to a program, and `Draw` switches between the two, so both need the size.
    for (const gl::Program* program : {&plain, &textured}) {
        program->Use();
        glUniform2f(program->Uniform("screenSize"), screen.x, screen.y);
    }
}

void Painter::Device::Draw(const QuadList::Run& run, const Box& area) const {
    const QuadList::Brush& brush = run.brush;
    const Box clip = brush.clip.Within(area);
    if (clip.IsEmpty())
        return;
    gl::SetArea(glScissor, clip, Display::Current().Size());
    brush.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    (brush.texture ? textured : plain).Use();
    if (brush.texture) {
        glBindTexture(GL_TEXTURE_2D, brush.texture);
        glBindSampler(0, brush.smooth ? smooth : exact);
    }
    // Six indices make a quad, and the offset is in bytes: a run from quad 10 starts at index 60,
    // byte 240.
    glDrawElements(GL_TRIANGLES, run.quadCount * 6, GL_UNSIGNED_INT, gl::Offset(run.firstQuad * 6 * sizeof(GLuint)));
}

void Painter::Device::End() const {
    glBindVertexArray(0);
    // A sampler left on the unit would go on overriding the filters of whatever is drawn with that
    // unit next.
    glBindSampler(0, 0);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

Painter::Painter() : device(std::make_unique<Device>()) {
    using Vertex = QuadList::Vertex;
    // The vertex array records the buffer bound at each of these calls, so the buffer must be
    // bound first. `Upload` can then refill it without describing it again. Colours are
    // normalised: byte 255 reads as 1.
    glBindVertexArray(device->layout);
    glBindBuffer(GL_ARRAY_BUFFER, device->vertices);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), gl::Offset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), gl::Offset(offsetof(Vertex, coordinates)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), gl::Offset(offsetof(Vertex, color)));
    for (GLuint attribute : {0, 1, 2})
        glEnableVertexAttribArray(attribute);
    glBindVertexArray(0);
}

Painter::~Painter() = default;

// The runs keep pointers to the list's camera steps, which `Paint` follows.
void Painter::Prepare(const DrawList& list) {
    device->quads.Build(list);
    device->Upload();
}

void Painter::Paint(const Box& area, const DrawCamera& drawCamera) {
    device->Begin();
    for (const QuadList::Run& run : device->quads.Runs()) {
        // A camera that no longer exists is skipped like one without a `drawCamera`, and the quads
        // around it are still drawn.
        if (!run.cameraStep) {
            device->Draw(run, area);
        } else if (Component* camera = std::get<CameraView>(run.cameraStep->shape).camera.Get(); camera && drawCamera) {
            device->End();
            drawCamera(*camera, run.cameraStep->placement);
            device->Begin();
        }
    }
    device->End();
}

}  // namespace quarn
