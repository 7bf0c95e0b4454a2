// Ways to damage what the game reads. Most keep the syntax, so that the damage gets past the parser.
#pragma once

#include <string>
#include <vector>

#include "monkey/dice.h"

namespace quarn {

/// Sorted, so that a seed picks the same one everywhere.
std::vector<std::string> FilesUnder(const std::string& folder, std::initializer_list<std::string_view> extensions);

/// Empty, very long, not UTF-8, or special to SQL, JSON, paths or format strings.
std::string OddText(Dice& dice);

void MutateBytes(std::string& bytes, Dice& dice);
void MutateJson(std::string& json, Dice& dice);
void MutateXml(std::string& xml, Dice& dice);
void MutateFile(const std::string& path, void (*mutate)(std::string&, Dice&), Dice& dice);
/// Changes or deletes a row of an SQLite file that is not open.
void MutateRow(const std::string& path, Dice& dice);

}  // namespace quarn
