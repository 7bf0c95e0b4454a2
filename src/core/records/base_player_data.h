// What every kind of player record has: a way to the definitions, and copies.
#pragma once

#include <memory>

namespace quarn {

class GameDatabase;

/// Null when the run has none.
const GameDatabase* FindDatabase();

template <class Record>
class BasePlayerData {
public:
    static const quarn::GameDatabase* GameDatabase() { return FindDatabase(); }

    /// Copies what is stored, and answers `to`. A kind with a field that is not stored has a `CloneTo` of its own.
    static Record& CloneTo(const Record& from, Record& to) { return to = from; }

    std::shared_ptr<Record> Clone() const {
        auto copy = std::make_shared<Record>();
        Record::CloneTo(static_cast<const Record&>(*this), *copy);
        return copy;
    }
};

}  // namespace quarn
