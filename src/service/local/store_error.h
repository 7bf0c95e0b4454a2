// What is thrown when the save file fails: it is full, damaged or out of reach.
#pragma once

#include <stdexcept>
#include <string>

namespace quarn {

class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& what, bool isDamage = false) : runtime_error(what), isDamage(isDamage) {}

    bool isDamage;
};

}  // namespace quarn
