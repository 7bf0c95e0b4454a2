// What an item card needs of the formation screen: which formation it is showing.
#pragma once

#include <string>

#include "core/ui_library/ui_base.h"

namespace quarn {

class FormationChooser : public UIBase {
public:
    static void Describe(Schema<FormationChooser>& schema);

    virtual std::string SelectedFormationName() const = 0;
};

}  // namespace quarn
