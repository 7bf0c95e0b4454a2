// Draws a `ViewList` with OpenGL ES. Make, use and destroy it while the same GL context is current.
#pragma once

#include <memory>

#include "engine/render/view_list.h"

namespace quarn {

class ViewPainter {
public:
    /// Where a view goes in the bound framebuffer, which needs a depth buffer.
    struct Destination {
        /// The framebuffer's size; it stands for the whole screen, but may have fewer pixels.
        Vec2 size;
        /// In the screen's pixels.
        Box clip;
        /// Multiplies every colour; its alpha is the opacity.
        Color tint;
        /// Shows what is behind, whatever the camera's clear mode.
        bool keepsBackground = false;
    };

    ViewPainter();
    ~ViewPainter();

    /// Leaves depth testing, culling, blending and scissoring off.
    void Paint(const ViewList& view, const Destination& destination);
    /// Frees the copies of meshes that no longer exist.
    void ForgetDeadMeshes();

private:
    struct Device;

    std::unique_ptr<Device> device;
};

}  // namespace quarn
