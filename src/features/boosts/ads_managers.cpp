/*
 * Plays ads on request and turns a finished rewarded ad into a timed boost. ShowRewardedAd passes
 * HandleShowResult along with the ad; when the ad was watched to its end, that method sets the
 * boost's time and reward flag in GameManager. A loop started in OnStart reads those values back
 * once a second and redraws the countdown. The two plainer components show an ad and change no
 * boost.
 */
#include "features/boosts/ads_managers.h"

#include <fmt/format.h>

#include "engine/content/schema.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace quarn {
namespace {

constexpr std::string_view rewardedPlacement = "rewardedVideo";

// When there is no ad service or the placement is not ready, `onEnd` is dropped without being
// called, so a caller cannot count on hearing back.
void ShowIfReady(std::string_view placement, AdService::OnEnd onEnd = {}) {
    if (AdService* ads = AdService::Current(); ads && ads->IsReady(placement))
        ads->Show(placement, std::move(onEnd));
}

void LogResult(AdResult result) {
    switch (result) {
        case AdResult::Finished:
            return Log::Info("The ad was successfully shown.");
        case AdResult::Skipped:
            return Log::Info("The ad was skipped before reaching the end.");
        case AdResult::Failed:
            return Log::Error("The ad failed to be shown.");
    }
}

}  // namespace

void AdsManager_BoostRewarded::Describe(Schema<AdsManager_BoostRewarded>& schema) {
    schema.Field("boost", &AdsManager_BoostRewarded::boost).Required();
    schema.Field("timeText", &AdsManager_BoostRewarded::timeText).Required();
    schema.Field("adsIapBtn", &AdsManager_BoostRewarded::adsIapBtn);
    schema.Field("idleObject", &AdsManager_BoostRewarded::idleObject);
    schema.Field("boostedObject", &AdsManager_BoostRewarded::boostedObject);
    schema.Field("eventBoostStarted", &AdsManager_BoostRewarded::eventBoostStarted);
    schema.Action("ShowRewardedAd", &AdsManager_BoostRewarded::ShowRewardedAd);
}

void AdsManager_BoostRewarded::OnStart() {
    Start(go());
}

void AdsManager_BoostRewarded::ShowRewardedAd() {
    // A boost that is already running or bought takes no further ad, so watching again cannot
    // refill a countdown halfway.
    if (GameManager::RewardValue(boost) == 0 && GameManager::AdsXValue(boost) == 0)
        ShowIfReady(rewardedPlacement, TiedTo(this, &AdsManager_BoostRewarded::HandleShowResult));
}

void AdsManager_BoostRewarded::HandleShowResult(AdResult result) {
    if (result == AdResult::Finished) {
        // The countdown of a boost that ended within the last second has not been refilled yet.
        if (const GameManager* settings = GameManager::Instance())
            GameManager::SetBoostTime(boost, settings->adsTime);
        GameManager::SetRewardValue(boost, 1);
        // Runs after both values are set, because it reads them. Without it the display would lag
        // until the loop wakes, up to a second later.
        ShowState();
        eventBoostStarted.Raise();
    }
    LogResult(result);
}

Routine AdsManager_BoostRewarded::go() {
    while (true) {
        // Comes before the wait, so that the first state shows without a second's delay.
        ShowState();
        co_await Seconds(1);
    }
}

void AdsManager_BoostRewarded::ShowState() {
    const int seconds = GameManager::BoostTime(boost);
    // Checked before the timed boost: a bought one has no countdown to show, even if an earlier ad
    // left its flag set.
    if (GameManager::AdsXValue(boost) == 1) {
        timeText->SetValue("적용중");
        SetActive(adsIapBtn, false);
    } else if (GameManager::RewardValue(boost) == 1) {
        // Minutes are taken modulo 60, so 125 seconds read 02:05.
        timeText->SetValue(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
    } else {
        timeText->SetValue("");
    }
    SetActive(idleObject, !GameManager::IsBoosted(boost));
    SetActive(boostedObject, GameManager::IsBoosted(boost));
}

void AdsManager_Rewarded::Describe(Schema<AdsManager_Rewarded>& schema) {
    schema.Action("ShowRewardedAd", &AdsManager_Rewarded::ShowRewardedAd);
}

void AdsManager_Rewarded::ShowRewardedAd() {
    ShowIfReady(rewardedPlacement, LogResult);
}

void AdsManager_Simple::Describe(Schema<AdsManager_Simple>& schema) {
    schema.Action("ShowAd", &AdsManager_Simple::ShowAd);
}

void AdsManager_Simple::ShowAd() {
    ShowIfReady(AdService::defaultPlacement);
}

}  // namespace quarn
