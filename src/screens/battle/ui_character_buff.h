// One buff on a combatant's card: its icon and the turns that it has left.
#pragma once

#include <memory>

#include "core/ui_library/ui_base.h"

namespace quarn {

class BaseCharacterBuff;
class Image;
class Text;

class UICharacterBuff : public UIBase {
public:
    Ref<Text> textRemainsTurns;
    /// Fills as the buff runs out.
    Ref<Image> imageRemainsTurnsGage;
    Ref<Image> imageIcon;
    std::shared_ptr<const BaseCharacterBuff> buff;

    static void Describe(Schema<UICharacterBuff>& schema);

    void OnFrame() override;

private:
    float shownRemains = -1;
};

}  // namespace quarn
