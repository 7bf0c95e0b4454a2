// Keeps the label on its object, or the choices of its drop-down, in the current language.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quarn {

class UILanguageText : public Component {
public:
    std::string dataKey;
    /// Shown when the text table lacks the key.
    std::string defaultText;
    /// For a drop-down; an entry that is no key stands as it is.
    std::vector<std::string> optionKeys;

    static void Describe(Schema<UILanguageText>& schema);

    void OnEnable() override { Refresh(); }
    void OnFrame() override { Refresh(); }

private:
    void Refresh();

    /// The language that was last applied.
    std::string languageKey;
};

}  // namespace quarn
