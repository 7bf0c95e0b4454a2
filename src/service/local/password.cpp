/*
 * Makes and checks Argon2id hashes through libsodium, which is initialised before each use because
 * repeating that is harmless; telling a hash from other text needs only its prefix.
 */
#include "service/local/password.h"

#include <sodium.h>

#include "service/local/store_error.h"

namespace quarn {

std::string HashPassword(const std::string& password) {
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (sodium_init() < 0 ||
        crypto_pwhash_argon2id_str(hash, password.data(), password.size(), crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        throw StoreError("a password could not be hashed");
    return hash;
}

bool IsPasswordHash(const std::string& stored) {
    return stored.starts_with(crypto_pwhash_argon2id_STRPREFIX);
}

bool MatchesPasswordHash(const std::string& stored, const std::string& password) {
    // Unlike hashing, a library that cannot start raises no exception here and counts as a
    // mismatch.
    return sodium_init() >= 0 &&
           crypto_pwhash_argon2id_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

}  // namespace quarn
