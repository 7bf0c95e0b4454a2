// What the game instance needs of its reward dialog, which is made of cards from a higher layer.
#pragma once

#include <memory>
#include <vector>

namespace quarn {

class PlayerItem;

class ItemListView {
public:
    /// Replaces all cards.
    virtual void ShowItems(const std::vector<std::shared_ptr<PlayerItem>>& items) = 0;

protected:
    ~ItemListView() = default;
};

}  // namespace quarn
