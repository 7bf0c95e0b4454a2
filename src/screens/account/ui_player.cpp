/*
 * Shows a player on a card and sends friend actions about them. UpdateData fills the widgets and
 * connects the buttons, and Send makes the service call and raises the success or fail event of
 * that action. The names in Describe, the handlers in UpdateData and the calls in Send are
 * parallel tables indexed like friendActions, so their order must change together.
 */
#include "screens/account/ui_player.h"

#include "core/definitions/game_database.h"
#include "core/records/player_item.h"
#include "core/text/number_text.h"
#include "engine/content/schema.h"
#include "instance/game_instance.h"
#include "screens/account/ui_arena_rank.h"
#include "screens/account/ui_player_list.h"
#include "screens/cards/optional_widgets.h"
#include "screens/cards/ui_item.h"
#include "screens/cards/ui_level.h"

namespace quarn {
namespace {

/// Null when the player has none, or one that this version of the game does not know.
std::shared_ptr<PlayerItem> MainCharacterOf(const Player& player) {
    if (!Database().Items().Find(player.mainCharacter))
        return nullptr;
    // Built just for display from the two values the player record carries, and not added to the
    // item cache.
    auto character = std::make_shared<PlayerItem>();
    character->dataId = player.mainCharacter;
    character->exp = player.mainCharacterExp;
    return character;
}

}  // namespace

void UIPlayer::Describe(Schema<UIPlayer>& schema) {
    schema.Base<PlayerCardView>();
    schema.Field("textProfileName", &UIPlayer::textProfileName);
    schema.Field("uiLevel", &UIPlayer::uiLevel);
    schema.Field("uiMainCharacter", &UIPlayer::uiMainCharacter);
    schema.Field("textArenaScore", &UIPlayer::textArenaScore);
    schema.Field("uiArenaRank", &UIPlayer::uiArenaRank);
    // The position is the index into friendActions. Index 0 gives buttonFriendRequest,
    // eventFriendRequestSuccess and eventFriendRequestFail.
    const std::array<std::string, FriendActionCount> names = {"Request", "Accept", "Decline", "Delete"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = "Friend" + names[i];
        // Returns a reference so that the schema reaches the member itself and not a copy. The
        // index is captured by value because the loop variable is gone later.
        schema.Field(
            "button" + name, [i](UIPlayer & self) -> auto& { return self.friendActions[i].button; });
        schema.Field(
            "event" + name + "Success", [i](UIPlayer & self) -> auto& { return self.friendActions[i].eventSuccess; });
        schema.Field(
            "event" + name + "Fail", [i](UIPlayer & self) -> auto& { return self.friendActions[i].eventFail; });
    }
}

void UIPlayer::UpdateData() {
    SetupInfo(data.get());

    constexpr std::array handlers = {&UIPlayer::OnClickFriendRequest, &UIPlayer::OnClickFriendAccept,
                                     &UIPlayer::OnClickFriendDecline, &UIPlayer::OnClickFriendDelete};
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        if (const auto& button = friendActions[i].button) {
            button->onClick.Add(this, handlers[i]);
            // An empty card hides its buttons, as there is nobody to act on; Send checks the same
            // condition.
            button->Self().SetActive(!IsEmpty());
        }
    }
}

// Null shows a default player, so the values of the one shown before are replaced instead of left
// standing.
void UIPlayer::SetupInfo(const Player* shown) {
    const Player blank;
    const Player& player = shown ? *shown : blank;

    SetText(textProfileName, player.profileName);
    if (uiLevel)
        uiLevel->ShowLevelOf(player);
    if (uiMainCharacter)
        uiMainCharacter->data = MainCharacterOf(player);
    SetText(textArenaScore, N0(player.arenaScore));
    SetCardData(uiArenaRank, player.ArenaRank());
}

void UIPlayer::Send(FriendAction action) {
    if (IsEmpty())
        return;

    // Keeps its own copy of the id, because the card may show another player when the answer
    // comes, and the entry to remove is the one acted on.
    const auto onSuccess = [this, action, id = data->id](const GameServiceResult&) {
        // A request leaves the player in the list, while accepting, declining or deleting takes
        // the entry out.
        if (action != Request && uiPlayerList)
            uiPlayerList->RemoveListItem(id);
        friendActions[action].eventSuccess.Raise();
    };
    // The card may be gone by the time of the answer, and the player must still hear of a failure.
    const auto onError = [card = Ref<UIPlayer>(this), action](const std::string& error) {
        GameInstance::ReportError(error);
        if (card)
            card->friendActions[action].eventFail.Raise();
    };

    // Picked by the value of the action, so Request must stay the index of FriendRequest, and so
    // on for the others.
    constexpr std::array calls = {&BaseGameService::FriendRequest, &BaseGameService::FriendAccept,
                                  &BaseGameService::FriendDecline, &BaseGameService::FriendDelete};
    (GameInstance::GameService().*calls[action])(data->id, TiedTo(this, onSuccess), onError);
}

}  // namespace quarn
