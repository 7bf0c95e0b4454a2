/*
 * Shows a channel's switch on a toggle whenever the object is enabled, and stores the new state
 * when the toggle changes. Without a manager it does neither.
 */
#include "core/audio/audio_toggle.h"

#include "core/audio/audio_manager.h"
#include "engine/content/schema.h"
#include "engine/scene/object.h"
#include "engine/ui/toggle.h"

namespace quarn {

void AudioToggle::Describe(Schema<AudioToggle>& schema) {
    schema.Base<AudioComponent>();
    schema.Check([](const AudioToggle& self) -> std::string {
        return self.Self().Get<Toggle>() ? "" : "AudioToggle needs a Toggle on its object";
    });
}

void AudioToggle::OnCreate() {
    toggle = Self().Get<Toggle>();
    toggle->onChange.Add(this, &AudioToggle::OnValueChanged);
}

void AudioToggle::OnEnable() {
    if (const AudioManager* manager = AudioManager::Singleton())
        toggle->SetIsOn(manager->GetVolumeIsOn(SettingId()), false);
}

void AudioToggle::OnValueChanged(bool isOn) {
    // Just the switch is written. The channel's level stays in the store, so a slider on the same
    // channel falls to 0 and later returns to where it was.
    if (AudioManager* manager = AudioManager::Singleton())
        manager->SetVolumeIsOn(SettingId(), isOn);
}

}  // namespace quarn
