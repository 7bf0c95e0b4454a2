// Fights battles of the shipped game by automatic play: the real battle scene, started and settled by the real service.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/definitions/fake_player.h"
#include "engine/platform/random.h"
#include "player/scripted_player.h"

namespace quarn {

class BaseStage;

struct BattleReport {
    enum Outcome { Won, Lost, Endless };

    Outcome outcome = Endless;
    /// Until one side had fallen, at normal speed.
    float seconds = 0;
    int fallen = 0;
};

/// Heroes with their levels, from the first slot on.
using Party = std::vector<FakePlayerCharacter>;

/// Reads "knight 3, cleric 2". Throws `PlayError`.
Party ParseParty(std::string_view text);

/// A call that the service refuses throws `PlayError`.
class AutoBattler {
public:
    /// A battle that lasts longer than this is given up as endless.
    static constexpr float patienceSeconds = 30 * 60;

    /// Logs in as a guest. The back-end must be a local one.
    explicit AutoBattler(ScriptedPlayer& player);

    /// The seconds of a frame, on average. Longer frames are quicker to play and end the same way, but every step of
    /// an action then lasts a little longer.
    float frameSeconds = 0.4f;

    BattleReport Fight(const BaseStage& stage, const FakePlayer* helper = nullptr);
    BattleReport Duel(const FakePlayer& opponent);

    /// Goes home and reads the gates of the dungeons' page, which is where their weekdays are kept.
    std::vector<const BaseStage*> OpenDungeons();

    /// For a trial: these fight in place of the player's own heroes, and never grow.
    void Field(const Party& party);
    void Rest(double hours);
    /// Brings the stamina that the service lists up to date. Slow, since a login is hashed.
    void LogIn();

    /// The names of the skills that anyone has used.
    const std::set<std::string>& UsedSkills() const { return usedSkills; }

    static void Refuse(const std::string& error) { throw PlayError("the service answered " + error); }

private:
    void GoHome();
    BattleReport PlayOut();
    float RunFrame();

    ScriptedPlayer& player;
    Random frameLengths;
    std::set<std::string> usedSkills;
};

}  // namespace quarn
