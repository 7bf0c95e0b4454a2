// An amount of a currency with its icon: a balance, a price or a reward.
#pragma once

#include "core/records/player_currency.h"
#include "core/ui_library/ui_data_item.h"

namespace quarn {

class Image;
class Text;

class UICurrency : public UIDataItem<PlayerCurrency> {
public:
    Ref<Image> imageIcon;
    Ref<Text> textAmount;

    static void Describe(Schema<UICurrency>& schema);

    /// Records to show as a price or a reward. They are not the player's balances.
    static Record SoftAmount(int amount);
    static Record HardAmount(int amount);

    void SetupInfo(const PlayerCurrency* currency);
    void UpdateData() override { SetupInfo(data.get()); }
    void Clear() override { SetupInfo(nullptr); }
    bool IsEmpty() const override { return !data || data->dataId.empty(); }
};

}  // namespace quarn
