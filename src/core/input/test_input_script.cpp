#include "core/input/test_input_script.h"

#include <fmt/core.h>

#include "core/input/input_manager.h"
#include "engine/platform/log.h"

namespace quarn {

void TestInputScript::OnStart() {
    InputManager::SetUseMobileInputOnNonMobile(true);
}

void TestInputScript::OnFrame() {
    if (InputManager::GetButtonDown("Jump"))
        Log::Info("Press Jump");
    if (InputManager::GetButtonUp("Jump"))
        Log::Info("Release Jump");
    if (InputManager::GetButton("Jump"))
        Log::Info("Hold Jump");
    for (auto [label, axis] : {std::pair{"hAxis", "Horizontal"}, {"vAxis", "Vertical"}})
        if (const float value = InputManager::GetAxis(axis); value != 0)
            Log::Info(fmt::format("{} {}", label, value));
}

}  // namespace quarn
