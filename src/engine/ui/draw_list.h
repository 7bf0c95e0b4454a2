// What the interface shows in one frame, back to front. Building it needs no window; `Painter` draws it.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/ui/image.h"

namespace quarn {

struct ShapedText;

/// A rounded box, in the units of its rectangle.
struct Plate {
    Box box;
    float radius = 0;
    Color top;
    Color bottom;
    float rim = 0;   ///< Above 0, only a band of this width inside the edge is drawn.
    float blur = 0;  ///< Above 0, the edge fades over this distance to either side.
    Box hidden;      ///< A part that something opaque will cover, and that need not be drawn.
};

struct Picture {
    Sprite sprite;
    ImageFit fit = ImageFit::Contain;
    float radius = 0;
    Color color;
    Box shown{Vec2(0), Vec2(1)};  ///< The part that shows, in shares of the picture.
};

struct Lettering {
    std::shared_ptr<const ShapedText> text;
    Vec2 origin{0};
    Color color;
    float outline = 0;  ///< How much fatter than the letters it is drawn.
};

/// The 3D view of a camera, filling the rectangle.
struct CameraView {
    Ref<Component> camera;
};

struct DrawStep {
    Placement placement;
    std::variant<Plate, Picture, Lettering, CameraView> shape;
};

class DrawList {
public:
    void Clear();

    /// An opaque plate over the whole screen drops the steps before it.
    void Add(const Placement& placement, const Plate& plate);
    void Add(const Placement& placement, Picture picture);
    void Add(const Placement& placement, Lettering lettering);
    void Add(const Placement& placement, CameraView view);

    const std::vector<DrawStep>& Steps() const { return steps; }
    /// The list covers every pixel, so the 3D scene behind it need not be drawn.
    bool HidesWorld() const { return hidesWorld; }

private:
    std::vector<DrawStep> steps;
    bool hidesWorld = false;
};

}  // namespace quarn
