// The music switch: two buttons, of which the one for the present state shows.
#pragma once

#include "engine/scene/component.h"

namespace quarn {

class SoundManager;

class AudioOption : public Component {
public:
    static void Describe(Schema<AudioOption>& schema);

    /// Shown while the music is on; its button turns it off.
    Ref<Object> onBtn;
    Ref<Object> offBtn;
    Ref<SoundManager> soundManager;

    void OnStart() override { ShowState(); }
    void OnBtnGo();
    void OffBtnGo();

private:
    void ShowState();
};

}  // namespace quarn
