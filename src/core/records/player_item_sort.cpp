#include "core/records/player_item_sort.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace quarn {

namespace {

/// Asks each item once. Equal items go by definition and then by id, so a list does not shuffle when it is shown again.
template <class ValueOf>
void SortBy(PlayerItems& items, ValueOf valueOf) {
    struct Entry {
        bool isIdle;
        double negatedValue;
        std::shared_ptr<PlayerItem> item;

        auto Key() const { return std::tie(isIdle, negatedValue, item->dataId, item->id); }
    };

    std::vector<Entry> entries;
    for (auto& item : items) {
        if (!item)
            continue;
        const double value = valueOf(*item);
        entries.push_back(
            {!item->IsInUse(), std::isnan(value) ? std::numeric_limits<double>::infinity() : -value, std::move(item)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Key() < b.Key(); });

    // Every place is empty now, and those in front stay so.
    std::size_t place = items.size() - entries.size();
    for (Entry& entry : entries)
        items[place++] = std::move(entry.item);
}

}  // namespace

void PlayerItemSort::SortLevel(PlayerItems& items) {
    SortBy(items, [](const PlayerItem& item) { return item.Level(); });
}

void PlayerItemSort::SortSellPrice(PlayerItems& items) {
    SortBy(items, [](const PlayerItem& item) { return item.SellPrice(); });
}

void PlayerItemSort::SortRewardExp(PlayerItems& items) {
    SortBy(items, [](const PlayerItem& item) { return item.RewardExp(); });
}

void PlayerItemSort::SortStat(PlayerItems& items, float CalculationAttributes::*stat) {
    SortBy(items, [stat](const PlayerItem& item) { return item.Attributes().*stat; });
}

}  // namespace quarn
