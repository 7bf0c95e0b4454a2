// Plays a sound whenever the player operates any control, so that no button has to be wired for it.
#pragma once

#include <string>
#include <vector>

#include "core/audio/audio_component.h"
#include "engine/content/definition.h"

namespace quarn {

class Control;

class TapSound : public AudioComponent {
public:
    Sound sound;
    /// Played instead for a control whose object has one of `backNames`.
    Sound backSound;
    std::vector<std::string> backNames;

    static void Describe(Schema<TapSound>& schema);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPressed(Control& control);
};

}  // namespace quarn
