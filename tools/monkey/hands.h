// The monkey's inputs. Each is made as a command of the scripted player, so that a log of them can be played again.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "monkey/coverage.h"
#include "monkey/dice.h"
#include "player/scripted_player.h"
#include "player/targets.h"

namespace quarn {

class Hands {
public:
    Hands(Dice& dice, Coverage& coverage) : dice(dice), coverage(coverage) {}

    void DoSomething(ScriptedPlayer& player);

    void Tap(ScriptedPlayer& player, const ReachableControl& control);
    void Run(ScriptedPlayer& player, const std::string& command, const std::string& remark = {});
    /// Adds a line to the log.
    void Note(std::string line);

    std::vector<std::string> log;
    /// Prints each line before it is carried out, for a run that crashes.
    bool isTracing = false;

private:
    const ReachableControl& Choose(const std::vector<ReachableControl>& targets);
    Vec2 AnyPoint();
    void Mash(ScriptedPlayer& player, const std::vector<ReachableControl>& targets);

    Dice& dice;
    Coverage& coverage;
    /// By path.
    std::map<std::string, int> taps;
};

}  // namespace quarn
