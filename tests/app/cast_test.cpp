/*
 * Checks that the shipped characters and the clips that animate them fit together. One test takes
 * each character alone and looks at its portrait and the joints of its model. The other starts
 * from the combatant state chart and asks of each clip track whether at least one character has
 * the joint it moves. Both read the definitions of a started game.
 */
#include <algorithm>
#include <set>

#include "battle/combatants/base_character_entity.h"
#include "core/definitions/character_item.h"
#include "engine/animation/animator.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

class Cast : public GameTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(Cast, EveryCharacterHasAPortraitOfItsOwnAndTheJointsThatClipsRelyOn) {
    std::set<std::string> portraits;
    for (const CharacterItem* character : Content::Current().All<CharacterItem>()) {
        SCOPED_TRACE(character->name);
        // The insertion reports false for a path seen before, so a shared portrait fails just as a
        // missing one does.
        EXPECT_TRUE(character->icon && portraits.insert(character->icon.path).second);
        // Stops here without a model, because the next line looks inside it.
        ASSERT_TRUE(character->model);
        const Object& model = character->model.Original().Self();
        EXPECT_TRUE(model.Get<Animator>());
        for (const char* joint : {"Root", "Torso", "Head", "Eyes"})
            EXPECT_TRUE(model.Find(joint)) << joint;
    }
}

// A rig skips the tracks that it has no joint for, so a misspelt target would fail silently.
TEST_F(Cast, EveryTrackOfACombatantsClipsMovesSomebody) {
    const auto characters = Content::Current().All<CharacterItem>();
    for (const ChartState& state : Content::Current().Find<StateChart>("combatant")->states) {
        // A state may lack either clip.
        for (const Clip* clip : {state.clip, state.overlay}) {
            if (!clip)
                continue;
            for (const ClipTrack& track : clip->tracks)
                EXPECT_TRUE(std::ranges::any_of(characters,
                                                [&](const CharacterItem* character) {
                                                    return character->model.Original().Self().Find(track.target);
                                                }))
                    << clip->name << ": " << track.target;
        }
    }
}

}  // namespace
}  // namespace quarn
