// Ways to damage what the game reads. Most keep the syntax, so that the damage gets past the parser.
#pragma once

#include <string>

#include "monkey/dice.h"

namespace quarn {

/// Empty, very long, not UTF-8, or special to SQL, JSON, paths or format strings.
std::string OddText(Dice& dice);

void MutateBytes(std::string& bytes, Dice& dice);
void MutateJson(std::string& json, Dice& dice);
void MutateXml(std::string& xml, Dice& dice);
/// Changes or deletes a row of an SQLite file that is not open.
void MutateRow(const std::string& path, Dice& dice);

}  // namespace quarn
