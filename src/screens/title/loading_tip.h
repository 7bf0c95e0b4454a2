// Shows a tip chosen at random each time it appears.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quarn {

class Text;

class LoadingTip : public Component {
public:
    static void Describe(Schema<LoadingTip>& schema);

    /// Texts, or keys of the language table.
    std::vector<std::string> tipStr;
    Ref<Text> tipText;

    void OnEnable() override;
};

}  // namespace quarn
