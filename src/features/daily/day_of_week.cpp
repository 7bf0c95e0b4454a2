/*
 * Opens and shuts six gates by the weekday of the local calendar. OnEnable turns today's weekday
 * into an index that starts on Monday, and offDayGo applies it to each gate's cover and button. A
 * change of day shows only when the component is next enabled.
 */
#include "features/daily/day_of_week.h"

#include "engine/content/schema.h"
#include "engine/platform/platform.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace quarn {
namespace {

constexpr std::array dayNames{"monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
// One past the last gate: it matches no single gate and opens them all.
constexpr int sunday = 6;

}  // namespace

void DayofWeek::Describe(Schema<DayofWeek>& schema) {
    for (int day = 0; day < std::ssize(dayNames); ++day) {
        const std::string name = dayNames[day];
        schema
            .Field(
                name + "_Go", [day](DayofWeek & self) -> auto& { return self.gates[day].cover; })
            .Required();
        schema
            .Field(
                name + "Btn", [day](DayofWeek & self) -> auto& { return self.gates[day].button; })
            .Required();
    }
}

void DayofWeek::OnEnable() {
    // The calendar's week begins on Sunday.
    currentDay = (Platform::Current().calendar.Local().weekday + 6) % 7;
    // By now the calendar's Sunday, 0, has become 6 and its Monday, 1, has become 0, which matches
    // the order of `gates`.
    offDayGo();
}

void DayofWeek::offDayGo() {
    for (int day = 0; day < std::ssize(gates); ++day) {
        const bool isOpen = currentDay == day || currentDay == sunday;
        gates[day].cover->SetActive(!isOpen);
        gates[day].button->interactable = isOpen;
    }
}

}  // namespace quarn
