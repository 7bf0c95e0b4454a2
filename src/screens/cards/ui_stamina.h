// An amount of stamina with its icon: a cost, or a pool that recovers before the player's eyes.
#pragma once

#include "core/records/player_stamina.h"
#include "core/ui_library/ui_data_item.h"

namespace quarn {

class Image;
class Text;

class UIStamina : public UIDataItem<PlayerStamina> {
public:
    Ref<Image> imageIcon;
    Ref<Text> textAmount;
    /// The countdown to the next point, hidden while the pool is full.
    Ref<Text> recoveryingTime;
    /// The card adds the regained points to the very record that it shows. Nothing is saved; the service counts
    /// for itself.
    bool isCurrentPlayerStamina = false;
    /// The most that the pool holds at the player's level.
    int tempMaxStamina = 0;

    static void Describe(Schema<UIStamina>& schema);

    /// A record to show as a cost. It is not the player's pool.
    static Record Amount(StaminaKind kind, int amount);

    void OnFrame() override;

    void SetupInfo(const PlayerStamina* stamina);
    void UpdateData() override { SetupInfo(data.get()); }
    void Clear() override { SetupInfo(nullptr); }
    bool IsEmpty() const override { return !data || data->dataId.empty(); }

private:
    void Recover(const Stamina& kind, std::int64_t now);
};

}  // namespace quarn
