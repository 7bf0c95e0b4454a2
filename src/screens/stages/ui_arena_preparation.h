// The last screen before a duel: the party, the cost and the opponents.
#pragma once

#include "core/ui_library/ui_base.h"
#include "engine/scene/template.h"

namespace quarn {

class UIArenaOpponentList;
class UIFormation;
class UIItem;
class UIStamina;
struct Player;

class BaseUIArenaPreparation : public UIBase {
public:
    Ref<UIFormation> uiCurrentFormation;
    Template<UIItem> uiFormationSlotTemplate;
    Ref<UIStamina> uiRequireStamina;
    Ref<UIArenaOpponentList> uiArenaOpponentList;
    Event<> onNoOpponentSelected;

    static void Describe(Schema<BaseUIArenaPreparation>& schema);

    void Show() override;

    /// Null when none is chosen.
    std::shared_ptr<Player> GetOpponent() const;
    void OnClickStartDuel();
};

class UIArenaPreparation : public BaseUIArenaPreparation {
public:
    static void Describe(Schema<UIArenaPreparation>& schema);
};

}  // namespace quarn
