/*
 * Fills the shop list with the loot boxes of the page's category. One table ties a schema field
 * name to a flag on the page and to the matching flag on a box, so describing the page, choosing
 * its category and filtering the boxes all walk the same rows. The filter runs afresh whenever the
 * page is shown.
 */
#include "screens/shop/ui_loot_box_manager.h"

#include "core/definitions/game_database.h"
#include "engine/content/schema.h"
#include "engine/platform/platform.h"
#include "instance/game_instance.h"
#include "screens/shop/ui_loot_box.h"

namespace quarn {
namespace {

struct Category {
    const char* field;
    bool UILootBoxManager::*ofPage;
    bool LootBox::*ofBox;
    bool isOneTime = false;
};

// The order of the rows is their priority: a page with both isItem and isGold set lists items.
constexpr Category categories[] = {
    {"isCharacter", &UILootBoxManager::isCharacter, &LootBox::isCharacter},
    {"isItem", &UILootBoxManager::isItem, &LootBox::isItem},
    {"isMaterial", &UILootBoxManager::isMaterial, &LootBox::isMaterial},
    {"isGold", &UILootBoxManager::isGold, &LootBox::isGold},
    {"isStamina", &UILootBoxManager::isStamina, &LootBox::isStamina},
    {"isMassage", &UILootBoxManager::isMassage, &LootBox::isMassage, true},
    {"isCoupon", &UILootBoxManager::isCoupon, &LootBox::isCoupon, true},
};

std::vector<const LootBox*> OfferedBoxes(const Category& category) {
    std::vector<const LootBox*> boxes;
    for (const LootBox* box : Database().LootBoxes()) {
        // For a one-time category the mere presence of the key marks the box as claimed; the
        // stored value is not read.
        const bool isClaimed = category.isOneTime && Prefs().Has(box->massageStr);
        if (box->*category.ofBox && !isClaimed && std::ranges::count(GameInstance::AvailableLootBoxes(), box->Id()))
            boxes.push_back(box);
    }
    return boxes;
}

}  // namespace

void UILootBoxManager::Describe(Schema<UILootBoxManager>& schema) {
    schema.Base<UIBase>();
    schema.Field("uiLootBoxList", &UILootBoxManager::uiLootBoxList);
    for (const Category& category : categories)
        schema.Field(category.field, category.ofPage);
}

void UILootBoxManager::Show() {
    UIBase::Show();
    // A page with no flag set, or without a list, ends the loop having filled nothing.
    for (const Category& category : categories)
        if (uiLootBoxList && this->*category.ofPage)
            return uiLootBoxList->SetListItems(OfferedBoxes(category));
}

}  // namespace quarn
