// The card of an achievement, with its progress and the button that claims it, and the list of such cards.
#pragma once

#include "core/records/player_progress.h"
#include "screens/cards/keyed_card_list.h"

namespace quarn {

class Button;
class Image;
class Text;
class UIAchievementManager;
struct EarnAchievementResult;

class UIAchievement : public UIDataItem<PlayerAchievement> {
public:
    Ref<Text> textTitle, textDescription, textProgress;
    /// What a claim pays.
    Ref<Text> textRewardSoftCurrency, textRewardHardCurrency, textRewardPlayerExp, textRewardItems;
    Ref<Image> imageIcon, imageProgressGage;
    Ref<Button> buttonEarn;
    /// Active before the claim, and after it.
    Ref<Object> unearnedObject, earnedObject;
    /// The page to rebuild after a claim.
    Ref<UIAchievementManager> uiAchievementManager;

    static void Describe(Schema<UIAchievement>& schema);

    void OnFrame() override;
    void UpdateData() override;
    void Clear() override { SetupInfo(nullptr); }
    bool IsEmpty() const override { return !data || data->dataId.empty(); }

    void OnClickEarn();
    /// Static, because the reward has to be merged even when the page has been left and the card has gone.
    static void OnClickEarnSuccess(const EarnAchievementResult& result, const Record& record,
                                   UIAchievementManager* page);
    static void OnClickEarnFail(const std::string& error);

private:
    void SetupInfo(const Achievement* achievement);
    void ShowProgress();
};

class UIAchievementList : public KeyedCardList<UIAchievement, PlayerAchievement> {
public:
    static void Describe(Schema<UIAchievementList>& schema);

    /// Whether a selected record has this id.
    bool ContainsItemWithDataId(const std::string& dataId) { return std::ranges::count(GetSelectedIdList(), dataId); }
};

}  // namespace quarn
