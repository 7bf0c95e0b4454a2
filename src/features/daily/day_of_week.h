// Six gates, Monday to Saturday. Each is open on its own day, and all are on Sunday.
#pragma once

#include "engine/scene/component.h"

namespace quarn {

class Button;

class DayofWeek : public Component {
public:
    struct Gate {
        /// Active while the gate is shut.
        Ref<Object> cover;
        Ref<Button> button;
    };

    /// Content names them `monday_Go` and `mondayBtn`, and so on.
    std::array<Gate, 6> gates;
    /// Monday is 0 and Sunday 6.
    int currentDay = 0;

    static void Describe(Schema<DayofWeek>& schema);

    /// Reads the clock each time the gates are shown.
    void OnEnable() override;

private:
    void offDayGo();
};

}  // namespace quarn
