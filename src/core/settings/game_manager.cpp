/*
 * Holds the watched boosts in memory for the run, and keeps bought boosts, options and research in
 * the preferences. The accessors are static and work without a component. The first component to
 * be created becomes the instance, outlives its scene and runs the countdown, while later ones
 * remove themselves. The countdown shares its state with the setters, so a boost is started simply
 * by setting its reward value to 1.
 */
#include "core/settings/game_manager.h"

#include "engine/content/schema.h"
#include "engine/platform/display.h"
#include "engine/platform/platform.h"
#include "engine/run_wide.h"

namespace quarn {

namespace {

struct WatchedBoost {
    int time = 0;
    int rewardValue = 0;
};

struct ManagerState {
    Ref<GameManager> instance;
    std::array<WatchedBoost, boostCount> boosts;
};

// `at` throws for a value outside the enum instead of touching other memory.
WatchedBoost& Watched(Boost boost) {
    return RunWide<ManagerState>().boosts.at(static_cast<int>(boost));
}

void Store(std::string_view key, int value) {
    Prefs().WriteInt(key, value);
    Prefs().Save();
}

// The battle asks for these keys with every stat that it reads, so they are put together once.
const std::string& BoughtKey(Boost boost) {
    // Filled on the first call and constant from then on, so references to the keys stay valid.
    // Gold gives "GoldAdsXValue".
    static const auto keys = [] {
        std::array<std::string, boostCount> all;
        for (int i = 0; i < boostCount; ++i)
            all[i] = NameOf(static_cast<Boost>(i)) + "AdsXValue";
        return all;
    }();
    return keys.at(static_cast<int>(boost));
}

// Elf and CriDamage give "ElfResearch_CriDamage". The tables are sized by the counts in the
// header, which must grow along with the enums.
const std::string& ResearchKey(Race race, ResearchStat stat) {
    static const auto keys = [] {
        std::array<std::array<std::string, researchStatCount>, raceCount> all;
        for (int r = 0; r < raceCount; ++r)
            for (int s = 0; s < researchStatCount; ++s)
                all[r][s] = NameOf(static_cast<Race>(r)) + "Research_" + NameOf(static_cast<ResearchStat>(s));
        return all;
    }();
    return keys.at(static_cast<int>(race)).at(static_cast<int>(stat));
}

std::string ResearchLevelKey(Race race) {
    return NameOf(race) + "ResearchLv";
}

}  // namespace

GameManager* GameManager::Instance() {
    return RunWide<ManagerState>().instance.Get();
}

int GameManager::BoostTime(Boost boost) {
    return Watched(boost).time;
}

void GameManager::SetBoostTime(Boost boost, int seconds) {
    Watched(boost).time = seconds;
}

int GameManager::RewardValue(Boost boost) {
    return Watched(boost).rewardValue;
}

void GameManager::SetRewardValue(Boost boost, int value) {
    Watched(boost).rewardValue = value;
}

int GameManager::AdsXValue(Boost boost) {
    return Prefs().ReadInt(BoughtKey(boost));
}

void GameManager::SetAdsXValue(Boost boost, int value) {
    Store(BoughtKey(boost), value);
}

int GameManager::MusicOnOff() {
    return Prefs().ReadInt("MusicOnOff");
}

void GameManager::SetMusicOnOff(int value) {
    Store("MusicOnOff", value);
}

int GameManager::QualityValue() {
    return Prefs().ReadInt("QualityValue");
}

void GameManager::SetQualityValue(int value) {
    Store("QualityValue", value);
}

int GameManager::AutoStageValue() {
    return Prefs().ReadInt("AutoStageValue");
}

void GameManager::SetAutoStageValue(int value) {
    Store("AutoStageValue", value);
}

int GameManager::ResearchGold() {
    return Prefs().ReadInt("ResearchGold");
}

void GameManager::SetResearchGold(int value) {
    Store("ResearchGold", value);
}

int GameManager::ResearchLv(Race race) {
    return Prefs().ReadInt(ResearchLevelKey(race));
}

void GameManager::SetResearchLv(Race race, int level) {
    Store(ResearchLevelKey(race), level);
}

float GameManager::Research(Race race, ResearchStat stat) {
    return Prefs().ReadFloat(ResearchKey(race, stat));
}

void GameManager::SetResearch(Race race, ResearchStat stat, float percent) {
    Prefs().WriteFloat(ResearchKey(race, stat), percent);
    Prefs().Save();
}

void GameManager::OnCreate() {
    if (Instance()) {
        Self().Destroy();
        return;
    }
    RunWide<ManagerState>().instance = this;
    Self().KeepAcrossScenes();
}

void GameManager::OnStart() {
    // Only the registered instance may start the loop. A second one would take two seconds off
    // every running boost each second.
    if (Instance() != this)
        return;
    Display::Current().keepAwake = true;
    Start(TimeGo());
}

Routine GameManager::TimeGo() {
    while (true) {
        // An idle boost is refilled on each pass, so it starts with the full time. With `adsTime`
        // 3, a boost set to 1 goes through 2 and 1 to 0 and ends on the third pass, two to three
        // seconds after it was set. Its time then reads 0 until the next pass refills it. A reward
        // value other than 0 or 1 is neither refilled nor counted down.
        for (WatchedBoost& boost : RunWide<ManagerState>().boosts) {
            if (boost.rewardValue == 0)
                boost.time = adsTime;
            else if (boost.rewardValue == 1 && --boost.time <= 0)
                boost.rewardValue = 0;
        }
        co_await Seconds(1);
    }
}

void GameManager::Describe(Schema<GameManager>& schema) {
    schema.Field("adsTime", &GameManager::adsTime).AtLeast(0);
}

}  // namespace quarn
