// What players and items share: a level that follows from experience and a table.
#pragma once

#include "core/stats/attribute.h"

namespace quarn {

/// Levels are counted one by one, so content may name none above this.
constexpr int highestLevel = 10'000;

class ILevel {
public:
    virtual ~ILevel() = default;

    virtual int Level() const = 0;
    virtual int MaxLevel() const = 0;
    /// Gathered since the last level was reached; at the highest level it is not capped.
    virtual int CollectExp() const = 0;
    /// What it takes to pass the present level.
    virtual int NextExp() const = 0;
};

namespace LevelExpExtention {

/// The fill of an experience bar.
float ExpRate(const ILevel& level);
/// What is still missing to the next level.
int RequireExp(const ILevel& level);

}  // namespace LevelExpExtention

/// The total experience that gives exactly this level.
int ExpForLevel(const Int32Attribute& expTable, int level, int maxLevel);

/// Finding a level walks the table, and cards ask every frame; this keeps the last answer.
class LevelCache {
public:
    struct Progress {
        int level = 1;
        int collectExp = 0;
    };

    /// `expTable` belongs to a definition, so its address tells which one it is.
    Progress Get(const Int32Attribute& expTable, int maxLevel, int exp) const;

private:
    mutable const Int32Attribute* knownTable = nullptr;
    mutable int knownExp = 0;
    mutable Progress known;
};

}  // namespace quarn
