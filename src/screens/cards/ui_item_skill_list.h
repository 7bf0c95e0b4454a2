// Keeps a list of skill cards on the character that an item card shows.
#pragma once

#include "engine/scene/component.h"

namespace quarn {

class UIItem;
class UISkillList;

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
