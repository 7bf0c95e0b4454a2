// A view of the world. It looks along its object's +z, so its own -x is the screen's right.
// Screen points are in pixels from the top left; none of this needs a window.
#pragma once

#include "engine/math.h"
#include "engine/render/listed.h"

namespace quarn {

/// What lies behind the camera's picture: the light's sky, its `background`, or whatever was drawn before it.
enum class ClearMode { Sky, Color, None };

constexpr const char* EnumNames(ClearMode) {
    return "sky color none";
}

class Camera : public Listed<Camera> {
public:
    static void Describe(Schema<Camera>& schema);

    /// The running camera of the lowest `order` that is not inside a `ModelView`; none when there is no such camera.
    static Camera* Main();

    /// Degrees, from the bottom to the top.
    float fieldOfView = 40;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicHalfHeight = 5;
    /// A viewport narrower than this shows as much from side to side as one of this width over height would.
    float minAspect = 0;
    float nearClip = 0.3f;
    float farClip = 300;
    /// Left, top, width and height, as shares of the screen.
    Vec4 viewport{0, 0, 1, 1};
    /// Bit n set: objects of layer n are drawn.
    int layers = -1;
    /// Higher is drawn later.
    int order = 0;
    ClearMode clear = ClearMode::Sky;
    Color background{0.08f, 0.11f, 0.18f, 1};

    /// Left, top, width and height in pixels.
    Vec4 PixelViewport() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;

    /// z is the distance in front of the camera. What lies behind it is given a point far off the screen.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray RayThrough(Vec2 point) const;
};

}  // namespace quarn
