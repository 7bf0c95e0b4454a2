/*
 * Draws a ViewList with OpenGL through three passes, for meshes, sky and particles, each with its
 * own shader program and buffers. Paint sets the shared state and fixes the order: clear, opaque
 * meshes, sky, see-through meshes, particles. OpenGL state is global, so each draw must find the
 * right program in use and the right depth, blend and culling settings. Meshes are uploaded when
 * first drawn, and their copies stay until ForgetDeadMeshes finds the mesh gone.
 */
#include "engine/render/view_painter.h"

#include <algorithm>
#include <cstddef>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <map>

#include "engine/render/gl.h"
#include "engine/render/particle_atlas.h"

namespace quarn {
namespace {

// All light and fog is worked out at the corners: a software renderer pays for every instruction of a pixel.
constexpr const char* meshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec2 finish;
uniform mat4 worldToClip, toWorld;
uniform mat3 normalToWorld;
uniform vec3 eye, sunDirection, sun, ambient, bounce, rim, fog;
uniform vec2 fogRange;
uniform vec4 tint;
out vec4 color;
void main() {
    vec4 point = toWorld * vec4(position, 1.0);
    vec3 facing = normalize(normalToWorld * normal);
    vec3 toEye = eye - point.xyz;
    float far = length(toEye);
    float edge = 1.0 - max(dot(facing, toEye) / far, 0.0);
    float sunlit = clamp(dot(facing, sunDirection) * 0.9 + 0.15, 0.0, 1.0);
    vec3 lit = paint.rgb * (mix(bounce, ambient, facing.y * 0.5 + 0.5) + sun * sunlit);
    lit = mix(lit + rim * (edge * edge * finish.y * (0.7 + 0.3 * facing.y)), paint.rgb, finish.x);
    float haze = clamp((far - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
    color = vec4(mix(min(lit, 1.0), fog, haze), paint.a) * tint;
    gl_Position = worldToClip * point;
})";

// Setting z to w puts the sky at the far end of the depth range, and the last factor keeps
// rounding from pushing it out. The colour eases from fog to sky: halfway up it is 0.5 * (2 - 0.5)
// = 0.75 sky.
constexpr const char* skyVertexShader = R"(
layout(location = 0) in vec2 place;
uniform mat4 directionToClip;
uniform vec3 fog, sky;
uniform vec2 skyRange;
out vec4 color;
void main() {
    float elevation = place.y > 1.0 ? 1.5708 : mix(skyRange.x, skyRange.y, place.y);
    vec3 direction = vec3(sin(place.x) * cos(elevation), sin(elevation), cos(place.x) * cos(elevation));
    float height = min(place.y, 1.0);
    color = vec4(mix(fog, sky, height * (2.0 - height)), 1.0);
    gl_Position = (directionToClip * vec4(direction, 0.0)).xyww;
    gl_Position.z *= 0.999999;
})";

constexpr const char* colorFragmentShader = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

// The colour already holds its opacity, so fading scales all four channels. It can be flat because
// a particle's four corners share one colour.
constexpr const char* particleVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 atlasPoint;
layout(location = 2) in vec4 paint;
uniform mat4 worldToClip;
uniform float opacity;
out vec2 at;
flat out vec4 color;
void main() {
    at = atlasPoint;
    color = paint * opacity;
    gl_Position = worldToClip * vec4(position, 1.0);
})";

constexpr const char* particleFragmentShader = R"(
uniform sampler2D atlas;
in vec2 at;
flat in vec4 color;
out vec4 pixel;
void main() { pixel = color * texture(atlas, at).r; })";

// Describes one field of the buffer bound to GL_ARRAY_BUFFER and records it in the bound vertex
// array, so both must be bound first. Whole-number fields are scaled to fractions: an unsigned
// byte of 255 arrives as 1.0.
template <class Vertex>
void Attribute(GLuint place, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(place);
    glVertexAttribPointer(place, count, type, type != GL_FLOAT, sizeof(Vertex), gl::Offset(offset));
}

// Leaves the buffer bound, which Attribute relies on. An index buffer is also recorded in the
// bound vertex array.
template <class Entry>
void Upload(GLenum kind, GLuint buffer, const std::vector<Entry>& entries, GLenum usage = GL_STATIC_DRAW) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, entries.size() * sizeof(Entry), entries.data(), usage);
}

void SetColor(const gl::Program& program, const char* name, Color color) {
    glUniform3f(program.Uniform(name), color.r, color.g, color.b);
}

