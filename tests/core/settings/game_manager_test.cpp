/*
 * Checks that game settings come back after a restart and that a timed boost counts down across
 * scene loads. Values are set through static calls, the engine restarts, and they are read back
 * through the manager and straight from the stored preferences, which fixes the key names.
 */
#include "core/settings/game_manager.h"

#include "core/core_types.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

class Settings : public EngineTest {
protected:
    Settings() { RegisterCoreTypes(); }
};

TEST_F(Settings, OutliveTheRunUnderTheirKeys) {
    GameManager::SetAdsXValue(Boost::Gold, 1);
    GameManager::SetRewardValue(Boost::Speed, 1);
    GameManager::SetResearchLv(Race::Undead, 4);
    GameManager::SetResearch(Race::Elf, ResearchStat::CriDamage, 0.3f);
    GameManager::SetResearchGold(70);
    Restart();

    EXPECT_TRUE(GameManager::IsBoosted(Boost::Gold));
    EXPECT_FALSE(GameManager::IsBoosted(Boost::Speed));
    EXPECT_EQ(GameManager::Research(Race::Elf, ResearchStat::CriDamage), 0.3f);
    EXPECT_EQ(Prefs().ReadFloat("ElfResearch_CriDamage"), 0.3f);
    for (auto [key, value] : {std::pair{"GoldAdsXValue", 1}, {"UndeadResearchLv", 4}, {"ResearchGold", 70}})
        EXPECT_EQ(Prefs().ReadInt(key), value) << key;
}

TEST_F(Settings, AWatchedBoostRunsDownInGameTimeAcrossScenes) {
    LoadScene(R"(<object><GameManager adsTime="3"/></object>)");
    RunSeconds(0.5f);
    GameManager::SetRewardValue(Boost::Atk, 1);
    // The second scene's manager does not survive beside the first, so its 99 seconds must not
    // replace the 3 being counted.
    LoadScene(R"(<object name="Second"><GameManager adsTime="99"/></object>)");

    Time().scale = 0;
    RunSeconds(2);
    EXPECT_EQ(engine->world.Find("Second"), nullptr);
    Time().scale = 1;
    // The last pair is one second after the boost ran out: the time left reads the full 3 again,
    // but the boost stays off.
    for (auto [left, isOn] : {std::pair{2, true}, {1, true}, {0, false}, {3, false}}) {
        RunSeconds(1);
        EXPECT_EQ(GameManager::BoostTime(Boost::Atk), left);
        EXPECT_EQ(GameManager::IsBoosted(Boost::Atk), isOn);
    }
}

}  // namespace
}  // namespace quarn
