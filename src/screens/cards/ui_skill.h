// The card of a skill, and a list of them.
#pragma once

#include "battle/definitions/skill.h"
#include "screens/cards/keyed_card_list.h"

namespace quarn {

class Image;
class Text;

// The record type is const, so a card can read a skill definition but not change it.
template <class TSkill>
class BaseUISkill : public UIDataItem<const TSkill> {
public:
    Ref<Text> textTitle;
    Ref<Text> textDescription;
    Ref<Image> imageIcon;

    static void Describe(Schema<BaseUISkill>& schema);

    // Shared by UpdateData and Clear. The skill comes as an argument so that Clear can draw
    // nothing while `data` is still set.
    void SetupInfo(const TSkill* skill);
    void UpdateData() override { SetupInfo(this->data); }
    void Clear() override { SetupInfo(nullptr); }
    // A skill with an empty id counts as empty too, not just a missing one.
    bool IsEmpty() const override { return !this->data || this->data->Id().empty(); }

    void ShowDataOnMessageDialog();
};

// Takes the general BaseSkill list that definitions carry and narrows it to `TSkill`, so callers
// need not sort the skills first.
template <class TUI, class TSkill>
class BaseUISkillList : public KeyedCardList<TUI, const TSkill> {
public:
    static void Describe(Schema<BaseUISkillList>& schema);

    /// A skill that is not a `TSkill` gets no card.
    void SetListItems(const std::vector<const BaseSkill*>& skills, const std::function<void(TUI&)>& onSetListItem = {});
};

class UISkill : public BaseUISkill<Skill> {
public:
    static void Describe(Schema<UISkill>& schema);
};

class UISkillList : public BaseUISkillList<UISkill, Skill> {
public:
    static void Describe(Schema<UISkillList>& schema);
};

}  // namespace quarn
