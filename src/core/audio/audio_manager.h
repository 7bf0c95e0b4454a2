// The run-wide owner of the volume channels. A channel scales only what is bound to it; "MASTER" is no exception.
// A run that nothing is drawn for is silent: its listener is paused when the manager is made, and every level reads 0.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/audio/audio_setting.h"
#include "engine/scene/component.h"

namespace quarn {

class AudioManager : public Component {
public:
    AudioSetting masterVolumeSetting{"MASTER"};
    AudioSetting bgmVolumeSetting{"BGM"};
    AudioSetting sfxVolumeSetting{"SFX"};
    AudioSetting ambientVolumeSetting{"AMBIENT"};
    std::vector<AudioSetting> otherVolumeSettings;

    static void Describe(Schema<AudioManager>& schema);
    /// None before the first manager is created.
    static AudioManager* Singleton();

    void OnCreate() override;

    const std::map<std::string, AudioSetting>& VolumeSettings() const { return volumeSettings; }

    // An id that is not registered reads as off and 0, and writing to it does nothing. Without a graphics device every
    // level reads 0, though the stored levels are kept.
    void SetVolumeIsOn(const std::string& id, bool isOn);
    bool GetVolumeIsOn(const std::string& id) const;
    void SetVolumeLevel(const std::string& id, float level);
    float GetVolumeLevel(const std::string& id) const;

private:
    std::map<std::string, AudioSetting> volumeSettings;
};

}  // namespace quarn
