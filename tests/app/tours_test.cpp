// Walks the scripts of tests/tours/ through every screen, at three shapes and in both languages, and finds what is cut
// short, off the screen or too small. See tests/tours/README.md.
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "battle/combatants/character_entity.h"
#include "battle/game_play_formation.h"
#include "battle/game_play_manager.h"
#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "engine/platform/display.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/inspection.h"
#include "engine/ui/panel.h"
#include "engine/ui/shaped_text.h"
#include "engine/ui/text.h"
#include "engine/ui/visible_rects.h"
#include "instance/game_instance.h"
#include "support/game/web_game_test.h"

namespace quarn {
namespace {

// Compared with the font size that the shaping settled on, which ExpectLegible reads from the
// shaped text.
constexpr float smallestText = 18;
constexpr float smallestTarget = 56;

/// In canvas units, so that a figure means the same at every shape.
void ExpectLegible(Text& text, const Placement& placement) {
    // The text draws into a list of its own, which is the way to its shaped glyphs. A text that
    // adds no step shows nothing, so there is nothing to measure.
    DrawList list;
    text.Draw(list, placement);
    if (list.Steps().empty())
        return;
    // The lettering is taken from the last step. If that step held another shape, std::get would
    // throw and end the test.
    const auto& lettering = std::get<Lettering>(list.Steps().back().shape);
    const ShapedText& shaped = *lettering.text;
    SCOPED_TRACE(text.Self().Path() + ": " + text.Value());

    EXPECT_GE(shaped.fontSize, smallestText);
    EXPECT_FALSE(shaped.splitsAWord);
    EXPECT_EQ(std::ranges::count(shaped.glyphs, U'…', &ShapedText::Glyph::character), 0) << "cut short";
    EXPECT_FALSE(text.Value().starts_with("TEXT_")) << "a key that no sheet has";
    const Box letters = placement.toScreen.BoundsOf({lettering.origin, lettering.origin + shaped.size});
    const Box screen{Vec2(0), Display::Current().Size()};
    // A clip other than the whole screen is taken as the sign of a scrolling area, where text may
    // rightly lie outside. Any other text has to keep its full box when that is cut to the screen.
    const bool scrolls = placement.clip != screen;
    EXPECT_TRUE(scrolls || letters.Within(screen) == letters) << "off the screen";
}

void ExpectTappable(const ReachableControl& control) {
    const Vec2 size = control.object->Get<Rect>()->Size();
    // The shorter side counts, so 200 by 50 fails. Half a unit is left for rounding: 55.5 still
    // passes.
    EXPECT_GE(std::min(size.x, size.y), smallestTarget - 0.5f) << control.object->Path();
}

// Goes by the colour of the panel on the control's own object. A colour of 1, 0.8, 0.3 is gold,
// white is not because of its blue, and a control without a panel never is.
bool IsGoldButton(const ReachableControl& control) {
    const Panel* face = control.object->Get<Panel>();
    return face && face->color.r > 0.9f && face->color.g > 0.7f && face->color.b < 0.6f;
}

/// The script, the screen's size and the language.
using Route = std::tuple<std::string, std::string, std::string>;

// Follow reads a script and hands each line to Step, which either carries out a command of the
// tour's own or passes the line to Play. A "follow" line leads back into Follow, so a script must
// not follow itself.
class Tour : public WebGameTest, public testing::WithParamInterface<Route> {
protected:
    void Follow(const std::string& tour);

private:
    void Step(const std::string& line);
    void Check(const std::string& name);
    void Enrich();
    void FellUntilTheEnd(bool isWin);

