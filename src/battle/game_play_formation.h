// One side of the turn-based battle, with what the battle does to all its combatants at once.
#pragma once

#include <optional>

#include "battle/base_game_play_formation.h"

namespace quarn {

class CharacterEntity;
class GamePlayManager;

class GamePlayFormation : public BaseGamePlayFormation {
public:
    // The battle manager sets these two.
    Ref<GamePlayFormation> foeFormation;
    bool isPlayerFormation = false;
    /// Degrees by which its combatants turn from their foes while they stand, so that the camera sees their faces.
    float stanceTurn = 0;

    static void Describe(Schema<GamePlayFormation>& schema);

    /// Null outside the battle scene.
    static GamePlayManager* CastedManager();

    void OnStart() override { PlaceParty(); }
    /// Fills the player's side, once. The manager calls it too, so that their order in the scene does not matter.
    void PlaceParty();

    // In a battle each new combatant also gets its card.
    BaseCharacterEntity* SetCharacter(int position, std::shared_ptr<PlayerItem> item) override;
    BaseCharacterEntity* SetHelperCharacter(std::shared_ptr<PlayerItem> item) override;

    /// By position, so the helper comes last.
    std::vector<CharacterEntity*> Combatants() const;
    std::vector<CharacterEntity*> Living() const;
    bool IsAnyCharacterAlive() const { return !Living().empty(); }
    int CountDeadCharacters() const;

    void Revive();
    void SetActiveDeadCharacters(bool isActive);
    void SetCharactersSelectable(bool selectable);

    /// The walk-in. With `stillForceMoving` they go on running on the spot when they arrive.
    RoutineHandle MoveCharactersToFormation(bool stillForceMoving);
    RoutineHandle ForceCharactersPlayMoving(float duration);
    /// Nothing without an opposite side.
    std::optional<Quat> TryGetHeadingToFoeRotation() const;

private:
    static CharacterEntity* WithStatsCard(BaseCharacterEntity* placed);
    Routine MoveCharactersToFormationRoutine(bool stillForceMoving);
    Routine ForceCharactersPlayMovingRoutine(float duration);
    void SetForcePlayMoving(bool value);

    bool isPartyPlaced = false;
};

}  // namespace quarn
