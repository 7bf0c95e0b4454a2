// Keeps the stamina cards of the side dungeons on the current player's pools.
#pragma once

#include "core/ui_library/ui_base.h"

namespace quarn {

class UIStamina;

class UIGoldDungeonStamina : public UIBase {
public:
    Ref<UIStamina> uiGoldStageStamina;
    Ref<UIStamina> uiItemStageStamina;
    std::vector<Ref<UIStamina>> uiHeroStageStamina;
    Ref<UIStamina> uiExpStageStamina;
    Ref<UIStamina> uiDragonStageStamina;
    Ref<UIStamina> uiBossStageStamina;

    static void Describe(Schema<UIGoldDungeonStamina>& schema);

    /// Every frame, because a service result replaces the cached record.
    void OnFrame() override;
};

}  // namespace quarn
