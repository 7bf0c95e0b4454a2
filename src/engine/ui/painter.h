// Draws a `DrawList` with OpenGL ES. Make, use and destroy it while the same GL context is current.
#pragma once

#include <functional>
#include <memory>

#include "engine/ui/draw_list.h"

namespace quarn {

class Painter {
public:
    /// Draws a camera into `placement.ScreenBox()`, cut to `placement.clip`. It may leave any GL state behind, but
    /// for the bound framebuffer.
    using DrawCamera = std::function<void(Component& camera, const Placement& placement)>;

    /// Throws `std::runtime_error` when the shaders do not compile.
    Painter();
    ~Painter();

    /// Once a frame, before `Paint`. The list must last until the painting is done.
    void Prepare(const DrawList& list);
    /// Draws what lies in `area` over the bound framebuffer, which is as large as the `Display`; cameras only if
    /// there is a `drawCamera`. Leaves blending and scissoring off.
    void Paint(const Box& area, const DrawCamera& drawCamera);

private:
    struct Device;

    std::unique_ptr<Device> device;
};

}  // namespace quarn
