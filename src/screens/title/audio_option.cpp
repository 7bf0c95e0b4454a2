/*
 * Keeps the sound, the stored setting and the visible button in step. A press switches the sound,
 * stores the setting and then redraws the buttons from what was stored.
 */
#include "screens/title/audio_option.h"

#include "core/settings/game_manager.h"
#include "engine/content/schema.h"
#include "screens/title/sound_manager.h"

namespace quarn {

void AudioOption::Describe(Schema<AudioOption>& schema) {
    schema.Field("onBtn", &AudioOption::onBtn).Required();
    schema.Field("offBtn", &AudioOption::offBtn).Required();
    schema.Field("soundManager", &AudioOption::soundManager).Required();
    schema.Action("OnBtnGo", &AudioOption::OnBtnGo);
    schema.Action("OffBtnGo", &AudioOption::OffBtnGo);
}

// The stored value runs against intuition: 0 means on and 1 means off, so pressing the on button
// stores 1.
void AudioOption::OnBtnGo() {
    soundManager->SwitchOff();
    GameManager::SetMusicOnOff(1);
    ShowState();
}

void AudioOption::OffBtnGo() {
    soundManager->SwitchOn();
    GameManager::SetMusicOnOff(0);
    ShowState();
}

void AudioOption::ShowState() {
    const bool isOn = GameManager::MusicOnOff() == 0;
    SetActive(onBtn, isOn);
    SetActive(offBtn, !isOn);
}

}  // namespace quarn
