// Base of the components that are bound to one volume channel.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace quarn {

enum class AudioComponentSettingType { MASTER, BGM, SFX, AMBIENT, OTHER };

constexpr const char* EnumNames(AudioComponentSettingType) {
    return "MASTER BGM SFX AMBIENT OTHER";
}

class AudioComponent : public Component {
public:
    AudioComponentSettingType type = AudioComponentSettingType::MASTER;
    std::string otherSettingId;

    static void Describe(Schema<AudioComponent>& schema);

    std::string SettingId() const;

protected:
    /// 0 without a manager.
    float ChannelLevel() const;
};

}  // namespace quarn
