/*
 * Opens the areas of the stage map and switches between their stages. Every frame a group checks
 * its unlocking stage and sets its two lists of objects to match, so an area opens without being
 * notified. At start the manager gives each listed group a link to itself, which ShowStages uses
 * to hide the others.
 */
#include "screens/stages/ui_stage_group.h"

#include "core/definitions/base_stage.h"
#include "core/records/player_progress.h"
#include "engine/content/schema.h"

namespace quarn {

void UIStageGroup::Describe(Schema<UIStageGroup>& schema) {
    schema.Field("unlockByStage", &UIStageGroup::unlockByStage);
    schema.Field("lockObjects", &UIStageGroup::lockObjects);
    schema.Field("unlockObjects", &UIStageGroup::unlockObjects);
    schema.Field("stageContainer", &UIStageGroup::stageContainer).Required();
    schema.Action("ShowStages", &UIStageGroup::ShowStages);
    schema.Action("HideStages", &UIStageGroup::HideStages);
}

void UIStageGroup::OnFrame() {
    const bool isUnlocked = !unlockByStage || PlayerClearStage::IsUnlock(*unlockByStage);
    for (const Ref<Object>& object : lockObjects)
        SetActive(object, !isUnlocked);
    for (const Ref<Object>& object : unlockObjects)
        SetActive(object, isUnlocked);
}

void UIStageGroup::ShowStages() {
    // Hiding comes first because the manager hides this group as well; in the reverse order its
    // own container would end up hidden. A group without a manager simply shows its stages and
    // leaves other groups as they are.
    if (stageGroupManager)
        stageGroupManager->HideAllStages();
    SetActive(stageContainer, true);
}

void UIStageGroup::HideStages() {
    SetActive(stageContainer, false);
}

void UIStageGroupManager::Describe(Schema<UIStageGroupManager>& schema) {
    schema.Field("stageGroups", &UIStageGroupManager::stageGroups);
    schema.Action("HideAllStages", &UIStageGroupManager::HideAllStages);
}

void UIStageGroupManager::OnStart() {
    for (const Ref<UIStageGroup>& group : stageGroups)
        group->stageGroupManager = this;
}

void UIStageGroupManager::HideAllStages() {
    for (const Ref<UIStageGroup>& group : stageGroups)
        group->HideStages();
}

}  // namespace quarn
