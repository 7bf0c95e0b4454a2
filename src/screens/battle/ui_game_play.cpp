/*
 * Copies the battle manager's state onto the bar every frame and passes the player's taps on the
 * switches back to the manager. The two directions meet in the manager: a tap changes it first,
 * and the next frame reads the result. What was last copied is remembered for each switch and for
 * the wave, so a widget is written only on a change.
 */
#include "screens/battle/ui_game_play.h"

#include "battle/game_play_manager.h"
#include "engine/content/schema.h"
#include "engine/ui/toggle.h"
#include "screens/cards/optional_widgets.h"

namespace quarn {
namespace {

// Compares with the value last copied, not with what the toggle displays. The memory moves on even
// when there is no toggle.
void ShowSwitch(const Ref<Toggle>& toggle, bool& shown, bool value) {
    // Silently, or the manager would save the value that it has just read.
    if (std::exchange(shown, value) != value && toggle)
        toggle->SetIsOn(value, false);
}

}  // namespace

void UIGamePlayGeneric::Describe(Schema<UIGamePlayGeneric>& schema) {
    schema.Base<UIBase>();
    schema.Field("toggleAutoPlay", &UIGamePlayGeneric::toggleAutoPlay);
    schema.Field("toggleSpeedMultiply", &UIGamePlayGeneric::toggleSpeedMultiply);
    schema.Field("toggleSpeedMultiplyText", &UIGamePlayGeneric::toggleSpeedMultiplyText);
}

void UIGamePlayGeneric::OnCreate() {
    UIBase::OnCreate();
    if (toggleAutoPlay)
        toggleAutoPlay->onChange.Add(this, &UIGamePlayGeneric::OnToggleAutoPlay);
    if (!toggleSpeedMultiply)
        return;
    toggleSpeedMultiply->onChange.Add(this, &UIGamePlayGeneric::OnToggleSpeedMultiply);
    SetText(toggleSpeedMultiplyText, std::to_string(BaseGamePlayManager::SpeedMultiplier()) + "x Speed");
}

void UIGamePlayGeneric::OnFrame() {
    const auto manager = BaseGamePlayManager::Singleton();
    ShowSwitch(toggleAutoPlay, isAutoPlayDirty, manager->IsAutoPlay());
    ShowSwitch(toggleSpeedMultiply, isSpeedMultiplyDirty, manager->IsSpeedMultiply());
}

void UIGamePlayGeneric::OnToggleAutoPlay(bool isOn) {
    BaseGamePlayManager::Singleton()->SetIsAutoPlay(isOn);
}

void UIGamePlayGeneric::OnToggleSpeedMultiply(bool isOn) {
    BaseGamePlayManager::Singleton()->SetIsSpeedMultiply(isOn);
}

void UIGamePlay::Describe(Schema<UIGamePlay>& schema) {
    schema.Base<UIGamePlayGeneric>();
    schema.Field("textWave", &UIGamePlay::textWave);
    schema.Field("eventWave", &UIGamePlay::eventWave);
}

void UIGamePlay::OnFrame() {
    UIGamePlayGeneric::OnFrame();
    const GamePlayManager* manager = GamePlayManager::Current();
    // The exchange stores the new wave and yields the old one. It stands after the null tests, so
    // a wave is not marked as shown before there is a text and a manager to show it with. From -1,
    // wave 0 blanks the text and raises nothing; wave 1 of 3 then writes "Wave 1/3" and raises the
    // event.
    if (!textWave || !manager || std::exchange(shownWave, manager->CurrentWave()) == manager->CurrentWave())
        return;

    if (shownWave < 1) {
        textWave->SetValue("");
        return;
    }
    textWave->SetValue("Wave " + std::to_string(shownWave) + "/" + std::to_string(manager->MaxWave()));
    eventWave.Raise();
}

}  // namespace quarn
