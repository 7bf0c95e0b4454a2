// A stage of the turn-based game: its scenery and its waves of foes.
#pragma once

#include "core/definitions/base_stage.h"

namespace quarn {

class BaseEnvironmentData;
class CharacterItem;

struct StageFoe {
    const CharacterItem* character = nullptr;
    int level = 0;

    static void Describe(Schema<StageFoe>& schema);
};

struct StageWave {
    /// Draws a group of the stage's `randomFoes`, as does a wave without foes.
    bool useRandomFoes = false;
    std::vector<StageFoe> foes;

    static void Describe(Schema<StageWave>& schema);
};

struct StageRandomFoe {
    std::vector<StageFoe> foes;
    int randomWeight = 0;

    static void Describe(Schema<StageRandomFoe>& schema);
};

class Stage : public BaseStage {
public:
    const BaseEnvironmentData* environment = nullptr;
    std::vector<StageWave> waves;
    std::vector<StageRandomFoe> randomFoes;

    /// Null when the stage has no groups.
    const StageRandomFoe* RandomFoes() const;
    std::vector<std::shared_ptr<PlayerItem>> GetCharacters() const override;

    static void Describe(Schema<Stage>& schema);
};

}  // namespace quarn
