/*
 * Draws one achievement and claims its reward. Titles, icon and reward texts come from the
 * definition and are set when the data changes, while progress, button and earned markers come
 * from the player's record and are also refreshed on each frame. A click sends the record's id to
 * the service; a successful answer marks that record as earned, stores it and has the page rebuild
 * its list.
 */
#include "screens/achievements/ui_achievement.h"

#include "core/definitions/achievement.h"
#include "core/definitions/base_item.h"
#include "core/text/number_text.h"
#include "engine/content/schema.h"
#include "instance/game_instance.h"
#include "screens/achievements/ui_achievement_manager.h"
#include "screens/cards/optional_widgets.h"

namespace quarn {
namespace {

/// "Star Sprite x2, Ruby Ring x1".
std::string ItemsText(const std::vector<ItemAmount>& items) {
    std::string text;
    // Entries without an item are skipped. The separator depends on the text so far and not on the
    // position, so a skipped first entry leaves no leading comma.
    for (const ItemAmount& entry : items)
        if (entry.item)
            text += (text.empty() ? "" : ", ") + entry.item->title + " x" + N0(entry.amount);
    return text;
}

}  // namespace

void UIAchievement::Describe(Schema<UIAchievement>& schema) {
    schema.Base<UIDataItem<PlayerAchievement>>();
    schema.Field("textTitle", &UIAchievement::textTitle);
    schema.Field("textDescription", &UIAchievement::textDescription);
    schema.Field("textProgress", &UIAchievement::textProgress);
    schema.Field("textRewardSoftCurrency", &UIAchievement::textRewardSoftCurrency);
    schema.Field("textRewardHardCurrency", &UIAchievement::textRewardHardCurrency);
    schema.Field("textRewardPlayerExp", &UIAchievement::textRewardPlayerExp);
    schema.Field("textRewardItems", &UIAchievement::textRewardItems);
    schema.Field("imageIcon", &UIAchievement::imageIcon);
    schema.Field("imageProgressGage", &UIAchievement::imageProgressGage);
    schema.Field("buttonEarn", &UIAchievement::buttonEarn);
    schema.Field("unearnedObject", &UIAchievement::unearnedObject);
    schema.Field("earnedObject", &UIAchievement::earnedObject);
    schema.Field("uiAchievementManager", &UIAchievement::uiAchievementManager);
    schema.Action("OnClickEarn", &UIAchievement::OnClickEarn);
}

// A claim changes the record in place, without a call to UpdateData, so progress is read again on
// each frame.
void UIAchievement::OnFrame() {
    UIDataItem::OnFrame();
    ShowProgress();
}

void UIAchievement::UpdateData() {
    SetupInfo(data ? data->Achievement() : nullptr);
    ShowProgress();
}

void UIAchievement::SetupInfo(const Achievement* achievement) {
    SetText(textTitle, achievement ? achievement->title : "");
    SetText(textDescription, achievement ? achievement->description : "");
    SetSprite(imageIcon, achievement ? achievement->icon : Sprite{});
    SetText(textRewardSoftCurrency, achievement ? N0(achievement->rewardSoftCurrency) : "");
    SetText(textRewardHardCurrency, achievement ? N0(achievement->rewardHardCurrency) : "");
    SetText(textRewardPlayerExp, achievement ? N0(achievement->rewardPlayerExp) : "");
    SetText(textRewardItems, achievement ? ItemsText(achievement->rewardItems) : "");
}

void UIAchievement::ShowProgress() {
    const Achievement* achievement = data ? data->Achievement() : nullptr;
    if (!achievement)
        return;
    const int target = achievement->targetAmount;
    SetText(textProgress, N0(data->progress) + "/" + N0(target));
    // A target of 0 counts as reached and must not be divided by. The casts keep the fraction: 3
    // of 4 fills 0.75, where whole numbers would give 0.
    SetFill(imageProgressGage, target > 0 ? static_cast<float>(data->progress) / static_cast<float>(target) : 1);
    // With a target of 4, the button is off at 3, on at 4, and off again once the reward is
    // earned.
    SetInteractable(buttonEarn, data->progress >= target && !data->earned);
    SetActive(unearnedObject, !data->earned);
    SetActive(earnedObject, data->earned);
}

void UIAchievement::OnClickEarn() {
    if (IsEmpty())
        return;
    // Captures the record and the page, not the card, which may be gone or show another
    // achievement when the answer comes.
    const auto onSuccess = [record = data, page = uiAchievementManager](const EarnAchievementResult& result) {
        OnClickEarnSuccess(result, record, page.Get());
    };
    GameInstance::GameService().EarnAchievementReward(data->dataId, onSuccess, OnClickEarnFail);
}

void UIAchievement::OnClickEarnSuccess(const EarnAchievementResult& result, const Record& record,
                                       UIAchievementManager* page) {
    GameInstance::OnGameServiceEarnAchievementResult(result);
    // A record that the page made up has no player yet, and would be cached under the wrong id.
    record->playerId = CurrentPlayerId();
    record->earned = true;
    // Must come before ReloadList, which looks the records up again to sort them and would
    // otherwise still find this one unclaimed.
    PlayerAchievement::SetData(record);
    if (page) {
        page->ReloadList();
        page->eventEarn.Raise();
    }
}

void UIAchievement::OnClickEarnFail(const std::string& error) {
    GameInstance::ReportError(error);
}

void UIAchievementList::Describe(Schema<UIAchievementList>& schema) {
    schema.Base<KeyedCardList>();
}

}  // namespace quarn
