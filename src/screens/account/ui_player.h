// The card of a player: name, level, main character, arena standing and the friend buttons.
#pragma once

#include <array>

#include "battle/battle_views.h"
#include "core/records/player.h"

namespace quarn {

class Button;
class Text;
class UIArenaRank;
class UIItem;
class UILevel;
class UIPlayerList;

class UIPlayer : public PlayerCardView {
public:
    enum FriendAction { Request, Accept, Decline, Delete, FriendActionCount };

    /// In content: `buttonFriendAccept`, `eventFriendAcceptSuccess`, `eventFriendAcceptFail`, and so on.
    struct FriendControls {
        Ref<Button> button;
        Event<> eventSuccess;
        Event<> eventFail;
    };

    Ref<Text> textProfileName;
    Ref<UILevel> uiLevel;
    Ref<UIItem> uiMainCharacter;
    Ref<Text> textArenaScore;
    Ref<UIArenaRank> uiArenaRank;
    /// None for a card that stands alone.
    Ref<UIPlayerList> uiPlayerList;
    std::array<FriendControls, FriendActionCount> friendActions;

    static void Describe(Schema<UIPlayer>& schema);

    /// None draws a blank player.
    void SetupInfo(const Player* shown);
    void UpdateData() override;
    void Clear() override { SetupInfo(nullptr); }
    bool IsEmpty() const override { return !data || data->id.empty(); }
    Event<>& EventFriendRequestSuccess() override { return friendActions[Request].eventSuccess; }

    void OnClickFriendRequest() { Send(Request); }
    // When one of these succeeds, the card leaves its list.
    void OnClickFriendAccept() { Send(Accept); }
    void OnClickFriendDecline() { Send(Decline); }
    void OnClickFriendDelete() { Send(Delete); }

private:
    void Send(FriendAction action);
};

}  // namespace quarn
