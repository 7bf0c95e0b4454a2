/*
 * Adds the visible share of a picture or plain bar to the draw list, cutting it from the side
 * opposite to `fillFrom`.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/ui/draw_list.h"

namespace quarn {

void Image::Describe(Schema<Image>& schema) {
    schema.Base<Visual>();
    schema.Field("sprite", &Image::sprite);
    schema.Field("fit", &Image::fit);
    schema.Field("radius", &Image::radius).AtLeast(0);
    schema.Field("fillAmount", &Image::fillAmount).Range(0, 1);
    schema.Field("fillFrom", &Image::fillFrom);
    schema.Field("bar", &Image::bar);
    schema.Field("bottomColor", &Image::bottomColor);
    schema.Field("grey", &Image::grey);
}

void Image::Draw(DrawList& list, const Placement& placement) {
    // Written this way round so that the 0/0 of an empty gauge draws nothing.
    if (!(fillAmount > 0))
        return;
    const float share = std::min(fillAmount, 1.0f);
    const int axis = fillFrom == Side::Left || fillFrom == Side::Right ? 0 : 1;
    Box shown{Vec2(0), Vec2(1)};
    // The range is in shares of the whole: 0.25 from the left shows 0 to 0.25, and from the right
    // 0.75 to 1.
    if (fillFrom == Side::Left || fillFrom == Side::Top)
        shown.max[axis] = share;
    else
        shown.min[axis] = 1 - share;

    Placement own = placement;
    if (grey)
        own.grey = 1;
    // A sprite takes precedence over the bar. The picture is given the range to show, while the
    // bar becomes a shorter plate: a quarter of 200 units is a plate 50 wide, with its corners
    // rounded at that length.
    if (sprite)
        list.Add(own, Picture{sprite, fit, radius, color, shown});
    else if (bar)
        list.Add(own, Plate{{shown.min * own.size, shown.max * own.size}, radius, color, bottomColor.value_or(color)});
}

}  // namespace quarn
