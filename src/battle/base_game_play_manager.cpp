/*
 * Describes the battle manager's fields to the content, keeps the player's two switches and puts
 * floating texts over characters. A switch is stored in Prefs and cached in the manager: the first
 * question reads the stored number, and a change goes to both. The text methods share
 * SpawnCombatText, which creates a view from the template it is given and answers null if there is
 * none, so a scene may leave out any kind of text.
 */
#include "battle/base_game_play_manager.h"

#include "battle/battle_views.h"
#include "battle/combatants/base_character_entity.h"
#include "core/text/language_manager.h"
#include "engine/content/schema.h"
#include "engine/platform/platform.h"
#include "service/results.h"

namespace quarn {
namespace {

// These keys name the stored switches in Prefs; under another key the choices players have already
// made would no longer be found.
constexpr auto autoPlayKey = "G_IS_AUTO_PLAY";
constexpr auto speedMultiplyKey = "G_IS_SPEED_MULTIPLY";

// An empty cache means "not read yet", which a plain false could not express. A stored 1 reads as
// true, 0 or a negative number as false. The cache belongs to one manager, so a new manager reads
// Prefs again.
bool ReadSwitch(std::optional<bool>& cache, const char* key) {
    if (!cache)
        cache = Prefs().ReadInt(key) > 0;
    return *cache;
}

void WriteSwitch(std::optional<bool>& cache, const char* key, bool value) {
    cache = value;
    Prefs().WriteInt(key, value ? 1 : 0);
    Prefs().Save();
}

}  // namespace

void BaseGamePlayManager::Describe(Schema<BaseGamePlayManager>& schema) {
    schema.Field("combatTextContainer", &BaseGamePlayManager::combatTextContainer);
    schema.Field("combatDamageTemplate", &BaseGamePlayManager::combatDamageTemplate);
    schema.Field("combatCriticalTemplate", &BaseGamePlayManager::combatCriticalTemplate);
    schema.Field("combatBlockTemplate", &BaseGamePlayManager::combatBlockTemplate);
    schema.Field("combatHealTemplate", &BaseGamePlayManager::combatHealTemplate);
    schema.Field("combatPoisonTemplate", &BaseGamePlayManager::combatPoisonTemplate);
    schema.Field("combatMissTemplate", &BaseGamePlayManager::combatMissTemplate);
    schema.Field("combatResistTemplate", &BaseGamePlayManager::combatResistTemplate);
    // The three result screens are required because the ending of a battle uses them without a
    // test; the friend request and the pause view may be missing and are tested before use.
    schema.Field("uiWin", &BaseGamePlayManager::uiWin).Required();
    schema.Field("uiLose", &BaseGamePlayManager::uiLose).Required();
    schema.Field("uiArenaResult", &BaseGamePlayManager::uiArenaResult).Required();
    schema.Field("uiFriendRequest", &BaseGamePlayManager::uiFriendRequest);
    schema.Field("uiPauseGame", &BaseGamePlayManager::uiPauseGame);
    schema.Field("winGameDelay", &BaseGamePlayManager::winGameDelay).AtLeast(0);
    schema.Field("loseGameDelay", &BaseGamePlayManager::loseGameDelay).AtLeast(0);
}

// Also false when the scene has no pause view, so ClosePause needs no test of its own before it
// hides the view.
bool BaseGamePlayManager::IsPaused() const {
    return uiPauseGame && uiPauseGame->IsVisible();
}

// Although const, this may fill the cache on the first call, which is why the cached switches are
// mutable.
bool BaseGamePlayManager::IsAutoPlay() const {
    return ReadSwitch(isAutoPlay, autoPlayKey);
}

void BaseGamePlayManager::SetIsAutoPlay(bool value) {
    WriteSwitch(isAutoPlay, autoPlayKey, value);
}

bool BaseGamePlayManager::IsSpeedMultiply() const {
    return ReadSwitch(isSpeedMultiply, speedMultiplyKey);
}

void BaseGamePlayManager::SetIsSpeedMultiply(bool value) {
    WriteSwitch(isSpeedMultiply, speedMultiplyKey, value);
}

int BaseGamePlayManager::SpeedMultiplier() {
    return GameManager::IsBoosted(Boost::Speed) ? 3 : 2;
}

// Expects a character with a bodyEffectContainer, since that is the object the text follows; the
// view itself is created under combatTextContainer.
CombatTextView* BaseGamePlayManager::SpawnCombatText(const Template<CombatTextView>& original, int amount,
                                                     const BaseCharacterEntity& character) {
    if (!original)
        return nullptr;
    CombatTextView& text = original.Create(combatTextContainer.Get());
    // Gives the text a local scale of 1 whatever scale the template has.
    text.Self().SetLocalScale(Vec3(1));
    text.Follow(*character.bodyEffectContainer);
    text.SetAmount(amount);
    return &text;
}

void BaseGamePlayManager::SpawnDamageText(int amount, const BaseCharacterEntity& character) {
    SpawnCombatText(combatDamageTemplate, amount, character);
}

void BaseGamePlayManager::SpawnCriticalText(int amount, const BaseCharacterEntity& character) {
    SpawnCombatText(combatCriticalTemplate, amount, character);
}

void BaseGamePlayManager::SpawnBlockText(int amount, const BaseCharacterEntity& character) {
    SpawnCombatText(combatBlockTemplate, amount, character);
}

void BaseGamePlayManager::SpawnHealText(int amount, const BaseCharacterEntity& character) {
    SpawnCombatText(combatHealTemplate, amount, character);
}

void BaseGamePlayManager::SpawnPoisonText(int amount, const BaseCharacterEntity& character) {
    SpawnCombatText(combatPoisonTemplate, amount, character);
}

void BaseGamePlayManager::SpawnMissText(const BaseCharacterEntity& character) {
    // The 0 only fills the parameter; the word is set after it. Without a template there is no
    // view to set it on, hence the test.
    if (CombatTextView* text = SpawnCombatText(combatMissTemplate, 0, character))
        text->SetWord(LanguageManager::GetText(GameText::COMBAT_MISS));
}

void BaseGamePlayManager::SpawnResistText(const BaseCharacterEntity& character) {
    // A resisted nerf reads as a miss; only its colour tells them apart.
    if (CombatTextView* text = SpawnCombatText(combatResistTemplate, 0, character))
        text->SetWord(LanguageManager::GetText(GameText::COMBAT_MISS));
}

}  // namespace quarn
