// A list of player cards, and its four kinds that fill themselves from the service.
#pragma once

#include "core/ui_library/ui_data_item_list.h"
#include "screens/account/ui_player.h"
#include "service/base_game_service.h"

namespace quarn {

class UIPlayerList : public UIDataItemList<UIPlayer, Player> {
public:
    using UIDataItemList::SetListItem;

    static void Describe(Schema<UIPlayerList>& schema);

    /// Replaces all cards.
    void SetListItems(const std::vector<std::shared_ptr<Player>>& players,
                      const std::function<void(UIPlayer*)>& onSetListItem = {});
    /// None for a player without an id.
    UIPlayer* SetListItem(const std::shared_ptr<Player>& player);
};

/// Asks for its players whenever it is enabled. When that fails it keeps the cards it has.
class UIFetchedPlayerList : public UIPlayerList {
public:
    static void Describe(Schema<UIFetchedPlayerList>& schema);

    void OnEnable() override { RefreshList(); }
    void RefreshList();

protected:
    using Fetch = void (BaseGameService::*)(BaseGameService::OnSuccess<FriendListResult>, BaseGameService::OnError);

    explicit UIFetchedPlayerList(Fetch fetch) : fetch(fetch) {}

private:
    Fetch fetch;
};

class UIFriendList : public UIFetchedPlayerList {
public:
    UIFriendList() : UIFetchedPlayerList(&BaseGameService::GetFriendList) {}

    static void Describe(Schema<UIFriendList>& schema);
};

class UIFriendRequestList : public UIFetchedPlayerList {
public:
    UIFriendRequestList() : UIFetchedPlayerList(&BaseGameService::GetFriendRequestList) {}

    static void Describe(Schema<UIFriendRequestList>& schema);
};

class UIHelperList : public UIFetchedPlayerList {
public:
    UIHelperList() : UIFetchedPlayerList(&BaseGameService::GetHelperList) {}

    static void Describe(Schema<UIHelperList>& schema);
};

class UIArenaOpponentList : public UIFetchedPlayerList {
public:
    UIArenaOpponentList() : UIFetchedPlayerList(&BaseGameService::GetArenaOpponentList) {}

    static void Describe(Schema<UIArenaOpponentList>& schema);
};

}  // namespace quarn
