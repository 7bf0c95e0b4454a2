/*
 * Draws an item's card and passes its clicks on to other screens. A new record goes through
 * `UpdateData` and `SetupInfo`, which redo the look, the figures and the model at once. The chosen
 * figure and the team and equipped marks are left to `OnFrame`, which compares a snapshot of their
 * inputs with the one last drawn. `drawnStatus` links the two paths: resetting it makes the next
 * frame draw again.
 */
#include "screens/cards/ui_item.h"

#include <algorithm>

#include "battle/combatants/base_character_entity.h"
#include "core/definitions/character_item.h"
#include "core/text/language_manager.h"
#include "engine/content/schema.h"
#include "engine/ui/panel.h"
#include "screens/cards/formation_chooser.h"
#include "screens/cards/optional_widgets.h"
#include "screens/cards/ui_attributes.h"
#include "screens/cards/ui_currency.h"
#include "screens/cards/ui_level.h"
#include "screens/items/ui_equipment_manager.h"
#include "screens/items/ui_item_evolve.h"
#include "screens/items/ui_item_level_up.h"
#include "screens/items/ui_item_sell.h"

namespace quarn {

namespace {

// Sets the layer object by object down the whole tree, since a model is made of nested parts.
void SetLayer(Object& tree, int layer) {
    tree.layer = layer;
    for (const auto& child : tree.Children())
        SetLayer(*child, layer);
}

// A layout without this button is skipped. The handler is added even where the action is not
// allowed; `interactable` carries the permission.
void Attach(const Ref<Button>& button, UIItem* card, void (UIItem::*handler)(), bool isAllowed) {
    if (!button)
        return;
    button->onClick.Add(card, handler);
    button->interactable = isAllowed;
}

}  // namespace

void UIItem::Describe(Schema<UIItem>& schema) {
    schema.Base<UIDataItem<PlayerItem>>();
    schema.Base<CodexBlock>();
    schema.Field("textTitle", &UIItem::textTitle);
    schema.Field("textDescription", &UIItem::textDescription);
    schema.Field("textMaterial", &UIItem::textMaterial);
    schema.Field("textElementalTitle", &UIItem::textElementalTitle);
    schema.Field("textElementalDescription", &UIItem::textElementalDescription);
    schema.Field("textAttributes", &UIItem::textAttributes);
    schema.Field("textRewardExp", &UIItem::textRewardExp);
    schema.Field("textSelectedAmount", &UIItem::textSelectedAmount);
    schema.Field("imageIcon", &UIItem::imageIcon);
    schema.Field("imageElementalIcon", &UIItem::imageElementalIcon);
    schema.Field("textTier", &UIItem::textTier);
    schema.Field("panelFrame", &UIItem::panelFrame);
    schema.Field("uiLevel", &UIItem::uiLevel);
    schema.Field("uiAttributes", &UIItem::uiAttributes);
    schema.Field("uiEvolvePrice", &UIItem::uiEvolvePrice);
    schema.Field("uiSellPrice", &UIItem::uiSellPrice);
    schema.Field("buttonLevelUp", &UIItem::buttonLevelUp);
    schema.Field("buttonEvolve", &UIItem::buttonEvolve);
    schema.Field("buttonSell", &UIItem::buttonSell);
    schema.Field("buttonEquipmentManage", &UIItem::buttonEquipmentManage);
    schema.Field("uiLevelUp", &UIItem::uiLevelUp);
    schema.Field("uiEvolve", &UIItem::uiEvolve);
    schema.Field("uiSell", &UIItem::uiSell);
    schema.Field("uiEquipmentManager", &UIItem::uiEquipmentManager);
    schema.Field("eventSelectLevelUpItem", &UIItem::eventSelectLevelUpItem);
    schema.Field("eventSelectEvolveItem", &UIItem::eventSelectEvolveItem);
    schema.Field("eventSelectSellItem", &UIItem::eventSelectSellItem);
    schema.Field("eventSelectEquipmentManageCharacter", &UIItem::eventSelectEquipmentManageCharacter);
    schema.Field("equipmentBtn", &UIItem::equipmentBtn);
    schema.Field("btn_3d", &UIItem::btn_3d);
    schema.Field("go_Attributes", &UIItem::go_Attributes);
    schema.Field("uiFormationManager", &UIItem::uiFormationManager);
    schema.Field("inTeamObject", &UIItem::inTeamObject);
    schema.Field("inSelectedTeamObject", &UIItem::inSelectedTeamObject);
    schema.Field("equippedObject", &UIItem::equippedObject);
    schema.Field("notShowInTeamStatus", &UIItem::notShowInTeamStatus);
    schema.Field("notShowEquippedStatus", &UIItem::notShowEquippedStatus);
    schema.Field("displayStats", &UIItem::displayStats);
    schema.Field("textDisplayStats", &UIItem::textDisplayStats);
    schema.Field("characterModelContainer", &UIItem::characterModelContainer);
    schema.Field("characterModelLayer", &UIItem::characterModelLayer).Range(0, 31);
    schema.Field("useFormatForInfo", &UIItem::useFormatForInfo);
    schema.Field("excludeEquipmentAttributes", &UIItem::excludeEquipmentAttributes);
    schema.Field("isHideUIAttributes", &UIItem::isHideUIAttributes);
    schema.Action("rewerdBtnGo", &UIItem::rewerdBtnGo);
}

void UIItem::OnCreate() {
    UIDataItem::OnCreate();
    SetActive(inTeamObject, false);
    SetActive(inSelectedTeamObject, false);
    SetActive(equippedObject, false);
    // An empty snapshot equals no status, so the first frame draws the figure and the marks hidden
    // above.
    drawnStatus.reset();
}

void UIItem::OnFrame() {
    UIDataItem::OnFrame();
    // An input of `UpdateDisplayStats` or `UpdateMarks` that is missing from this snapshot would
    // leave the card stale when it changes.
    Status status{PlayerItem::Revision(), PlayerFormation::Revision(),
                  data ? data->exp : 0,   selectedAmount,
                  displayStats,           notShowInTeamStatus,
                  notShowEquippedStatus,  uiFormationManager ? uiFormationManager->SelectedFormationName() : ""};
    if (drawnStatus == status)
        return;
    UpdateDisplayStats();
    UpdateMarks(status.formationName);
    // Moved last, because `UpdateMarks` still reads the formation name from it.
    drawnStatus = std::move(status);
}

void UIItem::UpdateDisplayStats() {
    // The empty check must come first: `DisplayStatsText` reads `data` without testing it.
    if (textDisplayStats)
        textDisplayStats->SetValue(IsEmpty() ? "" : DisplayStatsText());
}

std::string UIItem::DisplayStatsText() const {
    switch (displayStats) {
        case DisplayStats::Level:
            // An item flagged `isNotLvUi` shows no level. One whose definition is not found still
            // does.
            if (const BaseItem* definition = data->ItemData(); definition && definition->isNotLvUi)
                return {};
            return LanguageManager::FormatInfo(GameText::TITLE_LEVEL, data->Level());
        case DisplayStats::SellPrice:
            return N0(data->SellPrice());
        case DisplayStats::RewardExp:
            return N0(data->RewardExp());
        case DisplayStats::SelectedAmount:
            return N0(selectedAmount);
        case DisplayStats::Hidden:
            return {};
        default:
            if (!data->ActorItemData())
                return {};
            // The offset from `AttributeHp` is the index into the table: `AttributeSpd` is 9 and
            // `AttributeHp` 4, so it reads entry 5. A value added among the `Attribute` ones needs
            // its entry at the same place in `statTable`, and `Hidden` must keep its own case
            // above.
            const StatInfo& stat =
                statTable[static_cast<int>(displayStats) - static_cast<int>(DisplayStats::AttributeHp)];
            return LanguageManager::FormatInfo(stat.titleKey, data->Attributes().*stat.member, stat.asPercent);
    }
}

void UIItem::UpdateMarks(const std::string& formationName) {
    const bool isInTeam = !IsEmpty() && !notShowInTeamStatus && !data->InTeamFormations().empty();
    // Builds on `isInTeam`, so `notShowInTeamStatus` suppresses both team marks.
    const bool isInSelectedTeam = isInTeam && uiFormationManager && data->IsInTeamFormation(formationName);
    // The general mark gives way to the selected one where the layout has both. Without an
    // `inSelectedTeamObject`, an item in the selected formation keeps the general mark.
    SetActive(inTeamObject, isInTeam && !(isInSelectedTeam && inSelectedTeamObject));
    SetActive(inSelectedTeamObject, isInSelectedTeam);
    SetActive(equippedObject, !IsEmpty() && !notShowEquippedStatus && data->EquippedByItem());
}

void UIItem::SetSelectedAmount(int amount) {
    // Asking for 5 of a stack of 3 selects 3; without a record the cap is 0.
    selectedAmount = std::min(amount, data ? data->amount : 0);
    SetupSelectedAmount();
}

void UIItem::SetRequiredAmount(int amount) {
    requiredAmount = amount;
    SetupSelectedAmount();
}

void UIItem::SetAmounts(int chosen, int required) {
    // Written directly to avoid the cap in `SetSelectedAmount`. The text is then drawn once, with
    // both amounts in place.
    selectedAmount = chosen;
    SetRequiredAmount(required);
}

void UIItem::SetupSelectedAmount(int chosen, int required) {
    // 2 of 5 gives "2/5" and 0 of 5 gives "0/5". Without a requirement, 3 gives "3" and 0 leaves
    // the label blank.
    if (textSelectedAmount)
        textSelectedAmount->SetValue(required != 0 ? N0(chosen) + "/" + N0(required) : chosen != 0 ? N0(chosen) : "");
}

void UIItem::Select(int amount, bool invokeEvent) {
    // Set before the event, so a listener that asks the card gets the capped amount.
    SetSelectedAmount(amount);
    if (invokeEvent)
        eventSelect.Raise(this);
}

void UIItem::SetupInfo(const PlayerItem* record) {
    // A blank record stands in for none, so the helpers below can take a reference and overwrite
    // what the previous item left.
    const PlayerItem blank;
    const PlayerItem& item = record ? *record : blank;
    if (const BaseItem* definition = item.ItemData())
        SetupCodex(*definition);
    SetupLook(item);
    SetupFigures(item);
    SetupModel(item.CharacterData());
    // The snapshot does not say which record was drawn. Two items with the same exp could compare
    // equal, and without this reset the new one would keep the old one's figure and marks.
    drawnStatus.reset();
}

void UIItem::SetupLook(const PlayerItem& item) {
    const BaseItem* definition = item.ItemData();
    SetText(textTitle, definition ? definition->title : "");
    SetText(textDescription, definition ? definition->description : "");
    SetText(textMaterial, definition ? definition->materialText : "");
    SetSprite(imageIcon, item.Icon());

    const CharacterItem* character = item.CharacterData();
    const Elemental* element = character ? character->elemental : nullptr;
    // Without an element the old texts and icon stay as they were, since their objects are
    // switched off below.
    if (element) {
        SetText(textElementalTitle, element->title);
        SetText(textElementalDescription, element->description);
        SetSprite(imageElementalIcon, element->icon);
    }
    SetOwnerActive(textElementalTitle, element != nullptr);
    SetOwnerActive(textElementalDescription, element != nullptr);
    SetOwnerActive(imageElementalIcon, element != nullptr);

    const ItemTier* tier = item.Tier();
    SetText(textTier, tier ? tier->title : "");
    if (tier && textTier)
        textTier->color = tier->color;
    if (panelFrame) {
        constexpr Color night{0.07f, 0.09f, 0.17f}, clear{0, 0, 0, 0};
        // The element's colour wins over the tier's, and an item with neither gets plain `night`.
        // Without a definition the frame turns fully transparent, so an empty card shows none.
        const Color ground = element ? element->color : tier ? tier->color : night;
        panelFrame->color = definition ? Mix(ground, night, 0.62f) : clear;
        panelFrame->bottomColor = definition ? Mix(ground, night, 0.22f) : clear;
        panelFrame->rimColor = tier ? tier->color : clear;
    }
}

void UIItem::SetupFigures(const PlayerItem& item) {
    const BaseActorItem* actor = item.ActorItemData();
    if (textAttributes)
        textAttributes->SetValue(actor ? item.Attributes().GetDescription(item.EquipmentBonus()) : "");
    if (uiAttributes) {
        // Only the visibility depends on these flags; the stats are handed over below in either
        // case.
        if (actor && !isHideUIAttributes)
            uiAttributes->Show();
        else
            uiAttributes->Hide();
        const CalculationAttributes own = item.Attributes();
        // `Attributes()` leaves out what equipment gives, so the bonus is added here unless the
        // layout excludes it.
        uiAttributes->SetData(
            std::make_shared<CalculationAttributes>(excludeEquipmentAttributes ? own : item.EquipmentBonus() + own));
    }
    if (uiLevel) {
        // The level is hidden for items that are not actors, and for actors flagged `isNotLvUi`.
        uiLevel->Self().SetActive(actor && !actor->isNotLvUi);
        uiLevel->ShowLevelOf(item);
    }
    if (uiEvolvePrice)
        uiEvolvePrice->SetData(UICurrency::SoftAmount(item.EvolvePrice()));
    if (uiSellPrice)
        uiSellPrice->SetData(UICurrency::SoftAmount(item.SellPrice()));
    if (textRewardExp)
        textRewardExp->SetValue(useFormatForInfo
                                    ? LanguageManager::FormatInfo(GameText::TITLE_REWARD_EXP, item.RewardExp())
                                    : N0(item.RewardExp()));
}

void UIItem::SetupModel(const CharacterItem* character) {
    if (!characterModelContainer)
        return;
    // Clears the container before the checks below, so changing to an item without a model leaves
    // it empty. Switching a model off first keeps it from showing beside its successor, even if
    // its destruction takes effect later.
    for (const auto& shown : characterModelContainer->Children()) {
        shown->SetActive(false);
        shown->Destroy();
    }
    if (!character || !character->model)
        return;
    BaseCharacterEntity& model = character->model.Create(characterModelContainer.Get(), false);
    // Done after the model is created, so that its parts exist to receive the layer.
    SetLayer(model.Self(), characterModelLayer);
    model.SetContainer(*characterModelContainer);
}

void UIItem::UpdateData() {
    SetupInfo(data.get());
    SetupSelectedAmount();

    // Guards each read of `data` below through short-circuiting, so an empty card gets disabled
    // buttons.
    const bool hasItem = !IsEmpty();
    if (buttonLevelUp || buttonEvolve || buttonSell) {
        Attach(buttonLevelUp, this, &UIItem::OnClickLevelUp, hasItem && data->CanLevelUp());
        Attach(buttonEvolve, this, &UIItem::OnClickEvolve, hasItem && data->CanEvolve());
        Attach(buttonSell, this, &UIItem::OnClickSell, hasItem && data->CanSell());
    }
    if (!buttonEquipmentManage)
        return;

    // Three cases follow. A material hides the parts and disables the button; an empty card or an
    // item that is no character shows the parts but disables the button; another character shows
    // the parts and enables it.
    const CharacterItem* character = hasItem ? data->CharacterData() : nullptr;
    const bool isMaterial = character && character->isMaterial;
    for (const Ref<Object>& part : {equipmentBtn, btn_3d, go_Attributes})
        SetActive(part, !isMaterial);
    Attach(buttonEquipmentManage, this, &UIItem::OnClickManageEquipment, character && !isMaterial);
}

void UIItem::Clear() {
    SetupInfo(nullptr);
    // Also blanks the amount text, as both numbers are 0.
    SetAmounts(0, 0);
}

void UIItem::OnClickLevelUp() {
    if (!uiLevelUp || !data)
        return;
    // The screen gets its item before the event is raised, so it already holds the item when a
    // listener shows it. The other click handlers keep this order too.
    uiLevelUp->SetItem(data);
    eventSelectLevelUpItem.Raise();
}

void UIItem::OnClickEvolve() {
    if (!uiEvolve || !data)
        return;
    uiEvolve->SetItem(data);
    eventSelectEvolveItem.Raise();
}

void UIItem::OnClickSell() {
    if (!uiSell || !data)
        return;
    // The sell screen takes a list of ids rather than a record, so this passes a list of one.
    uiSell->SetSelectingItemIds({data->id});
    eventSelectSellItem.Raise();
}

void UIItem::OnClickManageEquipment() {
    if (!uiEquipmentManager || !data)
        return;
    uiEquipmentManager->SetCharacter(data);
    eventSelectEquipmentManageCharacter.Raise();
}

void UIItem::rewerdBtnGo() {
    // Does nothing for a card without a record, or for a record whose definition is not found.
    if (const BaseItem* definition = data ? data->ItemData() : nullptr)
        ClaimCollectionReward(*definition);
}

}  // namespace quarn
