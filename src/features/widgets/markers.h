// Components that a scene may carry, and that have no behaviour.
#pragma once

#include "engine/scene/component.h"

namespace quarn {

class GoogleStar : public Component {
public:
    Ref<Object> go;

    static void Describe(Schema<GoogleStar>& schema);
};

class Building_Mine : public Component {};

}  // namespace quarn
