// Passwords are kept as Argon2id hashes, each one text with its marker, parameters and salt.
#pragma once

#include <string>

namespace quarn {

/// Takes about a tenth of a second. Throws `StoreError` when memory runs out.
std::string HashPassword(const std::string& password);
/// Anything else was stored in the clear by an earlier version.
bool IsPasswordHash(const std::string& stored);
bool MatchesPasswordHash(const std::string& stored, const std::string& password);

}  // namespace quarn
