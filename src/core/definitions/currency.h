// One of the two kinds of money.
#pragma once

#include <string>

#include "engine/content/definition.h"

namespace quarn {

struct Currency {
    std::string id;
    Sprite icon;
    int startAmount = 0;

    const std::string& Id() const { return id; }
    std::string ToJson() const;

    static void Describe(Schema<Currency>& schema);
};

}  // namespace quarn