    // Needs a battle of this type to be on, since the reference is dereferenced unchecked.
    static GamePlayManager& Battle() { return *Ref<GamePlayManager>(GamePlayManager::Current()); }
};

void Tour::Check(const std::string& name) {
    SCOPED_TRACE(name);
    const VisibleRects visible;
    // Running texts are measured at their placement before the children; the entries after the
    // children are passed over.
    for (const VisibleRect& entry : visible.All())
        for (Widget* widget : entry.rect->Widgets())
            if (auto* text = dynamic_cast<Text*>(widget); text && text->IsRunning() && !entry.isAfterChildren)
                ExpectLegible(*text, entry.placement);
    const auto controls = ReachableControls();
    std::ranges::for_each(controls, ExpectTappable);
    EXPECT_LE(std::ranges::count_if(controls, IsGoldButton), 1) << "gold is for the one main action";

    // Pictures are saved just when the variable is set, under names such as
    // "home-1280x720-ENG.png".
    if (const char* folder = std::getenv("QUARN_PICTURES")) {
        const auto& [tour, size, language] = GetParam();
        player->Shot(std::string(folder) + "/" + name + "-" + size + "-" + language + ".png");
    }
}

/// Every stage cleared, everything owned at its highest level, five in each team and long figures in the header.
void Tour::Enrich() {
    // Writes straight into the local store. On a service of another type the cast throws
    // std::bad_cast.
    RecordStore& store = dynamic_cast<LocalGameService&>(GameInstance::GameService()).Store();
    store.InTransaction([&] {
        // A copy: the current player object stays as it was, which is one reason for the restart
        // at the end.
        Player me = *Player::CurrentPlayer();
        me.profileName = "Marguerite Wynne";
        me.exp = 100'000;
        me.arenaScore = 1'200;
        store.Update(me);
        for (const auto& [purse, amount] :
             {std::pair{PlayerCurrency::SoftCurrency(), 12'345'678}, {PlayerCurrency::HardCurrency(), 98'765}})
            store.Update(purse->SetAmount(amount, 0));
        for (const BaseStage* stage : Database().Stages())
            store.Insert(PlayerClearStage{.playerId = me.id, .dataId = stage->Id(), .bestRating = 3});

        for (const BaseItem* definition : Database().Items()) {
            PlayerItem item;
            // Each item's id is its definition's id, so that the teams below can name their heroes
            // as "valkyrie_2". The definition must be set before Tier() is asked.
            item.id = item.dataId = definition->Id();
            item.playerId = me.id;
            if (item.Tier()->name == "foe" || item.Tier()->name == "boss")
                continue;
            item.exp = item.ActorItemData()->ExpForLevel(item.MaxLevel());
            store.Insert(item);
            // Materials come in eight pieces: the one above and seven spares, whose ids grow by a
            // plus sign each to stay distinct.
            for (int spare = 1; spare < 8 && definition->category == "Material"; ++spare) {
                item.id += '+';
                store.Insert(item);
            }
            // Some items may be unlocked already, and those keep the record they have.
            if (!PlayerUnlockItem::IsUnlock(item.dataId))
                store.Insert(PlayerUnlockItem{.playerId = me.id, .dataId = item.dataId, .amount = 1});
        }
        // The old teams go first, or two heroes would claim the same place.
        store.Delete<PlayerFormation>({{"playerId", me.id}});
        for (const std::string& team : {me.selectedFormation, me.selectedArenaFormation})
            for (int place = 0; const char* hero : {"valkyrie_2", "nymph_2", "bear_2", "golem_2", "warlock_2"})
                store.Insert(PlayerFormation{.playerId = me.id, .dataId = team, .position = place++, .itemId = hero});
    });
    // The game has to load the changed records anew before a screen can show them.
    Play("# restart\nwait 0.5\ntap Start\nwait 1");
}

// Hit points are set to zero again on each frame, so foes of a later wave fall as well. Automatic
// play keeps the turns going without a choice. The limit is 7,200 frames, two minutes at sixty a
// second.
void Tour::FellUntilTheEnd(bool isWin) {
    Battle().SetIsAutoPlay(true);
    for (int frame = 0; !Battle().IsEnding(); ++frame) {
        ASSERT_LT(frame, 120 * 60) << "the battle is stuck";
        for (CharacterEntity* character : (isWin ? Battle().foeFormation : Battle().playerFormation)->Living())
            character->SetHp(0);
        player->RunFrames();
    }
    player->Wait(3);
}

void Tour::Step(const std::string& line) {
    std::string command, argument;
    // The two words serve the tour's own commands. Play gets the whole line, with whatever follows
    // them.
    std::istringstream(line) >> command >> argument;
    if (command == "check") {
        player->Wait(0.7);
        Check(argument);
    } else if (command == "follow") {
        Follow(argument);
    } else if (command == "enrich") {
        Enrich();
    } else if (command == "win" || command == "lose") {
        FellUntilTheEnd(command == "win");
    } else if (command == "turn") {
        Battle().SetIsAutoPlay(false);
        // Leads to the player's first choice in the last wave. With three waves, foes are felled
        // and automatic play is on in waves 1 and 2; in wave 3 it goes off, and the loop ends once
        // a target is awaited.
        for (int frame = 0; !Battle().IsAwaitingTarget() || Battle().CurrentWave() < Battle().MaxWave(); ++frame) {
            ASSERT_LT(frame, 120 * 60) << "no turn in the last wave";
            if (Battle().CurrentWave() < Battle().MaxWave())
                for (CharacterEntity* foe : Battle().foeFormation->Living())
                    foe->SetHp(0);
            Battle().SetIsAutoPlay(Battle().CurrentWave() < Battle().MaxWave());
            player->RunFrames();
        }
    } else {
        Play(line);
    }
}

void Tour::Follow(const std::string& tour) {
    // A missing script makes value() throw. A failed ASSERT stops the remaining lines, in the
    // outer scripts too, while a failed EXPECT lets the tour go on and report more.
    std::istringstream lines(ReadFile("tests/tours/" + tour + ".play").value());
    for (std::string line; std::getline(lines, line) && !HasFatalFailure();) {
        SCOPED_TRACE(line);
        Step(line);
        // A web answer takes real time, and the overlay swallows taps until it comes.
        for (int frame = 0; player && frame < 60 * 60 && Find("Game/Loading").IsActive(); ++frame)
            player->RunFrames();
    }
}

TEST_P(Tour, FindsNothingCutShortOrTooSmall) {
    const auto& [tour, size, language] = GetParam();
    SetOptions("--backend sql --size " + size);
    options.values["language"] = language;
    Follow(tour);
}

// Four scripts, three sizes and two languages make 24 tests.
INSTANTIATE_TEST_SUITE_P(All, Tour,
                         testing::Combine(testing::Values("newcomer", "veteran", "battles", "online"),
                                          testing::Values("1280x720", "1024x768", "2400x1080"),
                                          testing::Values("ENG", "KOR")),
                         [](const auto& test) {
                             // GoogleTest takes letters, digits and underscores in these names, as
                             // in "newcomer_1280x720_ENG".
                             return get<0>(test.param) + "_" + get<1>(test.param) + "_" + get<2>(test.param);
                         });

}  // namespace
}  // namespace quarn
