/*
 * Turns a component's channel choice into a settings id and that id into a volume, asking the
 * run-wide manager afresh on each call.
 */
#include "core/audio/audio_component.h"

#include "core/audio/audio_manager.h"
#include "engine/content/schema.h"

namespace quarn {

void AudioComponent::Describe(Schema<AudioComponent>& schema) {
    schema.Field("type", &AudioComponent::type);
    schema.Field("otherSettingId", &AudioComponent::otherSettingId);
}

std::string AudioComponent::SettingId() const {
    const AudioManager* manager = AudioManager::Singleton();
    if (!manager || type == AudioComponentSettingType::OTHER)
        return otherSettingId;
    const AudioSetting* settings[] = {&manager->masterVolumeSetting, &manager->bgmVolumeSetting,
                                      &manager->sfxVolumeSetting, &manager->ambientVolumeSetting};
    // The array follows the order of the enum, so SFX, value 2, picks sfxVolumeSetting. OTHER,
    // value 4, has no entry and must return before this index.
    return settings[static_cast<int>(type)]->id;
}

float AudioComponent::ChannelLevel() const {
    const AudioManager* manager = AudioManager::Singleton();
    return manager ? manager->GetVolumeLevel(SettingId()) : 0;
}

}  // namespace quarn
