/*
 * Shows the chosen option in a label and, on a tap, builds a list of buttons on a canvas of its
 * own. A tap on an option closes the list and goes through SetValue, which keeps the index in
 * range, updates the label and raises the event. A tap on the backdrop only destroys the list.
 * Since the list is not a child of the control, disabling or destroying the control has to close
 * it.
 */
#include "engine/ui/drop_down.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"

namespace quarn {

namespace {

// Also the mark by which CloseOpenList recognises a list, so any other canvas with this order
// would be destroyed as one.
constexpr int listOrder = 30000;
constexpr float optionHeight = 56;
constexpr float listPadding = 8;

Object& AddBox(Object& parent, std::string name, Vec2 corner, Vec2 size) {
    Object& object = parent.AddChild(std::move(name));
    Rect& rect = Rect::Of(object);
    rect.SetAnchor(Anchor::TopLeft);
    rect.SetAt(corner);
    rect.SetSize(size);
    return object;
}

/// Covers the screen behind an open list.
class Backdrop : public Widget, public PointerHandler {
public:
    // The parent is the list's root object, so the canvas and all options go with it.
    void OnFingerTap(const PointerEvent&) override { Self().Parent()->Destroy(); }
};

}  // namespace

void DropDown::Describe(Schema<DropDown>& schema) {
    schema.Base<Control>();
    schema.Field("options", &DropDown::options);
    schema.Field("value", &DropDown::value).AtLeast(0);
    schema.Field("label", &DropDown::label);
    schema.Field("onChange", &DropDown::onChange);
    schema.Field("listColor", &DropDown::listColor);
    schema.Field("chosenColor", &DropDown::chosenColor);
}

void DropDown::SetOptions(std::vector<std::string> newOptions) {
    options = std::move(newOptions);
    // The open list's buttons hold indices into the old options.
    Close();
    SetValue(value, false);
}

void DropDown::SetValue(int index, bool notify) {
    // With three options, 7 becomes 2. With none, the upper bound is -1 and the outer max brings
    // the index back to 0, which is why the label checks for empty options before it reads one.
    index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    const bool changed = std::exchange(value, index) != index;
    if (label)
        label->SetValue(options.empty() ? "" : options[value]);
    if (changed && notify)
        onChange.Raise(value);
}

void DropDown::OnCreate() {
    Control::OnCreate();
    // Brings a value from content into range and fills the label, without raising the event.
    SetValue(value, false);
}

void DropDown::OnDisable() {
    Control::OnDisable();
    Close();
}

bool DropDown::CloseOpenList() {
    for (Canvas* canvas : Canvas::InOrder())
        if (canvas->order == listOrder) {
            canvas->Self().Destroy();
            return true;
        }
    return false;
}

void DropDown::OnTap(const PointerEvent&) {
    if (openList || options.empty())
        return;
    // ScreenBox is in pixels, while the list is laid out in canvas units.
    const Box pixels = Area().ScreenBox();
    const Box own{pixels.min / Canvas::PixelsPerUnit(), pixels.max / Canvas::PixelsPerUnit()};
    const Vec2 size(own.Size().x, options.size() * optionHeight + 2 * listPadding);
    // Five options need 5 * 56 + 16 = 296 units. On a screen 720 high, a control ending at 400 has
    // its list below, as 400 + 8 + 296 = 704. One ending at 420 would need 724, so the list goes
    // above it, but never starts higher than 0.
    const bool fitsBelow = own.max.y + listPadding + size.y <= Canvas::Size().y;
    const float top = fitsBelow ? own.max.y + listPadding : std::max(own.min.y - listPadding - size.y, 0.0f);

    openList = &World::Current().Create(Self().name + "Options");
    openList->Add<Canvas>().order = listOrder;
    openList->AddChild("Backdrop").Add<Backdrop>();
    Object& list = AddBox(*openList, "List", {own.min.x, top}, size);
    Panel& panel = list.Add<Panel>();
    panel.color = listColor;
    panel.radius = 16;
    panel.rim = 2;
    panel.shadow = 16;
    for (std::size_t i = 0; i < options.size(); ++i)
        AddOption(list, i, {size.x - 2 * listPadding, optionHeight});
}

void DropDown::AddOption(Object& list, int index, Vec2 size) {
    // The padding counts on both axes: option 2 starts at (8, 8 + 2 * 56) = (8, 120).
    Object& option = AddBox(list, "Option" + std::to_string(index), listPadding + Vec2(0, index * size.y), size);
    Panel& highlight = option.Add<Panel>();
    highlight.color = {1, 1, 1, index == value ? 0.08f : 0};
    highlight.radius = 10;
    Text& text = option.Add<Text>();
    text.SetValue(options[index]);
    if (index == value)
        text.color = chosenColor;
    option.Add<Button>().onClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
}

void DropDown::Close() {
    if (openList)
        openList->Destroy();
}

}  // namespace quarn
