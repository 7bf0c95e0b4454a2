/*
 * Shows the outcome of a duel. Draw fills the player card, rewards, score change and the won or
 * lost object from one result, and Clear uses it with an empty result. The star rating takes
 * another path: Show hands it to the animator, so the data has to be set before Show for the stars
 * to appear.
 */
#include "screens/battle/ui_arena_result.h"

#include "core/text/number_text.h"
#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "instance/game_instance.h"
#include "screens/account/ui_player.h"
#include "screens/battle/result_widgets.h"

namespace quarn {

void UIArenaResult::Describe(Schema<UIArenaResult>& schema) {
    schema.Base<UIDataItem<FinishDuelResult>>();
    schema.Field("ratingAnimator", &UIArenaResult::ratingAnimator);
    schema.Field("uiPlayer", &UIArenaResult::uiPlayer);
    schema.Field("uiRewardItems", &UIArenaResult::uiRewardItems);
    schema.Field("uiRewardSoftCurrency", &UIArenaResult::uiRewardSoftCurrency);
    schema.Field("uiRewardHardCurrency", &UIArenaResult::uiRewardHardCurrency);
    schema.Field("textUpdateScore", &UIArenaResult::textUpdateScore);
    schema.Field("buttonGoToManageScene", &UIArenaResult::buttonGoToManageScene);
    schema.Field("wonObject", &UIArenaResult::wonObject);
    schema.Field("lostObject", &UIArenaResult::lostObject);
    schema.Action("OnClickGoToManageScene", &UIArenaResult::OnClickGoToManageScene);
}

void UIArenaResult::Show() {
    UIDataItem::Show();
    HookClick(buttonGoToManageScene, this, &UIArenaResult::OnClickGoToManageScene);
    if (ratingAnimator && data)
        ratingAnimator->SetNumber("Rating", data->rating);
}

// Without data the widgets stay as they are; blanking them is left to Clear.
void UIArenaResult::UpdateData() {
    if (data)
        Draw(*data);
}

void UIArenaResult::Draw(const FinishDuelResult& result) {
    SetCardData(uiPlayer, result.player);
    ShowUnselectable(uiRewardItems, result.rewardItems);
    SetCardData(uiRewardSoftCurrency, UICurrency::SoftAmount(result.rewardSoftCurrency));
    SetCardData(uiRewardHardCurrency, UICurrency::HardAmount(result.rewardHardCurrency));
    // Only the plus sign is added here, since a negative number brings its own minus: 12 gives
    // "+12", 0 gives "+0" and -8 gives "-8".
    SetText(textUpdateScore, (result.updateScore >= 0 ? "+" : "") + N0(result.updateScore));
    // A win has at least one star.
    SetActive(wonObject, result.rating > 0);
    // The exact opposite of the test for a win, so one of the two objects is chosen for any
    // rating.
    SetActive(lostObject, result.rating <= 0);
}

void UIArenaResult::OnClickGoToManageScene() {
    GameInstance::Singleton()->LoadManageScene();
}

}  // namespace quarn
