/*
 * Registers the type with its UI base, adding no fields.
 */
#include "screens/cards/formation_chooser.h"

#include "engine/content/schema.h"

namespace quarn {

void FormationChooser::Describe(Schema<FormationChooser>& schema) {
    schema.Base<UIBase>();
}

}  // namespace quarn
