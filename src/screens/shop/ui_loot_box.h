// The card of a loot box, with the price of each pack, and the list of such cards.
#pragma once

#include "core/definitions/loot_box.h"
#include "screens/cards/keyed_card_list.h"
#include "screens/shop/offer_card.h"

namespace quarn {

class AnimItemsRewarding;
class UICurrency;
struct ItemResult;

class UILootBox : public OfferCard<LootBox> {
public:
    /// One a pack. Those beyond the last pack show the first pack's price.
    std::vector<Ref<UICurrency>> uiCurrencies;

    static void Describe(Schema<UILootBox>& schema);

    void SetupInfo(const LootBox* box) override;

    /// An index that the box has no pack for opens the first.
    void OnClickOpen(int packIndex);
    /// Static, because what was paid for has to be merged and shown even when the card has gone.
    static void OnOpenLootBoxSuccess(const ItemResult& result, AnimItemsRewarding* reveal);
    static void OnOpenLootBoxFail(const std::string& error);
};

class UILootBoxList : public KeyedCardList<UILootBox, const LootBox> {
public:
    /// Without it, what a box gave goes straight to the reward dialog.
    Ref<AnimItemsRewarding> animItemsRewarding;

    static void Describe(Schema<UILootBoxList>& schema);
};

}  // namespace quarn
