// A picture, or the bar of a gauge.
#pragma once

#include "engine/content/definition.h"
#include "engine/ui/visual.h"

namespace quarn {

enum class ImageFit { Contain, Cover, Stretch };

constexpr const char* EnumNames(ImageFit) {
    return "contain cover stretch";
}

enum class Side { Left, Right, Top, Bottom };

constexpr const char* EnumNames(Side) {
    return "left right top bottom";
}

class Image : public Visual {
public:
    static void Describe(Schema<Image>& schema);

    Sprite sprite;
    ImageFit fit = ImageFit::Contain;
    float radius = 0;
    /// The share that shows, counted from `fillFrom`. Values outside 0 to 1 are harmless.
    float fillAmount = 1;
    Side fillFrom = Side::Left;
    /// Without a sprite, draw a plain rounded bar instead of nothing.
    bool bar = false;
    /// The bar's colour at its bottom edge.
    std::optional<Color> bottomColor;
    /// Draw it without its colours.
    bool grey = false;

    void Draw(DrawList& list, const Placement& placement) override;
};

}  // namespace quarn
