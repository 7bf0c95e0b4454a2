/*
 * Opens the tap event to content, beside what the control base describes.
 */
#include "engine/ui/button.h"

#include "engine/content/schema.h"

namespace quarn {

void Button::Describe(Schema<Button>& schema) {
    schema.Base<Control>();
    schema.Field("onClick", &Button::onClick);
}

}  // namespace quarn
