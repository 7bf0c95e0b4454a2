// How the document store writes and compares texts.
#pragma once

#include <string>
#include <string_view>

namespace quarn {

/// Removes the white space at the ends. A byte that is not UTF-8 becomes the replacement character.
void TrimForStoring(std::string& text);
/// True for a text that `TrimForStoring` would leave as it is, as an id or a name is.
bool IsStoredAsItIs(std::string_view text);

/// Texts match when these forms are equal: trimmed, in lower case and without accents.
std::string ComparedText(std::string_view text);
/// `ComparedText(text) == compared`, without making the text's form when it is an id or a name.
bool IsComparedAs(std::string_view text, std::string_view compared);
/// `ComparedText(a) == ComparedText(b)`, in the same way.
bool AreComparedAlike(std::string_view a, std::string_view b);

}  // namespace quarn
