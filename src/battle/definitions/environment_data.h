// A scenery: the tiles from which the ground of a battle is laid.
#pragma once

#include <vector>

#include "engine/content/definition.h"
#include "engine/scene/template.h"

namespace quarn {

class EnvironmentObject;

class BaseEnvironmentData : public Definition {
public:
    static void Describe(Schema<BaseEnvironmentData>&) {}
};

class EnvironmentData : public BaseEnvironmentData {
public:
    std::vector<Template<EnvironmentObject>> environmentObjects;

    static void Describe(Schema<EnvironmentData>& schema);
};

}  // namespace quarn