// Begin must come before a run of Draws, and again whenever another program has been used in
// between.
class MeshPass {
public:
    void Begin(const ViewList& view, Color tint) const {
        const Lighting& light = view.lighting;
        const Vec3 sunDirection = glm::normalize(light.sunDirection);
        program.Use();
        glUniformMatrix4fv(program.Uniform("worldToClip"), 1, false, &view.worldToClip[0][0]);
        glUniform3fv(program.Uniform("eye"), 1, &view.eye.x);
        glUniform3fv(program.Uniform("sunDirection"), 1, &sunDirection.x);
        glUniform2fv(program.Uniform("fogRange"), 1, &light.fogRange.x);
        glUniform4f(program.Uniform("tint"), tint.r, tint.g, tint.b, tint.a);
        SetColor(program, "sun", light.sun);
        SetColor(program, "ambient", light.ambient);
        SetColor(program, "bounce", light.bounce);
        SetColor(program, "rim", light.rim);
        SetColor(program, "fog", light.fog);
    }

    void Draw(const MeshDraw& draw, std::size_t firstIndex, std::size_t endIndex) {
        const glm::mat3 turn(draw.toWorld);
        // The inverse transpose keeps normals at right angles to unevenly scaled surfaces:
        // stretched to twice its width, a slope with normal (1, 1, 0) gets (0.5, 1, 0).
        const glm::mat3 normalTurn = glm::transpose(glm::inverse(turn));
        glUniformMatrix4fv(toWorld, 1, false, &draw.toWorld[0][0]);
        glUniformMatrix3fv(normalToWorld, 1, false, &normalTurn[0][0]);
        // A mirroring matrix turns the triangles' winding round; without this, culling would drop
        // the side that should be seen.
        glFrontFace(glm::determinant(turn) > 0 ? GL_CCW : GL_CW);
        // Uploads the mesh on its first draw only. Later changes to a mesh would not reach its
        // copy.
        glBindVertexArray(copies.try_emplace(draw.mesh, *draw.mesh).first->second.layout);
        glDrawElements(GL_TRIANGLES, endIndex - firstIndex, GL_UNSIGNED_INT, gl::Offset(firstIndex * sizeof(GLuint)));
    }

    void ForgetDeadMeshes() {
        std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    struct Copy {
        explicit Copy(const Mesh& mesh) {
            // Bound first, so that the buffers and attributes below are recorded in this layout.
            glBindVertexArray(layout);
            Upload(GL_ARRAY_BUFFER, vertices, mesh.vertices);
            Upload(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices);
            Attribute<MeshVertex>(0, 3, GL_FLOAT, offsetof(MeshVertex, position));
            Attribute<MeshVertex>(1, 4, GL_BYTE, offsetof(MeshVertex, normal));
            Attribute<MeshVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
            Attribute<MeshVertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, finish));
        }

        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
    };

    gl::Program program{meshVertexShader, colorFragmentShader};
    // Declared after `program`, as members are initialised in this order.
    GLint toWorld = program.Uniform("toWorld");
    GLint normalToWorld = program.Uniform("normalToWorld");
    // Weak keys let a mesh die while its copy is still here. Ordering by owner stays valid after
    // that, and a new mesh at an old address is not mistaken for the dead one.
    std::map<std::weak_ptr<const Mesh>, Copy, std::owner_less<>> copies;
};

/// A dome from the horizon up. Below it the fog's colour, to which the view was cleared, stays.
class SkyPass {
public:
    SkyPass() {
        constexpr int sectors = 24;
        constexpr int bands = 5;
        // The last band runs past 1, to the zenith.
        std::vector<Vec2> places;
        // Rows lie at 0, 0.25, 0.5, 0.75, 1 and 1.25, and the shader lifts the last to the zenith.
        // The remainder brings the end of the last sector back to angle 0 exactly, which closes
        // the seam. Triangles run counter-clockwise as seen from inside.
        for (int band = 0; band < bands; ++band)
            for (int sector = 0; sector < sectors; ++sector)
                for (glm::ivec2 step : {glm::ivec2(0, 0), {0, 1}, {1, 0}, {1, 0}, {0, 1}, {1, 1}})
                    places.emplace_back(glm::radians(360.0f) * ((sector + step.x) % sectors) / sectors,
                                        float(band + step.y) / (bands - 1));
        vertexCount = places.size();
        glBindVertexArray(layout);
        Upload(GL_ARRAY_BUFFER, vertices, places);
        Attribute<Vec2>(0, 2, GL_FLOAT, 0);
    }

