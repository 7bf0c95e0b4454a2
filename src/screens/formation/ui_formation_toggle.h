// One tab of the formation editor. Its object also carries the `Toggle`.
#pragma once

#include "engine/scene/component.h"

namespace quarn {

class Image;
class Text;
class Toggle;
struct Formation;

class UIFormationToggle : public Component {
public:
    Ref<Text> textTitle;
    Ref<Image> imageIcon;
    const Formation* formation = nullptr;

    static void Describe(Schema<UIFormationToggle>& schema);

    void OnFrame() override;

    Toggle& TempToggle() const;
    bool IsOn() const;
    void SetIsOn(bool value);
};

}  // namespace quarn
