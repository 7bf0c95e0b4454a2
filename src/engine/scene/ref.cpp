#include "engine/scene/ref.h"

#include <deque>
#include <memory>
#include <vector>

namespace quarn {
namespace {

struct CellPool {
    std::deque<LifeCell> cells;
    std::vector<LifeCell*> unused;
};

CellPool& Pool() {
    // Never destroyed: statics that hold references may be torn down in any order.
    static CellPool* pool = std::make_unique<CellPool>().release();
    return *pool;
}

}  // namespace

Tracked::Tracked() {
    CellPool& pool = Pool();
    if (pool.unused.empty()) {
        cell = &pool.cells.emplace_back();
    } else {
        cell = pool.unused.back();
        pool.unused.pop_back();
    }
    cell->target = this;
}

Tracked::~Tracked() {
    cell->target = nullptr;
    ++cell->generation;
    Pool().unused.push_back(cell);
}

}  // namespace quarn