    void Draw(const ViewList& view) const {
        const Vec2 range = glm::radians(view.lighting.skyRange);
        program.Use();
        glUniformMatrix4fv(program.Uniform("directionToClip"), 1, false, &view.directionToClip[0][0]);
        glUniform2fv(program.Uniform("skyRange"), 1, &range.x);
        SetColor(program, "fog", view.lighting.fog);
        SetColor(program, "sky", view.lighting.sky);
        // A mirrored mesh may have left this on GL_CW.
        glFrontFace(GL_CCW);
        glBindVertexArray(layout);
        glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    }

private:
    gl::Program program{skyVertexShader, colorFragmentShader};
    gl::VertexArray layout;
    gl::Buffer vertices;
    GLsizei vertexCount;
};

class ParticlePass {
public:
    ParticlePass() {
        glBindTexture(GL_TEXTURE_2D, atlas);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, ParticleAtlas::width, ParticleAtlas::height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     ParticleAtlas::Paint().data());
        // The default filter expects mipmaps, and without them the texture would count as
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        Attribute<ParticleVertex>(0, 3, GL_FLOAT, offsetof(ParticleVertex, position));
        Attribute<ParticleVertex>(1, 2, GL_FLOAT, offsetof(ParticleVertex, atlasPoint));
        Attribute<ParticleVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(ParticleVertex, color));
    }

    void Draw(const ViewList& view, float opacity) {
        program.Use();
        glUniformMatrix4fv(program.Uniform("worldToClip"), 1, false, &view.worldToClip[0][0]);
        glUniform1f(program.Uniform("opacity"), opacity);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlas);
        glBindVertexArray(layout);
        indices.Cover(view.particles.size());
        Upload(GL_ARRAY_BUFFER, vertices, view.particles, GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, view.particles.size() / 4 * 6, GL_UNSIGNED_INT, nullptr);
    }

private:
    gl::Program program{particleVertexShader, particleFragmentShader};
    gl::Texture atlas;
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::QuadIndices indices;
};

}  // namespace

struct ViewPainter::Device {
    MeshPass meshes;
    SkyPass sky;
    ParticlePass particles;
};

// The passes call OpenGL as they are built, so a context must already be current.
ViewPainter::ViewPainter() : device(std::make_unique<Device>()) {}
ViewPainter::~ViewPainter() = default;

void ViewPainter::Paint(const ViewList& view, const Destination& destination) {
    const Box shown = view.pixels.Within(destination.clip);
    if (shown.IsEmpty())
        return;
    // The viewport covers the whole view even when part of it is clipped, so the picture is cut
    // and not squeezed. The scissor also limits glClear, so it is set before that.
    gl::SetArea(glViewport, view.pixels, destination.size);
    gl::SetArea(glScissor, shown, destination.size);
    glEnable(GL_SCISSOR_TEST);

    const ClearMode clear = destination.keepsBackground ? ClearMode::None : view.clear;
    const Color ground = clear == ClearMode::Sky ? view.lighting.fog : view.background;
    glClearColor(ground.r, ground.g, ground.b, 1);
    // glClear leaves the depth buffer alone while depth writes are off.
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT | (clear == ClearMode::None ? 0 : GL_COLOR_BUFFER_BIT));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // With a tint below full alpha the opaque meshes are blended too, so that they fade over what
    // lies behind the view.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    (destination.tint.a < 1 ? glEnable : glDisable)(GL_BLEND);
    device->meshes.Begin(view, destination.tint);
    for (const MeshDraw& draw : view.opaque)
        device->meshes.Draw(draw, 0, draw.mesh->opaqueIndexCount);
    // Coming after the opaque meshes, the sky fills only what they leave free. It leaves its own
    // program in use, hence the second Begin.
    if (clear == ClearMode::Sky) {
        device->sky.Draw(view);
        device->meshes.Begin(view, destination.tint);
    }

    // See-through things are still hidden by opaque ones but do not hide each other.
    glDepthMask(false);
    glEnable(GL_BLEND);
    for (const MeshDraw& draw : view.seeThrough)
        device->meshes.Draw(draw, draw.mesh->opaqueIndexCount, draw.mesh->indices.size());

    glDisable(GL_CULL_FACE);
    if (!view.particles.empty()) {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        device->particles.Draw(view, destination.tint.a);
    }

    // Puts back plain state for whatever draws next; the blend function, front face and program
    // stay as last set.
    glBindVertexArray(0);
    glDepthMask(true);
    for (GLenum feature : {GL_DEPTH_TEST, GL_BLEND, GL_SCISSOR_TEST})
        glDisable(feature);
}

void ViewPainter::ForgetDeadMeshes() {
    device->meshes.ForgetDeadMeshes();
}

}  // namespace quarn
