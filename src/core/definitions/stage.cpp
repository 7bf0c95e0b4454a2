#include "core/definitions/stage.h"

#include <set>

#include "core/definitions/character_item.h"
#include "core/records/player_item.h"
#include "core/stats/level.h"
#include "core/stats/weighted_randomizer.h"
#include "engine/content/schema.h"

namespace quarn {

void StageFoe::Describe(Schema<StageFoe>& schema) {
    schema.Field("character", &StageFoe::character);
    schema.Field("level", &StageFoe::level).Range(0, highestLevel);
}

void StageWave::Describe(Schema<StageWave>& schema) {
    schema.Field("useRandomFoes", &StageWave::useRandomFoes);
    schema.Field("foes", &StageWave::foes);
}

void StageRandomFoe::Describe(Schema<StageRandomFoe>& schema) {
    schema.Field("foes", &StageRandomFoe::foes);
    schema.Field("randomWeight", &StageRandomFoe::randomWeight).AtLeast(0);
}

const StageRandomFoe* Stage::RandomFoes() const {
    return PickByWeight(randomFoes);
}

PlayerItems Stage::GetCharacters() const {
    PlayerItems items;
    std::set<std::string> listed;
    auto list = [&](const std::vector<StageFoe>& foes) {
        for (const StageFoe& foe : foes) {
            if (!foe.character)
                continue;
            const std::string id = foe.character->Id() + "_" + std::to_string(foe.level);
            if (listed.insert(id).second)
                items.emplace_back(PlayerItem::CreateActorItemWithLevel(*foe.character, foe.level))->id = id;
        }
    };
    for (const StageRandomFoe& group : randomFoes)
        list(group.foes);
    for (const StageWave& wave : waves)
        if (!wave.useRandomFoes)
            list(wave.foes);
    return items;
}

void Stage::Describe(Schema<Stage>& schema) {
    schema.Base<BaseStage>();
    schema.Field("environment", &Stage::environment);
    schema.Field("waves", &Stage::waves);
    schema.Field("randomFoes", &Stage::randomFoes);
    schema.Check([](const Stage& stage) -> std::string {
        if (!stage.randomFoes.empty())
            return {};
        for (std::size_t i = 0; i < stage.waves.size(); ++i) {
            if (stage.waves[i].useRandomFoes)
                return "the stage '" + stage.name + "' has a random wave but no randomFoes";
            // Such a wave draws a group too, and there is none to draw.
            if (stage.waves[i].foes.empty())
                return "wave " + std::to_string(i + 1) + " of the stage '" + stage.name +
                       "' has no foes, and the stage no randomFoes";
        }
        return {};
    });
}

}  // namespace quarn
