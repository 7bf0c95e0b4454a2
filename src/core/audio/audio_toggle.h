// Lets the toggle on the same object show and switch a channel.
#pragma once

#include "core/audio/audio_component.h"

namespace quarn {

class Toggle;

class AudioToggle : public AudioComponent {
public:
    static void Describe(Schema<AudioToggle>& schema);

    void OnCreate() override;
    void OnEnable() override;

private:
    void OnValueChanged(bool isOn);

    Ref<Toggle> toggle;
};

}  // namespace quarn
