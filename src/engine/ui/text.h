// A label. Its lines are worked out only when it is measured or drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/visual.h"

namespace quarn {

struct ShapedText;
struct TextStyle;

class Text : public Visual {
public:
    Text() { color = {0.957f, 0.965f, 0.984f}; }

    static void Describe(Schema<Text>& schema);

    Anchor align = Anchor::Center;
    float outline = 0;
    Color outlineColor{0.04f, 0.06f, 0.11f};
    /// How far below the letters their shadow lies.
    float shadow = 0;
    Color shadowColor{0, 0, 0, 0.55f};

    /// UTF-8. Bytes that are not valid show as a question mark.
    const std::string& Value() const { return value; }
    void SetValue(std::string_view newValue);
    void SetWrap(bool newWrap);
    /// For a text that is being edited: it keeps its size, and slides to keep the caret, which stands before this
    /// character, in view.
    void SetCaret(std::optional<std::size_t> character);
    /// The place between characters that is nearest to this pixel.
    std::size_t CaretAt(Vec2 pixel);

    void Draw(DrawList& list, const Placement& placement) override;
    std::optional<float> Measure(int axis, float width) override;

private:
    void Changed();
    TextStyle Style() const;
    const ShapedText& Shaped(Vec2 size);
    Vec2 Origin(const ShapedText& text, Vec2 size) const;

    std::string value;
    float fontSize = 24;
    float minFontSize = 14;
    Edges padding;
    bool bold = false;
    bool wrap = true;
    bool shrink = true;

    std::optional<std::size_t> caret;
    double caretMovedAt = 0;
    std::shared_ptr<const ShapedText> shaped;
    Vec2 shapedFor{0};
    Anchor shapedAlign = Anchor::Auto;
};

}  // namespace quarn
