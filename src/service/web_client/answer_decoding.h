// Turns the JSON answers of the web service into result records.
#pragma once

#include <optional>
#include <string_view>

namespace quarn {

/// Nothing when the text is not a JSON object or a value has the wrong type. A key is matched exactly or else in any
/// letter case; one that is absent or null leaves its field alone, and one without a field is passed over.
template <class Result>
std::optional<Result> DecodeAnswer(std::string_view text);

}  // namespace quarn
