// Lets the slider on the same object show and set a channel's level.
#pragma once

#include "core/audio/audio_component.h"

namespace quarn {

class Slider;

class AudioSlider : public AudioComponent {
public:
    static void Describe(Schema<AudioSlider>& schema);

    void OnCreate() override;
    void OnEnable() override;

private:
    void OnValueChanged(float value);

    Ref<Slider> slider;
};

}  // namespace quarn
