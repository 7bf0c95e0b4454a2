// The card of one item, from a tile in a list to a whole page. The layout decides which of its parts exist.
#pragma once

#include <optional>

#include "core/records/player_item.h"
#include "core/ui_library/ui_data_item.h"
#include "screens/cards/codex_block.h"

namespace quarn {

class Button;
class FormationChooser;
class Image;
class Panel;
class Text;
class UIAttributes;
class UICurrency;
class UIEquipmentManager;
class UIItem;
class UIItemEvolve;
class UIItemLevelUp;
class UIItemSell;
class UILevel;

using UIItemEvent = Event<UIItem*>;

/// The `Attribute` ones are in the order of `statTable`.
enum class DisplayStats {
    Level,
    SellPrice,
    RewardExp,
    SelectedAmount,
    AttributeHp,
    AttributePAtk,
    AttributePDef,
    AttributeMAtk,
    AttributeMDef,
    AttributeSpd,
    AttributeEva,
    AttributeAcc,
    AttributeHpRate,
    AttributePAtkRate,
    AttributePDefRate,
    AttributeMAtkRate,
    AttributeMDefRate,
    AttributeSpdRate,
    AttributeEvaRate,
    AttributeAccRate,
    AttributeCritChance,
    AttributeCritDamageRate,
    AttributeBlockChance,
    AttributeBlockDamageRate,
    AttributeResistanceChance,
    Hidden,
};

constexpr const char* EnumNames(DisplayStats) {
    return "Level SellPrice RewardExp SelectedAmount AttributeHp AttributePAtk AttributePDef AttributeMAtk "
           "AttributeMDef AttributeSpd AttributeEva AttributeAcc AttributeHpRate AttributePAtkRate AttributePDefRate "
           "AttributeMAtkRate AttributeMDefRate AttributeSpdRate AttributeEvaRate AttributeAccRate AttributeCritChance "
           "AttributeCritDamageRate AttributeBlockChance AttributeBlockDamageRate AttributeResistanceChance Hidden";
}

class UIItem : public UIDataItem<PlayerItem>, public CodexBlock {
public:
    Ref<Text> textTitle, textDescription, textMaterial, textElementalTitle, textElementalDescription;
    Ref<Text> textAttributes, textRewardExp, textSelectedAmount;
    Ref<Image> imageIcon, imageElementalIcon;
    /// The tier's name, in its colour.
    Ref<Text> textTier;
    /// Takes the tier's colour as its rim, and the element's, or else the tier's, as its ground.
    Ref<Panel> panelFrame;

    Ref<UILevel> uiLevel;
    Ref<UIAttributes> uiAttributes;
    Ref<UICurrency> uiEvolvePrice, uiSellPrice;

    // Each button hands the item to its screen and raises an event, which the layout wires to showing that screen.
    Ref<Button> buttonLevelUp, buttonEvolve, buttonSell, buttonEquipmentManage;
    Ref<UIItemLevelUp> uiLevelUp;
    Ref<UIItemEvolve> uiEvolve;
    Ref<UIItemSell> uiSell;
    Ref<UIEquipmentManager> uiEquipmentManager;
    Event<> eventSelectLevelUpItem, eventSelectEvolveItem, eventSelectSellItem, eventSelectEquipmentManageCharacter;
    /// Hidden for a material, on a card that has `buttonEquipmentManage`.
    Ref<Object> equipmentBtn, btn_3d, go_Attributes;

    Ref<FormationChooser> uiFormationManager;
    Ref<Object> inTeamObject, inSelectedTeamObject, equippedObject;
    bool notShowInTeamStatus = false;
    bool notShowEquippedStatus = false;

    DisplayStats displayStats = DisplayStats::Level;
    Ref<Text> textDisplayStats;

    Ref<Object> characterModelContainer;
    int characterModelLayer = 0;

    bool useFormatForInfo = false;
    bool excludeEquipmentAttributes = false;
    bool isHideUIAttributes = false;

    static void Describe(Schema<UIItem>& schema);

    void OnCreate() override;
    void OnFrame() override;

    // Giving the card a record sets both amounts back to 0.
    int SelectedAmount() const { return selectedAmount; }
    /// At most the whole stack.
    void SetSelectedAmount(int amount);
    int RequiredAmount() const { return requiredAmount; }
    void SetRequiredAmount(int amount);
    /// For the card of a requirement, which counts other cards: `chosen` is not capped by its own stack.
    void SetAmounts(int chosen, int required);
    void SetupSelectedAmount() { SetupSelectedAmount(selectedAmount, requiredAmount); }
    /// Only the text.
    void SetupSelectedAmount(int chosen, int required);

    bool Selected() const override { return selectedAmount > 0; }
    void SetSelected(bool value) override { SetSelectedAmount(value && data ? data->amount : 0); }
    using UIDataItem::Select;
    void Select(int amount, bool invokeEvent);

    void SetupInfo(const PlayerItem* record);
    void UpdateDisplayStats();
    void UpdateData() override;
    void Clear() override;
    bool IsEmpty() const override { return !data || data->dataId.empty(); }

    void OnClickLevelUp();
    void OnClickEvolve();
    void OnClickSell();
    void OnClickManageEquipment();
    void rewerdBtnGo();

private:
    /// All that the figure and the marks depend on. A list has a thousand cards, and nearly none changes in a frame.
    struct Status {
        std::uint64_t itemRevision, formationRevision;
        int exp, selectedAmount;
        DisplayStats displayStats;
        bool notShowInTeamStatus, notShowEquippedStatus;
        std::string formationName;

        bool operator==(const Status&) const = default;
    };

    std::string DisplayStatsText() const;
    void UpdateMarks(const std::string& formationName);
    void SetupLook(const PlayerItem& item);
    void SetupFigures(const PlayerItem& item);
    void SetupModel(const CharacterItem* character);

    int selectedAmount = 0;
    int requiredAmount = 0;
    std::optional<Status> drawnStatus;
};

}  // namespace quarn
