// The card of a skill, a list of them, and the link that keeps such a list on an item card's character.
#pragma once

#include <functional>

#include "battle/definitions/skill.h"
#include "core/ui_library/ui_data_item_list.h"

namespace quarn {

class Image;
class Text;
class UIItem;

class UISkill : public UIDataItem<const Skill> {
public:
    Ref<Text> textTitle;
    Ref<Text> textDescription;
    Ref<Image> imageIcon;

    static void Describe(Schema<UISkill>& schema);

    void SetupInfo(const Skill* skill);
    void UpdateData() override { SetupInfo(data); }
    void Clear() override { SetupInfo(nullptr); }
    bool IsEmpty() const override { return !data || data->Id().empty(); }

    void ShowDataOnMessageDialog();
};

class UISkillList : public UIDataItemList<UISkill, const Skill> {
public:
    static void Describe(Schema<UISkillList>& schema);

    void SetListItems(const std::vector<const BaseSkill*>& skills,
                      const std::function<void(UISkill&)>& onSetListItem = {});
    using UIDataItemList::SetListItem;
    /// No skill gets no card.
    UISkill* SetListItem(const Skill* skill);
};

class UIItemSkillList : public Component {
public:
    Ref<UIItem> uiItem;
    Ref<UISkillList> uiSkillList;

    static void Describe(Schema<UIItemSkillList>& schema);

    void OnCreate() override;
    void OnStart() override;

    void OnItemDataUpdate();
};

}  // namespace quarn
