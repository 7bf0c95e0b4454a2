// The factors of one blow; the defaults are those of a plain attack.
#pragma once

namespace quarn {

struct Hit {
    float pAtkRate = 1;
    float mAtkRate = 1;
    int hitCount = 1;
    /// Added after defence, element and variation.
    int fixDamage = 0;
};

}  // namespace quarn
