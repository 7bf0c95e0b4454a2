/*
 * Reports what a player could read and press at this moment, as texts and as controls with a point
 * to tap. Both queries build a VisibleRects and walk its entries from back to front, passing on
 * the rest of the list at each step. What follows an entry can cover it, and also holds the
 * children that label a control. Texts are tested against later opaque panels, controls by hit
 * tests.
 */
#include "engine/ui/inspection.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/ui/control.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/utf8.h"
#include "engine/ui/visible_rects.h"

namespace quarn {

namespace {

using Entries = std::span<const VisibleRect>;

constexpr float faintestReadable = 0.05f;

// A rect can have a second entry for after its children. Skipping that one keeps its widgets from
// being reported twice.
template <class T>
std::vector<T*> WidgetsOf(const VisibleRect& entry) {
    std::vector<T*> found;
    for (Widget* widget : entry.rect->Widgets())
        if (auto* typed = dynamic_cast<T*>(widget); typed && typed->IsRunning() && !entry.isAfterChildren)
            found.push_back(typed);
    return found;
}

std::vector<std::string> TextsOf(const VisibleRect& entry) {
    std::vector<std::string> texts;
    // The text's own alpha and the inherited tint multiply: 0.2 of each gives 0.04, which is too
    // faint to count.
    for (Text* text : WidgetsOf<Text>(entry))
        if (!text->Value().empty() && text->color.a * entry.placement.tint.a >= faintestReadable)
            texts.push_back(EncodeUtf8(DecodeUtf8(text->Value(), '?')));
    return texts;
}

Box ShownBox(const Placement& placement) {
    return placement.ScreenBox().Within(placement.clip);
}

// One opaque panel must cover the whole box, give or take a pixel. Two that each hide half do not
// count, so the text is still reported.
bool IsCovered(const Box& box, Entries later) {
    return std::ranges::any_of(later, [&](const VisibleRect& entry) {
        const Placement& cover = entry.placement;
        return cover.tint.a >= 1 && ShownBox(cover).Grown(1).Within(box) == box &&
               std::ranges::any_of(WidgetsOf<Panel>(entry), &Panel::IsOpaque);
    });
}

/// `entries` begins with the control's own.
std::string LabelOf(const Control& control, Entries entries) {
    // An input is named by its placeholder, not by what has been typed into it.
    if (auto* input = dynamic_cast<const TextInput*>(&control))
        return input->placeholder ? input->placeholder->Value() : "";
    for (const VisibleRect& entry : entries) {
        // The control's own closing entry marks the end of its children, so text beyond it belongs
        // to something else.
        if (entry.isAfterChildren && entry.rect == entries.front().rect)
            break;
        if (auto texts = TextsOf(entry); !texts.empty())
            return texts.front();
    }
    return {};
}

// Tries up to twelve points, the centre first, since part of a control may lie under something
// else. In a box from (100, 100) to (200, 140) it starts with (150, 120), then moves left to (115,
// 120). Empty when each of them reaches another object or none.
std::optional<Vec2> PointThatReaches(const VisibleRect& entry, const VisibleRects& visible) {
    const Box box = ShownBox(entry.placement);
    if (box.IsEmpty())
        return {};
    for (float y : {0.5f, 0.15f, 0.85f})
        for (float x : {0.5f, 0.15f, 0.85f, 0.02f}) {
            // Whole pixels, so the point tested is exactly the one returned.
            const Vec2 point = glm::floor(box.min + box.Size() * Vec2(x, y));
            if (PressTargetOf(visible.HitAt(point)) == &entry.rect->Self())
                return point;
        }
    return {};
}

}  // namespace

std::vector<std::string> ReadableTexts() {
    const VisibleRects visible;
    std::vector<std::string> readable;
    for (Entries rest = visible.All(); !rest.empty(); rest = rest.subspan(1)) {
        const auto texts = TextsOf(rest.front());
        const Box box = ShownBox(rest.front().placement);
        // A text clipped away entirely has an empty box and is left out.
        if (!texts.empty() && !box.IsEmpty() && !IsCovered(box, rest.subspan(1)))
            readable.insert(readable.end(), texts.begin(), texts.end());
    }
    return readable;
}

std::vector<ReachableControl> ReachableControls() {
    const VisibleRects visible;
    std::vector<ReachableControl> reachable;
    for (Entries rest = visible.All(); !rest.empty(); rest = rest.subspan(1))
        for (Control* control : WidgetsOf<Control>(rest.front()))
            if (const auto point = control->interactable ? PointThatReaches(rest.front(), visible) : std::nullopt)
                reachable.push_back({&control->Self(), control->Kind(), LabelOf(*control, rest), point->x, point->y});
    return reachable;
}

}  // namespace quarn
