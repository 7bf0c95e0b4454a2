/*
 * Prices the packs of a loot box and opens the one that was clicked. OnClickOpen settles the pack,
 * checks that the player has enough of the right currency, and asks the game service to open it.
 * The answer goes to a static handler, which merges items, currencies and stamina into the
 * player's records before it shows what was won, in the list's animation or else in the reward
 * dialog.
 */
#include "screens/shop/ui_loot_box.h"

#include "core/records/player_stamina.h"
#include "engine/content/schema.h"
#include "instance/game_instance.h"
#include "screens/cards/ui_currency.h"
#include "screens/items/anim_items_rewarding.h"

namespace quarn {
namespace {

// With three packs, index 2 stays 2, while 3 and -1 become 0. The result is a valid index only for
// a box with at least one pack.
int PackOrFirst(const LootBox& box, int packIndex) {
    return packIndex >= 0 && packIndex < std::ssize(box.lootboxPacks) ? packIndex : 0;
}

// Whatever is not hard currency counts as soft, in the labels and in the check alike.
bool CostsHardCurrency(const LootBox& box) {
    return box.requirementType == LootBoxRequirementType::RequireHardCurrency;
}

}  // namespace

void UILootBox::Describe(Schema<UILootBox>& schema) {
    schema.Base<OfferCard<LootBox>>();
    schema.Field("uiCurrencies", &UILootBox::uiCurrencies);
    schema.Action("OnClickOpen", &UILootBox::OnClickOpen);
}

void UILootBox::SetupInfo(const LootBox* box) {
    OfferCard::SetupInfo(box);
    for (int index = 0; index < std::ssize(uiCurrencies); ++index) {
        UICurrency::Record price;
        if (box) {
            const int amount = box->lootboxPacks.at(PackOrFirst(*box, index)).price;
            price = CostsHardCurrency(*box) ? UICurrency::HardAmount(amount) : UICurrency::SoftAmount(amount);
        }
        SetCardData(uiCurrencies[index], price);
    }
}

void UILootBox::OnClickOpen(int packIndex) {
    if (IsEmpty())
        return;
    // Settled before the price is read, so that the price checked and the index sent belong to the
    // same pack.
    packIndex = PackOrFirst(*data, packIndex);
    const int price = data->lootboxPacks.at(packIndex).price;
    if (CostsHardCurrency(*data) && !PlayerCurrency::HaveEnoughHardCurrency(price))
        return GameInstance::Singleton()->WarnNotEnoughHardCurrency();
    if (!CostsHardCurrency(*data) && !PlayerCurrency::HaveEnoughSoftCurrency(price))
        return GameInstance::Singleton()->WarnNotEnoughSoftCurrency();

    // Looked up before the request, because the callback does not hold the card.
    const auto* boxList = dynamic_cast<UILootBoxList*>(list.Get());
    const Ref<AnimItemsRewarding> reveal = boxList ? boxList->animItemsRewarding : nullptr;
    GameInstance::GameService().OpenLootBox(
        data->Id(), packIndex, [reveal](const ItemResult& result) { OnOpenLootBoxSuccess(result, reveal.Get()); },
        OnOpenLootBoxFail);
}

void UILootBox::OnOpenLootBoxSuccess(const ItemResult& result, AnimItemsRewarding* reveal) {
    const auto game = GameInstance::Singleton();
    if (result.isResearch || result.isStamina)
        game->ShowMessageDialog("알림", "구매완료");
    // Unlike the message above, this one ends the handling, so nothing is merged or revealed.
    if (result.isMassage)
        return game->ShowMessageDialog("알림", "이미 획득했습니다");

    GameInstance::OnGameServiceItemResult(result);
    PlayerCurrency::SetDataRange(result.updateCurrencies);
    PlayerStamina::SetData(result.stamina);

    const auto won = result.ChangedItems();
    if (won.empty())
        return;
    if (reveal)
        reveal->Play(won);
    else
        game->ShowRewardItemsDialog(won);
}

void UILootBox::OnOpenLootBoxFail(const std::string& error) {
    GameInstance::ReportError(error);
}

void UILootBoxList::Describe(Schema<UILootBoxList>& schema) {
    schema.Base<KeyedCardList>();
    schema.Field("animItemsRewarding", &UILootBoxList::animItemsRewarding);
}

}  // namespace quarn
