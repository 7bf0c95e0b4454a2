// Runs the turn-based battle inside its scene: the opening, the waves, the turn order and the player's taps.
#pragma once

#include "battle/base_game_play_manager.h"

namespace quarn {

class Camera;
class CharacterEntity;
class CharacterStatsView;
class EnvironmentManager;
class GamePlayFormation;
class Stage;

class GamePlayManager : public BaseGamePlayManager {
public:
    /// The main camera unless it is set.
    Ref<Camera> inputCamera;
    Ref<GamePlayFormation> playerFormation;
    Ref<GamePlayFormation> foeFormation;
    Ref<EnvironmentManager> environmentManager;
    Ref<Object> mapCenter;
    /// How far behind its slot a combatant starts its walk-in.
    float spawnOffset = 5;
    float formationMoveSpeed = 5;
    float doActionMoveSpeed = 8;
    float actionDoneMoveSpeed = 10;
    float beforeMoveToNextWaveDelay = 2;
    /// The length of the march to a wave, and of the pause before a duel.
    float moveToNextWaveDelay = 1;
    Ref<Object> uiCharacterStatsContainer;
    Template<CharacterStatsView> uiCharacterStatsTemplate;
    /// The action bar.
    Ref<UIBase> uiCharacterActionManager;

    static void Describe(Schema<GamePlayManager>& schema);

    /// Null outside the battle scene.
    static GamePlayManager* Current();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Whose turn it is; null before the first turn, between waves and once a side has fallen.
    CharacterEntity* ActiveCharacter() const;
    /// The battle stands still until the player taps a target.
    bool IsAwaitingTarget() const;
    /// 0 until the first wave has come.
    int CurrentWave() const { return currentWave; }
    int MaxWave() const;
    static const Stage* CastedStage();
    Vec3 MapCenterPosition() const;

    // The living, by position.
    std::vector<CharacterEntity*> GetAllies(const CharacterEntity& character) const;
    std::vector<CharacterEntity*> GetFoes(const CharacterEntity& character) const;

    /// Marks whom the player may tap for the character's chosen action.
    void ShowTargetScopesOrDoAction(CharacterEntity& character);
    /// Ignored unless it is that character's turn.
    void NotifyEndAction(const CharacterEntity& character);
    int CountDeadCharacters() const override;

protected:
    void OnRevive() override;

private:
    void SetupEnvironment();
    Routine StartGame();
    Routine MoveToNextWave();
    Routine MarchToWave();
    void NextWave();
    void GoOn();
    void NewTurn();
    CharacterEntity* AdvanceTurnCounters();
    void ClearMarks();
    void FollowAutoPlaySwitch();
    void ActOnTappedCharacter();

    Ref<CharacterEntity> activeCharacter;
    int currentWave = 0;
    bool isAutoPlayDirty = false;
};

}  // namespace quarn
