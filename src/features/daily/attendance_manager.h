// One day of the attendance board. It pays on its own day of the month, and the whole board pays once a date.
#pragma once

#include "core/definitions/loot_box.h"
#include "engine/scene/component.h"

namespace quarn {

class Button;
class Image;
class SoundSource;
class Text;

class AttendanceManager : public Component {
public:
    /// The day of the month, from 1.
    int nowDay = 1;
    LootBoxReward reward;
    int rewardGoldValue = 0;
    int rewardGemValue = 0;

    Ref<SoundSource> audio;
    /// These are filled from the values above, so that the board cannot promise one thing and pay another.
    Ref<Image> itemImage;
    Ref<Text> itemTitle;
    Ref<Text> goldText;
    Ref<Text> gemText;
    Ref<Text> nowDayText;
    /// Active on every other day.
    Ref<Object> lockGo;
    /// On its own day: active before the claim, and after it.
    Ref<Object> claimableGo;
    Ref<Object> claimedGo;
    Ref<Button> rewardBtn;
    /// The settings key that marks today as paid, "20270104". A claim takes it from the clock again.
    std::string saveDay;

    static void Describe(Schema<AttendanceManager>& schema);

    void OnStart() override;
    /// Follows the clock, since the board may stay open over midnight.
    void OnFrame() override;

    void rewardBtnGo();

private:
    /// Shows the error when it answers false.
    bool Grant() const;
};

}  // namespace quarn
