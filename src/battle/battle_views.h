// What the battle asks of the widgets that it makes or fills. The screens layer supplies them.
#pragma once

#include <string_view>

#include "core/ui_library/ui_data_item.h"

namespace quarn {

class BaseCharacterEntity;
struct Player;

/// A number or a word that floats over a combatant and removes itself.
class CombatTextView : public Component {
public:
    static void Describe(Schema<CombatTextView>& schema);

    virtual void Follow(Object& anchor) = 0;
    virtual void SetAmount(int value) = 0;
    virtual void SetWord(std::string_view word) = 0;
};

/// The card over a combatant's head.
class CharacterStatsView : public UIBase {
public:
    Ref<BaseCharacterEntity> character;

    static void Describe(Schema<CharacterStatsView>& schema);
};

/// A player's card, from which that player can be asked to be a friend.
class PlayerCardView : public UIDataItem<Player> {
public:
    static void Describe(Schema<PlayerCardView>& schema);

    virtual Event<>& EventFriendRequestSuccess() = 0;
};

}  // namespace quarn
