/*
 * Turns lists of players into cards and ties each card back to the list that holds it. A fetched
 * list keeps a pointer to one service call; RefreshList makes that call and passes the answer to
 * SetListItems, which clears the old cards and sends each player through SetListItem. The concrete
 * lists differ only in the call that their constructors choose.
 */
#include "screens/account/ui_player_list.h"

#include "engine/content/schema.h"
#include "instance/game_instance.h"

namespace quarn {

void UIPlayerList::Describe(Schema<UIPlayerList>& schema) {
    schema.Base<UIDataItemList<UIPlayer, Player>>();
}

void UIPlayerList::SetListItems(const std::vector<std::shared_ptr<Player>>& players,
                                const std::function<void(UIPlayer*)>& onSetListItem) {
    ClearListItems();
    for (const auto& player : players)
        if (UIPlayer* card = SetListItem(player); card && onSetListItem)
            onSetListItem(card);
}

// A null player gives no card. The card has its list and its data before it is returned, so the
// callback of SetListItems can rely on both.
UIPlayer* UIPlayerList::SetListItem(const std::shared_ptr<Player>& player) {
    UIPlayer* card = player ? SetListItem(player->id) : nullptr;
    if (card) {
        card->uiPlayerList = this;
        card->SetData(player);
    }
    return card;
}

void UIFetchedPlayerList::Describe(Schema<UIFetchedPlayerList>& schema) {
    schema.Base<UIPlayerList>();
    schema.Action("RefreshList", &UIFetchedPlayerList::RefreshList);
}

void UIFetchedPlayerList::RefreshList() {
    const auto onSuccess = [this](const FriendListResult& result) { SetListItems(result.list); };
    (GameInstance::GameService().*fetch)(TiedTo(this, onSuccess), GameInstance::ReportError);
}

void UIFriendList::Describe(Schema<UIFriendList>& schema) {
    schema.Base<UIFetchedPlayerList>();
}

void UIFriendRequestList::Describe(Schema<UIFriendRequestList>& schema) {
    schema.Base<UIFetchedPlayerList>();
}

void UIHelperList::Describe(Schema<UIHelperList>& schema) {
    schema.Base<UIFetchedPlayerList>();
}

void UIArenaOpponentList::Describe(Schema<UIArenaOpponentList>& schema) {
    schema.Base<UIFetchedPlayerList>();
}

}  // namespace quarn
