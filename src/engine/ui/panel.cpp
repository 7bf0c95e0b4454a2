/*
 * Describes a panel to content and draws it in up to three plates, back to front: shadow, fill and
 * rim.
 */
#include "engine/ui/panel.h"

#include "engine/content/schema.h"
#include "engine/ui/draw_list.h"

namespace quarn {

void Panel::Describe(Schema<Panel>& schema) {
    schema.Base<Visual>();
    schema.Field("bottomColor", &Panel::bottomColor);
    schema.Field("radius", &Panel::radius).AtLeast(0);
    schema.Field("rim", &Panel::rim).AtLeast(0);
    schema.Field("rimColor", &Panel::rimColor);
    schema.Field("shadow", &Panel::shadow).Range(0, 256);
    schema.Field("shadowColor", &Panel::shadowColor);
    schema.Field("shadowOffset", &Panel::shadowOffset);
}

void Panel::Draw(DrawList& list, const Placement& placement) {
    const Box box{Vec2(0), placement.size};
    if (shadow > 0) {
        // The part that an opaque fill will cover is named so that the shadow's middle need not be
        // drawn there. A see-through or faded panel names none, as its shadow shows through.
        const Box hidden = IsOpaque() && placement.tint.a >= 1 ? box : Box{};
        list.Add(placement,
                 Plate{{shadowOffset, box.max + shadowOffset}, radius, shadowColor, shadowColor, 0, shadow, hidden});
    }
    list.Add(placement, Plate{box, radius, color, bottomColor.value_or(color)});
    if (rim > 0)
        list.Add(placement, Plate{box, radius, rimColor, rimColor, rim});
}

}  // namespace quarn
