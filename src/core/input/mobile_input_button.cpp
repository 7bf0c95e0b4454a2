#include "core/input/mobile_input_button.h"

#include "core/input/input_manager.h"
#include "engine/content/schema.h"

namespace quarn {

void MobileInputButton::Describe(Schema<MobileInputButton>& schema) {
    schema.Field("keyName", &MobileInputButton::keyName).Required();
}

void MobileInputButton::OnFingerDown(const PointerEvent&) {
    InputManager::SetButtonDown(keyName);
}

void MobileInputButton::OnFingerUp(const PointerEvent&) {
    InputManager::SetButtonUp(keyName);
}

}  // namespace quarn
