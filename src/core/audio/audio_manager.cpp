/*
 * Keeps one manager for the whole run and passes reads and writes of a channel, by id, to its
 * AudioSetting. OnCreate fills the map from the described fields, and the four accessors search it
 * with find, so an unknown id adds no entry. The map holds copies, but a copy carries just the id
 * while its values live in the settings store, so it agrees with the field it came from.
 */
#include "core/audio/audio_manager.h"

#include "engine/audio/mixer.h"
#include "engine/content/schema.h"
#include "engine/platform/platform.h"
#include "engine/run_wide.h"
#include "engine/scene/object.h"

namespace quarn {

void AudioManager::Describe(Schema<AudioManager>& schema) {
    schema.Field("masterVolumeSetting", &AudioManager::masterVolumeSetting);
    schema.Field("bgmVolumeSetting", &AudioManager::bgmVolumeSetting);
    schema.Field("sfxVolumeSetting", &AudioManager::sfxVolumeSetting);
    schema.Field("ambientVolumeSetting", &AudioManager::ambientVolumeSetting);
    schema.Field("otherVolumeSettings", &AudioManager::otherVolumeSettings);
}

AudioManager* AudioManager::Singleton() {
    return RunWide<Ref<AudioManager>>().Get();
}

void AudioManager::OnCreate() {
    // A later manager, such as one in a scene that is loaded again, removes itself here and
    // returns before it can replace the shared reference.
    if (Singleton()) {
        Self().Destroy();
        return;
    }
    RunWide<Ref<AudioManager>>() = this;
    Self().KeepAcrossScenes();
    if (!Platform::Current().HasGraphicsDevice())
        Mixer::Current().SetListenerPaused(true);

    for (const auto& setting : {masterVolumeSetting, bgmVolumeSetting, sfxVolumeSetting, ambientVolumeSetting})
        volumeSettings[setting.id] = setting;
    // These come second, so an entry that repeats an id such as "BGM" replaces the one above. Both
    // would use the same stored keys.
    for (const auto& setting : otherVolumeSettings)
        volumeSettings[setting.id] = setting;
}

void AudioManager::SetVolumeIsOn(const std::string& id, bool isOn) {
    if (auto found = volumeSettings.find(id); found != volumeSettings.end())
        found->second.SetIsOn(isOn);
}

bool AudioManager::GetVolumeIsOn(const std::string& id) const {
    const auto found = volumeSettings.find(id);
    return found != volumeSettings.end() && found->second.IsOn();
}

void AudioManager::SetVolumeLevel(const std::string& id, float level) {
    if (auto found = volumeSettings.find(id); found != volumeSettings.end())
        found->second.SetLevel(level);
}

float AudioManager::GetVolumeLevel(const std::string& id) const {
    if (!Platform::Current().HasGraphicsDevice())
        return 0;
    const auto found = volumeSettings.find(id);
    return found != volumeSettings.end() ? found->second.Level() : 0;
}

}  // namespace quarn
