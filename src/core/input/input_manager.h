// Buttons and axes by name: from the keyboard and mouse on a desktop, from the on-screen controls on a phone.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/math.h"

namespace quarn {

/// A press or a release is reported in the frame after it was made, so every reader sees it whatever their order.
class SimulateButton {
public:
    void Press();
    void Release();

    bool GetButton() const { return pressed; }
    bool GetButtonDown() const;
    bool GetButtonUp() const;

private:
    std::int64_t lastPressedFrame = -5;
    std::int64_t releasedFrame = -5;
    bool pressed = false;
};

class SimulateAxis {
public:
    void SetValue(float newValue) { value = newValue; }
    float GetValue() const { return value; }

private:
    float value = 0;
};

class InputManager {
public:
    static bool UseMobileInputOnNonMobile();
    static void SetUseMobileInputOnNonMobile(bool value);

    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    /// Right and up are positive. On a desktop a raw axis is what the keys and the mouse say in this frame, and a
    /// smoothed one eases towards that; from the on-screen controls a raw axis is the sign of the value.
    static float GetAxis(const std::string& name, bool raw = false);

    static void SetButtonDown(const std::string& name);
    static void SetButtonUp(const std::string& name);
    static void SetAxis(const std::string& name, float value);
    static void SetAxisPositive(const std::string& name) { SetAxis(name, 1); }
    static void SetAxisNegative(const std::string& name) { SetAxis(name, -1); }
    static void SetAxisZero(const std::string& name) { SetAxis(name, 0); }

    /// Pixels from the top left; z is 0.
    static Vec3 MousePosition();

    static bool HasInputSetting(const std::string& keyName);
    /// The name of the key, as `Input` knows it; empty when there is no setting.
    static std::string GetInputKeyCode(const std::string& keyName);

private:
    /// A desktop axis as it is read smoothed. It moves by the time since it was last read, so once a frame however many
    /// read it.
    struct SmoothedAxis {
        float value = 0;
        /// Real seconds since the start.
        std::optional<double> lastRead;
    };

    struct State {
        std::map<std::string, SimulateButton> simulateInputs;
        std::map<std::string, SimulateAxis> simulateAxis;
        std::map<std::string, SmoothedAxis> smoothedAxis;
        bool useMobileInputOnNonMobile = false;
    };

    static float Smoothed(const std::string& name, SmoothedAxis& axis);
};

}  // namespace quarn
