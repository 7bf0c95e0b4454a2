// Between UTF-8 and whole characters.
#pragma once

#include <string>
#include <string_view>

namespace quarn {

/// A byte that is not valid becomes `replacement`, or is dropped when that is 0.
std::u32string DecodeUtf8(std::string_view text, char32_t replacement = 0);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace quarn
