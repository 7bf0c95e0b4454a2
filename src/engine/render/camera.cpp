/*
 * Turns a camera's fields and its object's pose into matrices, screen points and rays. The
 * projection, `WorldToScreen` and `RayThrough` share `HalfView`, so that drawing and picking agree
 * about which pixel a point falls on. The screen's left is the camera's +x, which is why the
 * conversions flip x as well as y.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/schema.h"
#include "engine/platform/display.h"
#include "engine/render/model_view.h"

namespace quarn {
namespace {

constexpr float farOffScreen = -100'000;

/// Half the width and height of the view: at a distance of 1, or at any distance when it is orthographic.
Vec2 HalfView(const Camera& camera, float aspect) {
    // A field of view of 90 degrees gives tan(45) = 1, as much half height as distance.
    const float height =
        camera.orthographic ? camera.orthographicHalfHeight : std::tan(glm::radians(camera.fieldOfView) / 2);
    // Below `minAspect` both sides grow by one factor. With an aspect of 0.5 and a `minAspect` of
    // 1 it is 2, so the half width is 1 * height, as at an aspect of 1, and the half height
    // doubles.
    return Vec2(aspect, 1) * height * std::max(1.0f, camera.minAspect / aspect);
}

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("fieldOfView", &Camera::fieldOfView).Range(1, 170);
    schema.Field("orthographic", &Camera::orthographic);
    schema.Field("orthographicHalfHeight", &Camera::orthographicHalfHeight).AtLeast(0.0001);
    schema.Field("minAspect", &Camera::minAspect).AtLeast(0);
    schema.Field("nearClip", &Camera::nearClip).AtLeast(0.001);
    schema.Field("farClip", &Camera::farClip);
    schema.Field("viewport", &Camera::viewport);
    schema.Field("layers", &Camera::layers);
    schema.Field("order", &Camera::order);
    schema.Field("clear", &Camera::clear);
    schema.Field("background", &Camera::background);
    schema.Check([](const Camera& camera) -> std::string {
        return camera.farClip > camera.nearClip ? "" : "'farClip' must lie beyond 'nearClip'";
    });
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    // The strict comparison lets the camera that began to run first win among equal orders.
    for (Camera* camera : Running())
        if ((!main || camera->order < main->order) && !ModelView::Around(camera->Self()))
            main = camera;
    return main;
}

Vec4 Camera::PixelViewport() const {
    const Vec2 screen = Display::Current().Size();
    return viewport * Vec4(screen, screen);
}

float Camera::Aspect() const {
    // At least one pixel each way, so that an empty viewport does not divide by zero.
    const Vec4 pixels = PixelViewport();
    return std::max(pixels.z, 1.0f) / std::max(pixels.w, 1.0f);
}

Mat4 Camera::ViewMatrix() const {
    // Only position and rotation enter the view, so the object's scale does not distort it.
    const Vec3 eye = Self().Position();
    const Quat rotation = Self().Rotation();
    return glm::lookAt(eye, eye + rotation * Vec3(0, 0, 1), rotation * Vec3(0, 1, 0));
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    // The frustum is given by its size at the near plane, so the half view at a distance of 1 is
    // multiplied by `nearClip`.
    const Vec2 half = HalfView(*this, aspect) * (orthographic ? 1 : nearClip);
    return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    // The conjugate of a unit quaternion is its inverse, which brings the point into the camera's
    // own axes.
    const Vec3 local = glm::conjugate(Self().Rotation()) * (point - Self().Position());
    // The division by z below would fail at 0 and mirror the point behind the camera; an
    // orthographic view does not divide.
    if (!orthographic && local.z <= 0)
        return {farOffScreen, farOffScreen, local.z};

    // A local x of +half gives a share of 0, the left edge, and -half gives 1, the right edge. The
    // same holds for y from top to bottom.
    const Vec2 share = 0.5f - 0.5f * Vec2(local) / (HalfView(*this, Aspect()) * (orthographic ? 1 : local.z));
    const Vec4 pixels = PixelViewport();
    return {pixels.x + share.x * pixels.z, pixels.y + share.y * pixels.w, local.z};
}

Ray Camera::RayThrough(Vec2 point) const {
    const Vec4 pixels = PixelViewport();
    const Vec2 share = (point - Vec2(pixels)) / Vec2(std::max(pixels.z, 1.0f), std::max(pixels.w, 1.0f));
    // The reverse of the share in `WorldToScreen`: 0 becomes +half, 0.5 becomes 0 and 1 becomes
    // -half.
    const Vec2 aside = (1.0f - 2.0f * share) * HalfView(*this, Aspect());
    const Quat rotation = Self().Rotation();
    // Orthographic rays are parallel and differ in where they start; perspective rays all start at
    // the eye.
    if (orthographic)
        return {Self().Position() + rotation * Vec3(aside, 0), Self().Forward()};
    return {Self().Position(), rotation * glm::normalize(Vec3(aside, 1))};
}

}  // namespace quarn
