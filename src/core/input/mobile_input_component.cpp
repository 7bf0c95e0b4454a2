#include "core/input/mobile_input_component.h"

#include <algorithm>

#include "core/input/input_manager.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"

namespace quarn {

Vec2 MobileInputComponent::GetPointerPosition(int id) {
    const Input& input = Input::Current();
    if (Platform::Current().kind == PlatformKind::Desktop)
        return input.MousePosition();
    return id >= 0 && id < std::ssize(input.Touches()) ? input.Touches()[id].position : Vec2(0);
}

void MobileAxesComponent::Describe(Schema<MobileAxesComponent>& schema) {
    schema.Field("useAxisX", &MobileAxesComponent::useAxisX);
    schema.Field("useAxisY", &MobileAxesComponent::useAxisY);
    schema.Field("axisXName", &MobileAxesComponent::axisXName);
    schema.Field("axisYName", &MobileAxesComponent::axisYName);
}

void MobileAxesComponent::OnDisable() {
    MobileInputComponent::OnDisable();
    UpdateVirtualAxes(Vec2(0));
}

void MobileAxesComponent::UpdateVirtualAxes(Vec2 motion) const {
    if (useAxisX)
        InputManager::SetAxis(axisXName, motion.x);
    if (useAxisY)
        InputManager::SetAxis(axisYName, 0 - motion.y);
}

Vec2 MobileAxesComponent::PointerPosition() const {
    return GetPointerPosition(std::min<int>(pointerId, std::ssize(Input::Current().Touches()) - 1));
}

}  // namespace quarn
