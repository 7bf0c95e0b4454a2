// Draws whole frames: the world's cameras, then the interface. It needs a current GL context for all its life.
#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace quarn {

struct FrameList;

class Renderer {
public:
    /// An offscreen one draws into a picture of its own, which is always as large as the display.
    explicit Renderer(bool offscreen);
    ~Renderer();

    void Draw(const FrameList& frame);
    /// Waits until the frame is complete.
    void Finish() const;
    /// What was drawn last; a window's picture is lost when its buffers are swapped.
    Bitmap ReadPixels() const;

private:
    struct Device;

    void DrawWorld(const FrameList& frame);
    void DrawInterface(const FrameList& frame);

    std::unique_ptr<Device> device;
};

}  // namespace quarn
