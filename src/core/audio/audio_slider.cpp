/*
 * Ties a slider to a channel in both directions: a change of the slider is stored as the level,
 * and the stored level is shown when the object is enabled or the channel's switch turns. OnCreate
 * has to find the slider before ShowLevel can use it.
 */
#include "core/audio/audio_slider.h"

#include "core/audio/audio_manager.h"
#include "engine/content/schema.h"
#include "engine/scene/object.h"
#include "engine/ui/slider.h"

namespace quarn {

void AudioSlider::Describe(Schema<AudioSlider>& schema) {
    schema.Base<AudioComponent>();
    schema.Check([](const AudioSlider& self) -> std::string {
        return self.Self().Get<Slider>() ? "" : "AudioSlider needs a Slider on its object";
    });
}

void AudioSlider::OnCreate() {
    slider = Self().Get<Slider>();
    // The range is set before the handler is added, so adjusting it cannot store a level.
    slider->minValue = 0;
    slider->maxValue = 1;
    slider->onChange.Add(this, &AudioSlider::OnValueChanged);
}

void AudioSlider::OnEnable() {
    if (AudioManager::Singleton())
        ShowLevel();
}

void AudioSlider::OnFrame() {
    if (const AudioManager* manager = AudioManager::Singleton();
        manager && manager->GetVolumeIsOn(SettingId()) != shownIsOn)
        ShowLevel();
}

void AudioSlider::ShowLevel() {
    // Both callers make sure there is a manager, which this line needs. Remembering the switch
    // here keeps OnFrame from showing the level again until the switch next differs.
    shownIsOn = AudioManager::Singleton()->GetVolumeIsOn(SettingId());
    // A channel that is off shows 0, which must not be stored over its remembered level.
    slider->SetValue(ChannelLevel(), false);
}

void AudioSlider::OnValueChanged(float value) {
    if (AudioManager* manager = AudioManager::Singleton())
        manager->SetVolumeLevel(SettingId(), value);
}

}  // namespace quarn
