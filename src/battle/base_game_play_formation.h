// A row of slots in which characters stand: one side of the battlefield, or the party on the home screen.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/records/player_battle.h"
#include "engine/scene/object.h"

namespace quarn {

class BaseCharacterEntity;
class BaseGamePlayManager;
struct PlayerItem;

class BaseGamePlayFormation : public Component {
public:
    /// The slots, by position.
    std::vector<Ref<Object>> containers;
    /// Without it no helper is placed. The helper's position is one past the last slot.
    Ref<Object> helperContainer;

    static void Describe(Schema<BaseGamePlayFormation>& schema);

    /// Empty outside the battle scene.
    static Ref<BaseGamePlayManager> Manager();

    const std::map<int, Ref<BaseCharacterEntity>>& Characters() const { return characters; }

    /// The current player's selected formation of that kind, and the battle's helper.
    virtual void SetFormationCharacters(EBattleType battleType);
    /// Each item goes to the slot of its index; an empty entry leaves its slot empty.
    virtual void SetCharacters(const std::vector<std::shared_ptr<PlayerItem>>& items);
    /// Null, and no change, when there is no such slot or the item has no model.
    virtual BaseCharacterEntity* SetCharacter(int position, std::shared_ptr<PlayerItem> item);
    virtual BaseCharacterEntity* SetHelperCharacter(std::shared_ptr<PlayerItem> item);
    virtual void ClearCharacters();

private:
    BaseCharacterEntity* Place(int position, Object& slot, std::shared_ptr<PlayerItem> item);

    std::map<int, Ref<BaseCharacterEntity>> characters;
};

}  // namespace quarn
