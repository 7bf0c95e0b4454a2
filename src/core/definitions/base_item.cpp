/*
 * Describes and exports what items share, in two layers. BaseItem writes the identity, category,
 * tier and stack size, and BaseActorItem extends that same JSON object with its fixed prices,
 * experience and evolution. Virtual calls let a derived class supply the type name, stack size and
 * evolution while the export itself stays here.
 */
#include "core/definitions/base_item.h"

#include "core/stats/json_object.h"
#include "core/stats/level.h"
#include "engine/content/schema.h"

namespace quarn {

std::string BaseItem::ToJson() const {
    return JsonObject()
        .Add("id", Id())
        .Add("category", category)
        .Add("itemTier", itemTier)
        .Add("type", Type())
        .Add("maxStack", MaxStack())
        .Text();
}

void BaseItem::Describe(Schema<BaseItem>& schema) {
    schema.Base<BaseGameData>();
    schema.Field("isNotLvUi", &BaseItem::isNotLvUi);
    schema.Field("isNotLevelUp", &BaseItem::isNotLevelUp);
    schema.Field("isCodexEquip", &BaseItem::isCodexEquip);
    schema.Field("isCodexChar", &BaseItem::isCodexChar);
    schema.Field("icon", &BaseItem::icon);
    schema.Field("category", &BaseItem::category);
    schema.Field("itemTier", &BaseItem::itemTier);
    // An actor item may have any such value here, but its MaxStack override returns 1. With 20 in
    // this field it still exports 1.
    schema.Field("maxStack", &BaseItem::maxStack).AtLeast(1);
    schema.Field("type", &BaseItem::type);
}

int BaseActorItem::ExpForLevel(int level) const {
    // The qualifier is needed because this method hides the free function of the same name. The
    // tier is tested first, as both the table and the highest level are read from it.
    return itemTier ? quarn::ExpForLevel(itemTier->expTable, level, itemTier->maxLevel) : 0;
}

std::string BaseActorItem::ToJson() const {
    // Starting from the base's text keeps its entries, so a field added to BaseItem::ToJson shows
    // up here too. The attributes are described below but not exported.
    return JsonObject(BaseItem::ToJson())
        .Add("useFixSellPrice", useFixSellPrice)
        .Add("fixSellPrice", fixSellPrice)
        .Add("useFixLevelUpPrice", useFixLevelUpPrice)
        .Add("fixLevelUpPrice", fixLevelUpPrice)
        .Add("useFixRewardExp", useFixRewardExp)
        .Add("fixRewardExp", fixRewardExp)
        .Add("evolveInfo", GetSpecificItemEvolve())
        .Text();
}

void BaseActorItem::Describe(Schema<BaseActorItem>& schema) {
    schema.Base<BaseItem>();
    schema.Field("useFixSellPrice", &BaseActorItem::useFixSellPrice);
    schema.Field("fixSellPrice", &BaseActorItem::fixSellPrice).AtLeast(0);
    schema.Field("useFixLevelUpPrice", &BaseActorItem::useFixLevelUpPrice);
    schema.Field("fixLevelUpPrice", &BaseActorItem::fixLevelUpPrice).AtLeast(0);
    schema.Field("useFixRewardExp", &BaseActorItem::useFixRewardExp);
    schema.Field("fixRewardExp", &BaseActorItem::fixRewardExp).AtLeast(0);
    schema.Field("attributes", &BaseActorItem::attributes);
}

}  // namespace quarn
