// Lets the slider on the same object show and set a channel's level. It shows 0 while the channel is off.
#pragma once

#include "core/audio/audio_component.h"

namespace quarn {

class Slider;

class AudioSlider : public AudioComponent {
public:
    static void Describe(Schema<AudioSlider>& schema);

    void OnCreate() override;
    void OnEnable() override;
    /// The channel's switch may be turned while the slider is shown, usually by the toggle beside it.
    void OnFrame() override;

private:
    void ShowLevel();
    void OnValueChanged(float value);

    Ref<Slider> slider;
    bool shownIsOn = false;
};

}  // namespace quarn
