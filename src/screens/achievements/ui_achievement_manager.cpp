/*
 * Lists the achievements of the database in groups by standing and shows the selected one in a
 * detail card. Show asks the service for the player's records, merges the answer and then calls
 * ReloadList, which reads those records back; a successful claim on a card leads to ReloadList
 * too.
 */
#include "screens/achievements/ui_achievement_manager.h"

#include "core/definitions/game_database.h"
#include "engine/content/schema.h"
#include "instance/game_instance.h"
#include "screens/achievements/ui_achievement.h"

namespace quarn {
namespace {

enum class Standing { Claimable, InProgress, Earned };

// Never null. The stand-alone record made for an unknown id carries just that id and is not
// stored, so a later lookup still finds nothing.
UIAchievement::Record RecordOf(const std::string& dataId) {
    auto record = PlayerAchievement::TryGetData(dataId);
    if (!record) {
        record = std::make_shared<PlayerAchievement>();
        record->dataId = dataId;
    }
    return record;
}

// Earned is tested first, because a claimed achievement still has its full progress. With a target
// of 10, an unclaimed record is Claimable at 10 and InProgress at 9; no record at all counts as
// InProgress.
Standing StandingOf(const Achievement& achievement) {
    const auto record = PlayerAchievement::TryGetData(achievement.Id());
    if (record && record->earned)
        return Standing::Earned;
    return record && record->progress >= achievement.targetAmount ? Standing::Claimable : Standing::InProgress;
}

}  // namespace

void UIAchievementManager::Describe(Schema<UIAchievementManager>& schema) {
    schema.Base<UIBase>();
    schema.Field("uiSelectedInfo", &UIAchievementManager::uiSelectedInfo);
    schema.Field("uiAchievementList", &UIAchievementManager::uiAchievementList);
    schema.Field("eventEarn", &UIAchievementManager::eventEarn);
}

void UIAchievementManager::Show() {
    UIBase::Show();
    GameInstance::GameService().GetAchievementList(TiedTo(this, [this](const AchievementListResult& result) {
        GameInstance::OnGameServiceAchievementListResult(result);
        ReloadList();
    }));
}

void UIAchievementManager::Hide() {
    UIBase::Hide();
    if (uiAchievementList)
        uiAchievementList->ClearListItems();
}

void UIAchievementManager::ReloadList() {
    if (!uiAchievementList)
        return;
    uiAchievementList->selectable = true;
    uiAchievementList->multipleSelection = false;
    uiAchievementList->eventSelect.Add(this, &UIAchievementManager::SelectItem);
    uiAchievementList->eventDeselect.Add(this, &UIAchievementManager::DeselectItem);

    std::vector<UIAchievement::Record> records;
    // One pass for each standing puts the groups in this order and keeps the database order within
    // them. Going by the database also lists achievements that the player has no record of.
    for (const Standing standing : {Standing::Claimable, Standing::InProgress, Standing::Earned})
        for (const Achievement* achievement : Database().achievements)
            if (achievement && StandingOf(*achievement) == standing)
                records.push_back(RecordOf(achievement->Id()));
    uiAchievementList->SetListItems(records, [this](UIAchievement& ui) { ui.uiAchievementManager = this; });

    // Each answer brings new records, and the old one would go on offering a reward that has been claimed.
    if (uiSelectedInfo && !uiSelectedInfo->IsEmpty())
        uiSelectedInfo->SetData(RecordOf(uiSelectedInfo->data->dataId));
}

void UIAchievementManager::SelectItem(UIDataItemBase* ui) {
    if (uiSelectedInfo)
        uiSelectedInfo->SetData(static_cast<UIAchievement*>(ui)->data);
}

}  // namespace quarn
