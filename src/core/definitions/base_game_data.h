// The base of every definition of the game that has a name of its own.
#pragma once

#include <string>

#include "engine/content/definition.h"

namespace quarn {

class BaseGameData : public Definition {
public:
    /// An item's title is also the settings key of its collection reward, so no two items share one.
    std::string title;
    std::string description;
    /// Extra text on an item's card.
    std::string materialText;
    /// Shown on a stage's card while it is locked.
    std::string stageUnLockText;
    /// Hard currency, paid once from the codex.
    int codexRewerdValue = 0;

    virtual const std::string& Id() const { return name; }

    static void Describe(Schema<BaseGameData>& schema);
};

}  // namespace quarn
