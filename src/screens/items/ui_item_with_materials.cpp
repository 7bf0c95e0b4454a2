/*
 * Keeps the target item and its before and after cards in step through showing, hiding and
 * answers. SetItem has to come before Show, because filling the candidate list may already read
 * the item. A derived screen such as UIItemLevelUp then puts its preview on the after card and
 * passes its total to ShowPrice and CanPay.
 */
#include "screens/items/ui_item_with_materials.h"

#include "engine/content/schema.h"
#include "instance/game_instance.h"
#include "screens/cards/optional_widgets.h"
#include "screens/cards/ui_currency.h"

namespace quarn {

void UIItemWithMaterials::Describe(Schema<UIItemWithMaterials>& schema) {
    schema.Base<UIItemSelection>();
    schema.Field("uiBeforeInfo", &UIItemWithMaterials::uiBeforeInfo);
    schema.Field("uiAfterInfo", &UIItemWithMaterials::uiAfterInfo);
    schema.Field("uiCurrency", &UIItemWithMaterials::uiCurrency);
}

void UIItemWithMaterials::SetItem(std::shared_ptr<PlayerItem> value) {
    item = std::move(value);
    SetCardData(uiBeforeInfo, item);
    SetCardData(uiAfterInfo, item);
}

void UIItemWithMaterials::Show() {
    UIItemSelection::Show();
    // Hide clears the cards but not the item, so this fills them again.
    SetItem(item);
    ShowPrice(0);
}

void UIItemWithMaterials::Hide() {
    UIItemSelection::Hide();
    for (const auto& card : {uiBeforeInfo, uiAfterInfo})
        if (card)
            card->Clear();
    ShowPrice(0);
}

void UIItemWithMaterials::ShowPrice(int price) {
    SetCardData(uiCurrency, UICurrency::SoftAmount(price));
}

bool UIItemWithMaterials::CanPay(int price) {
    if (PlayerCurrency::HaveEnoughSoftCurrency(price))
        return true;
    GameInstance::Singleton()->WarnNotEnoughSoftCurrency();
    return false;
}

void UIItemWithMaterials::TakeItemFrom(const ItemResult& result) {
    // Reads item->id, so a target must be set by the time an answer with records arrives.
    for (const auto& updated : result.updateItems)
        if (updated && updated->id == item->id)
            SetItem(updated);
}

}  // namespace quarn
