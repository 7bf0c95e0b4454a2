/*
 * Reads the conditions of an animator's states from text and tests them against a parameter's
 * value. Parsing reduces each form to a parameter, a comparison and an operand, so that a bare
 * name needs no case of its own when it is tested.
 */
#include "engine/animation/state_chart.h"

#include "engine/content/schema.h"

namespace quarn {

bool ChartCondition::HoldsFor(float value) const {
    switch (test) {
        case Test::Equal:
            return value == operand;
        case Test::Above:
            return value > operand;
        case Test::Below:
            return value < operand;
        case Test::Unequal:
            break;
    }
    return value != operand;
}

void ParseValue(std::string_view text, ChartCondition& value) {
    using Test = ChartCondition::Test;
    const auto words = Split(text, "!=<> ");
    const auto sign = text.find_first_of("!=<>");
    // With two signs the first and the last differ, so "Speed>=2" is refused: its signs stand at 5
    // and 6.
    const bool hasOneSign = sign != std::string_view::npos && sign == text.find_last_of("!=<>");

    // Resets the operand to 0, which the two short forms rely on: "Show" becomes unequal to 0 and
    // "!Show" equal to 0.
    value = {};
    if (words.size() == 1 && sign == std::string_view::npos) {
        value.test = Test::Unequal;
    } else if (words.size() == 1 && hasOneSign && text.front() == '!') {
        value.test = Test::Equal;
    } else if (words.size() == 2 && hasOneSign && text[sign] != '!') {
        value.test = text[sign] == '=' ? Test::Equal : text[sign] == '>' ? Test::Above : Test::Below;
        ParseValue(words[1], value.operand);
    } else {
        throw ValueError("'" + std::string(text) + "' is not a condition such as Show, !Show, Rating=3 or Speed>0.1");
    }
    value.parameter = words[0];
}

void ChartState::Describe(Schema<ChartState>& schema) {
    schema.Field("name", &ChartState::name).Required();
    schema.Field("clip", &ChartState::clip);
    schema.Field("overlay", &ChartState::overlay);
    schema.Field("when", &ChartState::when);
    schema.Field("trigger", &ChartState::trigger);
    schema.Field("fade", &ChartState::fade).AtLeast(0);
}

void StateChart::Describe(Schema<StateChart>& schema) {
    schema.Field("states", &StateChart::states);
}

}  // namespace quarn
