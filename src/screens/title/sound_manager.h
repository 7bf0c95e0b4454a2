// A scene's music player. It starts one of its tracks, unless the player has switched the music off.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quarn {

class SoundSource;

class SoundManager : public Component {
public:
    static void Describe(Schema<SoundManager>& schema);

    std::vector<Ref<SoundSource>> music;

    void OnStart() override;
    /// Plays a track chosen at random, and lets all sound be heard.
    void SwitchOn();
    /// Stops the tracks and silences every other sound too.
    void SwitchOff();
};

}  // namespace quarn
