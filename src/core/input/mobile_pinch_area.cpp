#include "core/input/mobile_pinch_area.h"

#include <algorithm>

#include "core/input/input_manager.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"

namespace quarn {

void MobilePinchArea::Describe(Schema<MobilePinchArea>& schema) {
    schema.Field("axisName", &MobilePinchArea::axisName);
    schema.Field("sensitivity", &MobilePinchArea::sensitivity);
}

void MobilePinchArea::OnFingerDown(const PointerEvent& event) {
    if (std::ranges::count(pointers, event.finger) == 0)
        pointers.push_back(event.finger);
}

void MobilePinchArea::OnFingerUp(const PointerEvent& event) {
    std::erase(pointers, event.finger);
}

void MobilePinchArea::OnFrame() {
    InputManager::SetAxis(axisName, Closing() * sensitivity);
}

void MobilePinchArea::OnDisable() {
    MobileInputComponent::OnDisable();
    InputManager::SetAxisZero(axisName);
}

float MobilePinchArea::Closing() const {
    const auto& touches = Input::Current().Touches();
    if (pointers.size() < 2 || std::max(pointers[0], pointers[1]) >= std::ssize(touches))
        return 0;
    const Touch& first = touches[pointers[0]];
    const Touch& second = touches[pointers[1]];
    return glm::distance(first.position - first.motion, second.position - second.motion) -
           glm::distance(first.position, second.position);
}

}  // namespace quarn
