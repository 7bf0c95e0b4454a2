// A button that opens a web page outside the game.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace quarn {

class UrlGo : public Component {
public:
    /// http or https.
    std::string url;

    static void Describe(Schema<UrlGo>& schema);

    void Urlgogo();
};

}  // namespace quarn
