#include "core/input/responsive_camera.h"

#include "engine/content/schema.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"

namespace quarn {

void ResponsiveCamera::Describe(Schema<ResponsiveCamera>& schema) {
    schema.Field("targetWidth", &ResponsiveCamera::targetWidth).AtLeast(0.001);
    schema.Field("targetHeight", &ResponsiveCamera::targetHeight).AtLeast(0.001);
}

void ResponsiveCamera::OnLateFrame() {
    Camera* camera = Self().Get<Camera>();
    if (!camera)
        return;
    const Vec2 screen = Display::Current().Size();
    const float wideness = (screen.x / screen.y) / (targetWidth / targetHeight);
    const Vec2 size = wideness < 1 ? Vec2(1, wideness) : Vec2(1 / wideness, 1);
    camera->viewport = Vec4((1.0f - size) * 0.5f, size);
}

}  // namespace quarn
