// The research screen of one race: material buys a small, lasting bonus on a stat picked at random.
#pragma once

#include <optional>

#include "core/settings/game_manager.h"

namespace quarn {

class Button;
class SoundSource;
class Text;

class Research : public Component {
public:
    /// Without one the screen only shows the material.
    std::optional<Race> race;
    Ref<SoundSource> audio;
    Ref<Button> lvUpBtn;
    /// The material in hand, and what the next step costs.
    Ref<Text> playerGoldText;
    Ref<Text> researchGoldText;
    /// By `ResearchStat`. Content names them `hpText`, `atkText` and so on.
    std::array<Ref<Text>, researchStatCount> statTexts;
    /// Tells how the last step went.
    Ref<Text> exText;

    static void Describe(Schema<Research>& schema);

    void OnEnable() override;

    void UiUpdate();
    void LvUpBtn();

private:
    void Step();
    void Say(std::string_view message);
};

}  // namespace quarn
