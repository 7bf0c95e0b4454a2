#include "engine/render/renderer.h"

#include <algorithm>
#include <optional>

#include "engine/render/frame_list.h"
#include "engine/render/gl.h"
#include "engine/render/quality.h"
#include "engine/render/view_painter.h"
#include "engine/ui/painter.h"

namespace quarn {
namespace {

/// Keeps `target` at this size, or drops it when it is not needed.
void Provide(std::optional<gl::Target>& target, bool needed, glm::ivec2 size, int samples, bool hasDepth) {
    if (!needed)
        target.reset();
    else if (!target || target->size != size || target->samples != samples)
        target.emplace(size, samples, hasDepth);
}

void Copy(const gl::Target& from, GLuint to, glm::ivec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, from.size.x, from.size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      size == from.size ? GL_NEAREST : GL_LINEAR);
}

Box WholeScreen() {
    return {Vec2(0), Display::Current().Size()};
}

Box AreaOfModels(const FrameList& frame) {
    Box area{Display::Current().Size(), Vec2(0)};
    for (const auto& [camera, view] : frame.modelViews)
        area = {glm::min(area.min, view.pixels.min), glm::max(area.max, view.pixels.max)};
    return area.Within(WholeScreen());
}

}  // namespace

struct Renderer::Device {
    GLuint Screen() const { return screen ? GLuint(screen->framebuffer) : 0; }
    void ShowWorld(glm::ivec2 screenSize);
    /// A window's first frame goes without samples: their first use costs several frames, and the game should show at
    /// once.
    int Samples() const { return offscreen || hasShownAFrame ? Quality::Current().samples : 0; }

    bool offscreen = false;
    bool hasShownAFrame = false;
    ViewPainter views;
    Painter interface;
    std::optional<gl::Target> screen;
    /// The 3D picture, when it has another size or more samples than the screen.
    std::optional<gl::Target> world;
    /// Some drivers merge samples only into a picture of the very same format, which a window's need not be.
    bool needsMergeStep = false;
    std::optional<gl::Target> merged;
};

void Renderer::Device::ShowWorld(glm::ivec2 screenSize) {
    const bool hasSamples = world->samples > 0;
    if (!hasSamples || !needsMergeStep) {
        glGetError();
        Copy(*world, Screen(), screenSize);
        needsMergeStep |= hasSamples && glGetError() != GL_NO_ERROR;
    }
    Provide(merged, hasSamples && needsMergeStep, world->size, 0, false);
    if (merged) {
        Copy(*world, merged->framebuffer, world->size);
        Copy(*merged, Screen(), screenSize);
    }
}

Renderer::Renderer(bool offscreen) : device(std::make_unique<Device>()) {
    device->offscreen = offscreen;
    glDisable(GL_DITHER);
    // Every program is made by now, and the compiler holds several megabytes.
    glReleaseShaderCompiler();
}

Renderer::~Renderer() = default;

void Renderer::Draw(const FrameList& frame) {
    const Vec2 size = Display::Current().Size();
    Provide(device->screen, device->offscreen, size, 0, true);
    DrawWorld(frame);
    DrawInterface(frame);
    device->views.ForgetDeadMeshes();
    device->hasShownAFrame = true;
}

void Renderer::DrawInterface(const FrameList& frame) {
    const Vec2 size = Display::Current().Size();
    const auto drawModel = [&](Component& camera, const Placement& placement) {
        const ViewList& view = frame.modelViews.at(&camera);
        device->views.Paint(view, {size, placement.clip, placement.tint, view.clear == ClearMode::Sky});
    };
    device->interface.Prepare(frame.interface);
    glBindFramebuffer(GL_FRAMEBUFFER, device->Screen());
    if (frame.modelViews.empty() || device->Samples() == 0)
        return device->interface.Paint(WholeScreen(), drawModel);

    // Samples cost too much to spend on the whole interface. Only its part with the models is painted again, over the
    // 3D picture, which has them, and copied from there.
    device->interface.Paint(WholeScreen(), nullptr);
    const Box area = AreaOfModels(frame);
    if (area.IsEmpty())
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, device->world->framebuffer);
    device->interface.Paint(area, drawModel);
    gl::SetArea(glScissor, area, size);
    glEnable(GL_SCISSOR_TEST);
    device->ShowWorld(size);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::DrawWorld(const FrameList& frame) {
    const auto& views = frame.worldViews;
    const Quality& quality = Quality::Current();
    const glm::ivec2 screenSize = Display::Current().Size();
    const glm::ivec2 size = glm::max(glm::round(Vec2(screenSize) * quality.Resolution(screenSize.y)), 1.0f);
    Provide(device->world, size != screenSize || device->Samples() > 0, size, device->Samples(), true);
    if (frame.interface.HidesWorld())
        return;

    const bool indirect = device->world.has_value();
    glBindFramebuffer(GL_FRAMEBUFFER, indirect ? GLuint(device->world->framebuffer) : device->Screen());
    if (views.empty() || views.front().pixels != WholeScreen() || views.front().clear == ClearMode::None) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const ViewList& view : views)
        device->views.Paint(view, {indirect ? size : screenSize, WholeScreen()});

    if (indirect)
        device->ShowWorld(screenSize);
}

void Renderer::Finish() const {
    glFinish();
}

Bitmap Renderer::ReadPixels() const {
    Bitmap picture(Display::Current().Width(), Display::Current().Height());
    const int width = picture.Width();
    const int height = picture.Height();
    glBindFramebuffer(GL_FRAMEBUFFER, device->Screen());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Row(0));

    // GL counts rows from the bottom, and blending leaves an alpha that means nothing on a screen.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(picture.Row(y), picture.Row(y) + width, picture.Row(height - 1 - y));
    std::for_each_n(picture.Row(0), width * height, [](Bitmap::Bytes& pixel) { pixel[3] = 255; });
    return picture;
}

}  // namespace quarn
