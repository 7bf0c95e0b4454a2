// One volume channel: a switch and a level, both of which live only in the settings store.
#pragma once

#include <string>

namespace quarn {

template <class T>
class Schema;

struct AudioSetting {
    static constexpr const char* KeyVolumeOnPrefix = "SETTING_VOLUME_ON_";
    static constexpr const char* KeyVolumeLevelPrefix = "SETTING_VOLUME_LEVEL_";

    std::string id;

    static void Describe(Schema<AudioSetting>& schema);

    bool IsOn() const;
    void SetIsOn(bool isOn);
    /// From 0 to 1. It reads 0 while the channel is off, and the stored level again once it is on.
    float Level() const;
    void SetLevel(float level);
};

}  // namespace quarn
