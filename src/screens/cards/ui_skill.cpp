/*
 * Draws a skill's title, description and icon on a card, and fills a list of such cards from
 * skills of mixed kinds. The work sits in templates over the skill type, which are instantiated
 * here for Skill. UISkill and UISkillList are the concrete classes and add no fields of their own.
 */
#include "screens/cards/ui_skill.h"

#include "engine/content/schema.h"
#include "instance/game_instance.h"
#include "screens/cards/optional_widgets.h"

namespace quarn {

template <class TSkill>
void BaseUISkill<TSkill>::Describe(Schema<BaseUISkill>& schema) {
    schema.template Base<UIDataItem<const TSkill>>();
    schema.Field("textTitle", &BaseUISkill::textTitle);
    schema.Field("textDescription", &BaseUISkill::textDescription);
    schema.Field("imageIcon", &BaseUISkill::imageIcon);
    schema.Action("ShowDataOnMessageDialog", &BaseUISkill::ShowDataOnMessageDialog);
}

// Null blanks the texts and the icon, so a card that is used again keeps nothing of its former
// skill.
template <class TSkill>
void BaseUISkill<TSkill>::SetupInfo(const TSkill* skill) {
    SetText(textTitle, skill ? skill->title : "");
    SetText(textDescription, skill ? skill->description : "");
    SetSprite(imageIcon, skill ? skill->icon : Sprite{});
}

// Does nothing on a card without a skill, so a button can be bound to it at any time.
template <class TSkill>
void BaseUISkill<TSkill>::ShowDataOnMessageDialog() {
    if (const TSkill* skill = this->data)
        GameInstance::Singleton()->ShowMessageDialog(skill->title, skill->description);
}

template <class TUI, class TSkill>
void BaseUISkillList<TUI, TSkill>::Describe(Schema<BaseUISkillList>& schema) {
    schema.template Base<KeyedCardList<TUI, const TSkill>>();
}

template <class TUI, class TSkill>
void BaseUISkillList<TUI, TSkill>::SetListItems(const std::vector<const BaseSkill*>& skills,
                                                const std::function<void(TUI&)>& onSetListItem) {
    std::vector<const TSkill*> ownKind;
    // The cast gives null for a skill of another kind. The null is still pushed, so `ownKind` is
    // as long as `skills` and keeps its order.
    for (const BaseSkill* skill : skills)
        ownKind.push_back(dynamic_cast<const TSkill*>(skill));
    KeyedCardList<TUI, const TSkill>::SetListItems(ownKind, onSetListItem);
}

// The template bodies are in this source file, so other files can link only against what is
// instantiated here. Another skill type needs its own pair of lines, placed after the definitions
// above.
template class BaseUISkill<Skill>;
template class BaseUISkillList<UISkill, Skill>;

void UISkill::Describe(Schema<UISkill>& schema) {
    schema.Base<BaseUISkill>();
}

void UISkillList::Describe(Schema<UISkillList>& schema) {
    schema.Base<BaseUISkillList>();
}

}  // namespace quarn
