/*
 * Turns a finger's place into a number and the number back into a picture. A press and each drag
 * step go through the same conversion and then through the setter, which alone rounds, limits and
 * announces. Drawing insets the track by the knob's radius just as the conversion does, so the
 * knob's centre stays under the finger.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/schema.h"
#include "engine/ui/draw_list.h"

namespace quarn {

namespace {

constexpr float knobRadius = 16;
constexpr float trackRadius = 6;

}  // namespace

void Slider::Describe(Schema<Slider>& schema) {
    schema.Base<Control>();
    schema.Field("value", &Slider::value);
    schema.Field("minValue", &Slider::minValue);
    schema.Field("maxValue", &Slider::maxValue);
    schema.Field("snapsToWhole", &Slider::snapsToWhole);
    schema.Field("onChange", &Slider::onChange);
    schema.Field("trackColor", &Slider::trackColor);
    schema.Field("fillColor", &Slider::fillColor);
    schema.Field("knobColor", &Slider::knobColor);
}

void Slider::SetValue(float newValue, bool notify) {
    // Rounding comes before the limits, so a limit that is not whole can still be reached: with a
    // maximum of 2.5, 2.6 becomes 3 and then 2.5. The value is stored before the event, so
    // listeners read the new one.
    newValue = std::fmax(minValue, std::fmin(snapsToWhole ? std::round(newValue) : newValue, maxValue));
    if (std::exchange(value, newValue) != newValue && notify)
        onChange.Raise(value);
}

void Slider::OnFingerDown(const PointerEvent& event) {
    Control::OnFingerDown(event);
    MoveKnobTo(event.position);
}

void Slider::OnDragMove(const PointerEvent& event) {
    MoveKnobTo(event.position);
}

void Slider::MoveKnobTo(Vec2 pixel) {
    if (!interactable)
        return;
    // At 200 wide the travel is 168, and a finger at 100 gives 84 / 168, the middle. Beyond the
    // ends the share leaves 0 to 1, and SetValue brings the result back.
    const float travel = std::max(Area().Size().x - 2 * knobRadius, 1.0f);
    SetValue(std::lerp(minValue, maxValue, (Area().ToScreen().Undo(pixel).x - knobRadius) / travel));
}

void Slider::Draw(DrawList& list, const Placement& placement) {
    // An empty range would divide by zero, so it puts the knob at the start.
    const float share = maxValue > minValue ? std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0;
    const Vec2 start(knobRadius, placement.size.y / 2);
    const Vec2 end(placement.size.x - knobRadius, start.y);
    const Vec2 knob = glm::mix(start, end, share);
    const Box track = Box{start, end}.Grown(trackRadius);
    const Color rim{1, 1, 1, 0.12f};
    const Color shade{0, 0, 0, 0.5f};
    const float radius = knobRadius + (IsPressed() && interactable ? 2 : 0);

    list.Add(placement, Plate{track, trackRadius, trackColor, trackColor});
    list.Add(placement, Plate{track, trackRadius, rim, rim, 1});
    list.Add(placement, Plate{Box{start, knob}.Grown(trackRadius), trackRadius, fillColor, fillColor});
    // A box without size, grown by the radius, becomes a circle.
    list.Add(placement, Plate{Box{knob + Vec2(0, 2), knob + Vec2(0, 2)}.Grown(radius), radius, shade, shade, 0, 4});
    list.Add(placement, Plate{Box{knob, knob}.Grown(radius), radius, knobColor, Mix(knobColor, trackColor, 0.15f)});
}

}  // namespace quarn
