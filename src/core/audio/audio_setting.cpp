/*
 * Keeps a channel's switch and level in the settings store, each under a prefix plus the id, and
 * saves after each write. A channel that was never written reads as on, at level 1.
 */
#include "core/audio/audio_setting.h"

#include "engine/content/schema.h"
#include "engine/platform/platform.h"

namespace quarn {

void AudioSetting::Describe(Schema<AudioSetting>& schema) {
    schema.Field("id", &AudioSetting::id);
}

bool AudioSetting::IsOn() const {
    return Prefs().ReadInt(KeyVolumeOnPrefix + id, 1) != 0;
}

void AudioSetting::SetIsOn(bool isOn) {
    Prefs().WriteInt(KeyVolumeOnPrefix + id, isOn ? 1 : 0);
    Prefs().Save();
}

float AudioSetting::Level() const {
    return IsOn() ? Prefs().ReadFloat(KeyVolumeLevelPrefix + id, 1) : 0;
}

void AudioSetting::SetLevel(float level) {
    // The switch is left alone, so 0.4 written while the channel is off reads 0 until it is turned
    // on.
    Prefs().WriteFloat(KeyVolumeLevelPrefix + id, level);
    Prefs().Save();
}

}  // namespace quarn
