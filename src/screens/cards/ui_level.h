// A level with its experience bar. Its owner writes the numbers, and it shows them at the next frame.
#pragma once

#include <optional>

#include "core/stats/level.h"
#include "engine/scene/object.h"

namespace quarn {

class Image;
class Text;

class UILevel : public Component, public ILevel {
public:
    Ref<Text> textLevel, textCollectExp, textNextExp, textCollectPerNextExp, textRequireExp, textExpPercent;
    Ref<Text> textIncreasingExp, textIncreasedExpPercent;
    Ref<Image> imageExpGage, imageIncreasedExpGage;
    bool showMaxLevelInTextLevel = false;
    /// "Level: 3" in place of "3".
    bool useFormatForInfo = false;

    int level = 0;
    int maxLevel = 0;
    /// Includes `increasingExp`.
    int collectExp = 0;
    /// The part that is shown as about to be added.
    int increasingExp = 0;
    int nextExp = 0;

    static void Describe(Schema<UILevel>& schema);

    /// Takes over everything but `increasingExp`.
    void ShowLevelOf(const ILevel& source);

    int Level() const override { return level; }
    int MaxLevel() const override { return maxLevel; }
    int CollectExp() const override { return collectExp; }
    int NextExp() const override { return nextExp; }
    int IncreasingExp() const { return increasingExp; }

    /// Late, so that it follows its owner in the same frame.
    void OnLateFrame() override;

private:
    std::optional<std::array<int, 5>> drawn;
};

}  // namespace quarn
