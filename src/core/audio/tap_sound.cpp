/*
 * Listens to the signal that all controls share while the component is enabled, and answers each
 * press with one of two sounds at the channel's level.
 */
#include "core/audio/tap_sound.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/content/schema.h"
#include "engine/scene/object.h"
#include "engine/ui/control.h"

namespace quarn {

void TapSound::Describe(Schema<TapSound>& schema) {
    schema.Base<AudioComponent>();
    schema.Field("sound", &TapSound::sound).Required();
    schema.Field("backSound", &TapSound::backSound);
    schema.Field("backNames", &TapSound::backNames);
}

void TapSound::OnEnable() {
    Control::Pressed().Add(this, &TapSound::OnPressed);
}

void TapSound::OnDisable() {
    // The signal does not belong to this object, so a handler left behind could still be called
    // after the component is gone.
    Control::Pressed().RemoveAll(this);
}

void TapSound::OnPressed(Control& control) {
    // The whole name has to match. With an empty list the count is 0 and `sound` is played.
    const bool goesBack = std::ranges::count(backNames, control.Self().name) > 0;
    Mixer::Current().Play(goesBack ? backSound : sound, ChannelLevel());
}

}  // namespace quarn
