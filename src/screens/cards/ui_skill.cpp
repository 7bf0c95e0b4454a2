#include "screens/cards/ui_skill.h"

#include "core/definitions/character_item.h"
#include "engine/content/schema.h"
#include "instance/game_instance.h"
#include "screens/cards/optional_widgets.h"
#include "screens/cards/ui_item.h"

namespace quarn {

void UISkill::Describe(Schema<UISkill>& schema) {
    schema.Base<UIDataItem<const Skill>>();
    schema.Field("textTitle", &UISkill::textTitle);
    schema.Field("textDescription", &UISkill::textDescription);
    schema.Field("imageIcon", &UISkill::imageIcon);
    schema.Action("ShowDataOnMessageDialog", &UISkill::ShowDataOnMessageDialog);
}

void UISkill::SetupInfo(const Skill* skill) {
    SetText(textTitle, skill ? skill->title : "");
    SetText(textDescription, skill ? skill->description : "");
    SetSprite(imageIcon, skill ? skill->icon : Sprite{});
}

void UISkill::ShowDataOnMessageDialog() {
    if (data)
        GameInstance::Singleton()->ShowMessageDialog(data->title, data->description);
}

void UISkillList::Describe(Schema<UISkillList>& schema) {
    schema.Base<UIDataItemList<UISkill, const Skill>>();
}

void UISkillList::SetListItems(const std::vector<const BaseSkill*>& skills,
                               const std::function<void(UISkill&)>& onSetListItem) {
    ClearListItems();
    for (const BaseSkill* skill : skills)
        if (UISkill* card = SetListItem(dynamic_cast<const Skill*>(skill)); card && onSetListItem)
            onSetListItem(*card);
}

UISkill* UISkillList::SetListItem(const Skill* skill) {
    UISkill* card = skill ? SetListItem(skill->Id()) : nullptr;
    if (card)
        card->SetData(skill);
    return card;
}

void UIItemSkillList::Describe(Schema<UIItemSkillList>& schema) {
    schema.Field("uiItem", &UIItemSkillList::uiItem);
    schema.Field("uiSkillList", &UIItemSkillList::uiSkillList);
}

void UIItemSkillList::OnCreate() {
    if (!uiItem)
        return;
    uiItem->eventUpdate.Add(this, &UIItemSkillList::OnItemDataUpdate);
    // A card on a page that has never been shown gets its record before this component is created.
    if (uiItem->data)
        OnItemDataUpdate();
}

void UIItemSkillList::OnStart() {
    if (uiSkillList && !uiItem)
        uiSkillList->Hide();
}

void UIItemSkillList::OnItemDataUpdate() {
    if (!uiSkillList)
        return;
    const CharacterItem* character = uiItem->data ? uiItem->data->CharacterData() : nullptr;
    if (!character || character->isMaterial) {
        uiSkillList->Hide();
        return;
    }
    uiSkillList->SetListItems(character->skills);
    uiSkillList->Show();
}

}  // namespace quarn
