#include "core/input/input_manager.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "core/input/input_setting_manager.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/run_wide.h"
#include "engine/scene/world.h"

namespace quarn {

namespace {

/// Of a pixel of the mouse or a notch of its wheel.
constexpr float mouseSensitivity = 0.1f;
/// How fast a smoothed desktop axis closes on what the keys and the mouse say: the share of the gap that goes in a
/// second, as with the follow camera's damping. At 60 frames a second a third goes in each frame, so a key reaches its
/// full value, and a flick of the mouse has eased out, in 0.3 s. Spread out so, the mouse still turns a camera as far
/// as it would raw.
constexpr float axisSensitivity = 20;
/// Nearer than this to the input a smoothed axis is there, so that it comes to rest.
constexpr float axisRest = 0.001f;

std::int64_t Frame() {
    return static_cast<std::int64_t>(Time().frame);
}

bool IsSimulated() {
    return InputManager::UseMobileInputOnNonMobile() || Platform::Current().kind != PlatformKind::Desktop;
}

/// The desktop's one named button is "Jump"; a key setting replaces it or adds another.
std::string KeyOf(const std::string& name) {
    if (InputManager::HasInputSetting(name))
        return InputManager::GetInputKeyCode(name);
    return name == "Jump" ? "Space" : "";
}

float DesktopAxis(const std::string& name) {
    const Input& input = Input::Current();
    const auto held = [&](const char* key, const char* other) {
        return input.IsKeyHeld(key) || input.IsKeyHeld(other);
    };
    if (name == "Horizontal")
        return held("Right", "D") - held("Left", "A");
    if (name == "Vertical")
        return held("Up", "W") - held("Down", "S");
    if (name == "Mouse X")
        return input.MouseMotion().x * mouseSensitivity;
    if (name == "Mouse Y")
        return -input.MouseMotion().y * mouseSensitivity;
    return name == "Mouse ScrollWheel" ? input.Wheel() * mouseSensitivity : 0;
}

template <class Entry>
Entry EntryOf(const std::map<std::string, Entry>& table, const std::string& name) {
    const auto found = table.find(name);
    return found == table.end() ? Entry() : found->second;
}

}  // namespace

void SimulateButton::Press() {
    if (!std::exchange(pressed, true))
        lastPressedFrame = Frame();
}

void SimulateButton::Release() {
    pressed = false;
    releasedFrame = Frame();
}

bool SimulateButton::GetButtonDown() const {
    return lastPressedFrame == Frame() - 1;
}

bool SimulateButton::GetButtonUp() const {
    return releasedFrame == Frame() - 1;
}

bool InputManager::UseMobileInputOnNonMobile() {
    return RunWide<State>().useMobileInputOnNonMobile;
}

void InputManager::SetUseMobileInputOnNonMobile(bool value) {
    RunWide<State>().useMobileInputOnNonMobile = value;
}

bool InputManager::GetButton(const std::string& name) {
    return IsSimulated() ? EntryOf(RunWide<State>().simulateInputs, name).GetButton()
                         : Input::Current().IsKeyHeld(KeyOf(name));
}

bool InputManager::GetButtonDown(const std::string& name) {
    return IsSimulated() ? EntryOf(RunWide<State>().simulateInputs, name).GetButtonDown()
                         : Input::Current().KeyWentDown(KeyOf(name));
}

bool InputManager::GetButtonUp(const std::string& name) {
    return IsSimulated() ? EntryOf(RunWide<State>().simulateInputs, name).GetButtonUp()
                         : Input::Current().KeyWentUp(KeyOf(name));
}

float InputManager::GetAxis(const std::string& name, bool raw) {
    if (!IsSimulated())
        return raw ? DesktopAxis(name) : Smoothed(name, RunWide<State>().smoothedAxis[name]);
    const float value = EntryOf(RunWide<State>().simulateAxis, name).GetValue();
    return raw ? glm::sign(value) : value;
}

float InputManager::Smoothed(const std::string& name, SmoothedAxis& axis) {
    // Real time, so that a paused game does not hold an axis where it was. An axis that nobody has read for a while
    // catches up with the time since it was last read.
    const FrameTime& time = Time();
    const double seconds = axis.lastRead ? time.realNow - *axis.lastRead : time.realDelta;
    axis.lastRead = time.realNow;

    const float raw = DesktopAxis(name);
    axis.value += (raw - axis.value) * std::min(1.0f, axisSensitivity * static_cast<float>(seconds));
    if (std::abs(raw - axis.value) < axisRest)
        axis.value = raw;
    return axis.value;
}

void InputManager::SetButtonDown(const std::string& name) {
    RunWide<State>().simulateInputs[name].Press();
}

void InputManager::SetButtonUp(const std::string& name) {
    RunWide<State>().simulateInputs[name].Release();
}

void InputManager::SetAxis(const std::string& name, float value) {
    RunWide<State>().simulateAxis[name].SetValue(value);
}

Vec3 InputManager::MousePosition() {
    return Vec3(Input::Current().MousePosition(), 0);
}

bool InputManager::HasInputSetting(const std::string& keyName) {
    const InputSettingManager* manager = InputSettingManager::Singleton();
    return manager && manager->Settings().contains(keyName);
}

std::string InputManager::GetInputKeyCode(const std::string& keyName) {
    return HasInputSetting(keyName) ? InputSettingManager::Singleton()->Settings().at(keyName) : "";
}

}  // namespace quarn
