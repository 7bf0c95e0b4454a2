// The widgets that play ads: one that starts a timed boost, and two that give nothing.
#pragma once

#include "core/settings/game_manager.h"
#include "engine/platform/ad_service.h"

namespace quarn {

class Text;

/// Earns one of the six boosts with an ad, and shows how long it has left.
class AdsManager_BoostRewarded : public Component {
public:
    Boost boost = Boost::Speed;
    Ref<Text> timeText;
    /// The offer to buy the boost for good, hidden once it is bought.
    Ref<Object> adsIapBtn;
    /// Active while the boost is not in force, and while it is.
    Ref<Object> idleObject;
    Ref<Object> boostedObject;
    Event<> eventBoostStarted;

    static void Describe(Schema<AdsManager_BoostRewarded>& schema);

    void OnStart() override;

    /// Does nothing while the boost is in force, or no ad is ready.
    void ShowRewardedAd();

private:
    void HandleShowResult(AdResult result);
    Routine go();
    void ShowState();
};

/// Plays a video of the rewarded placement, for no reward.
class AdsManager_Rewarded : public Component {
public:
    static void Describe(Schema<AdsManager_Rewarded>& schema);

    void ShowRewardedAd();
};

/// Plays an ad of the default placement.
class AdsManager_Simple : public Component {
public:
    static void Describe(Schema<AdsManager_Simple>& schema);

    void ShowAd();
};

}  // namespace quarn
