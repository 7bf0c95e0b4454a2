// What the device remembers beside the save: boosts, option switches and race research.
// The values can be read from anywhere; the component in the first scene counts the watched boosts down.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace quarn {

enum class Boost { Speed, Gold, Exp, Atk, Def, Hp };
enum class Race { Human, Angel, Animal, Devil, Elemental, Elf, Orc, Undead };
enum class ResearchStat { Hp, Atk, Def, MAtk, MDef, Spd, Eva, Acc, Cri, CriDamage };

// The settings keys are made of these names, so a name that changes loses what players have stored.
constexpr const char* EnumNames(Boost) {
    return "Speed Gold Exp Atk Def Hp";
}
constexpr const char* EnumNames(Race) {
    return "Human Angel Animal Devil Elemental Elf Orc Undead";
}
constexpr const char* EnumNames(ResearchStat) {
    return "Hp Atk Def MAtk MDef Spd Eva Acc Cri CriDamage";
}

constexpr int boostCount = 6;
constexpr int raceCount = 8;
constexpr int researchStatCount = 10;

/// Every stored value is saved as it is written.
class GameManager : public Component {
public:
    /// How long a watched boost lasts, in seconds of game time.
    int adsTime = 0;

    /// Null when no scene has brought one.
    static GameManager* Instance();

    /// Watched and still running, or bought.
    static bool IsBoosted(Boost boost) { return RewardValue(boost) > 0 || AdsXValue(boost) > 0; }
    /// Seconds left of a watched boost; `adsTime` while none runs. Not stored.
    static int BoostTime(Boost boost);
    static void SetBoostTime(Boost boost, int seconds);
    /// 1 while a watched boost runs. Not stored.
    static int RewardValue(Boost boost);
    static void SetRewardValue(Boost boost, int value);
    /// 1 once the boost is bought for good.
    static int AdsXValue(Boost boost);
    static void SetAdsXValue(Boost boost, int value);

    /// 1 means that the music is off.
    static int MusicOnOff();
    static void SetMusicOnOff(int value);
    /// 0 is low, 1 medium and 2 high.
    static int QualityValue();
    static void SetQualityValue(int value);
    /// 1 repeats a stage that was won.
    static int AutoStageValue();
    static void SetAutoStageValue(int value);

    /// The research material in hand.
    static int ResearchGold();
    static void SetResearchGold(int value);
    static int ResearchLv(Race race);
    static void SetResearchLv(Race race, int level);
    /// In per cent: 1 adds a hundredth of the stat.
    static float Research(Race race, ResearchStat stat);
    static void SetResearch(Race race, ResearchStat stat, float percent);

    void OnCreate() override;
    void OnStart() override;

    static void Describe(Schema<GameManager>& schema);

private:
    Routine TimeGo();
};

}  // namespace quarn
