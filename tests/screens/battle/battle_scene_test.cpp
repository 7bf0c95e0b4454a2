// The shipped battle scene, played by taps. Outcomes are forced, so that balancing the game changes none of them.
#include <algorithm>

#include "battle/combatants/character_buff.h"
#include "battle/combatants/character_entity.h"
#include "battle/combatants/character_skill.h"
#include "battle/definitions/skill.h"
#include "battle/game_play_formation.h"
#include "battle/game_play_manager.h"
#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "core/text/number_text.h"
#include "engine/audio/mixer.h"
#include "engine/platform/display.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/toggle.h"
#include "player/targets.h"
#include "screens/battle/ui_character_buff.h"
#include "screens/battle/ui_character_stats.h"
#include "screens/battle/ui_win.h"
#include "support/game/balances.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

using testing::Contains;

// Every test starts with a fresh guest and no battle; StartFirstStage or StartDuel has to come
// before anything that asks for Manager().
class BattleScene : public GameTest {
protected:
    BattleScene() { Play("# include new_guest"); }

    // Only for use while a battle is loaded. The test with random taps therefore asks
    // GamePlayManager::Current() first.
    static GamePlayManager& Manager() { return *Ref<GamePlayManager>(GamePlayManager::Current()); }
    static const BaseStage* FirstStage() { return Database().unlockStages.front(); }

    // Id and profile name are both "Stranger", which is the text the friendship offer is
    // recognised by.
    static std::shared_ptr<Player> Stranger() {
        auto helper = std::make_shared<Player>();
        helper->id = helper->profileName = "Stranger";
        helper->mainCharacter = Database().startCharacters.front()->Id();
        return helper;
    }

    // The constructor repeats one value, so all the places share a single item record.
    static PlayerItems Copies(const CharacterItem& character, int count) {
        return PlayerItems(count, PlayerItem::CreateActorItemWithLevel(character, 1));
    }

    // Drops the controls of the interface and keeps what can be tapped in the scene itself, the
    // combatants.
    static std::vector<ReachableControl> WorldTargets() {
        auto targets = ReachableTargets();
        std::erase_if(targets, [](const ReachableControl& target) { return target.kind != "world"; });
        return targets;
    }

    // The condition is asked before each frame, so one that already holds runs none. The limit of
    // 36,000 frames turns a battle that never gets there into a failed test instead of an endless
    // one.
    template <class Condition>
    void RunUntil(Condition isDone) {
        for (int frame = 0; !isDone(); ++frame) {
            if (frame > 10 * 60 * 60)
                throw PlayError("the battle is stuck");
            player->RunFrames();
        }
    }

    // On return a combatant is waiting for its target, so ActiveCharacter() can be used at once.
    void RunToChoice() {
        RunUntil([] { return Manager().IsAwaitingTarget(); });
        player->Wait(0.5);
    }

    // A null helper starts the stage without one. The two frames give the battle scene time to
    // load before Manager() is asked for.
    void StartFirstStage(std::shared_ptr<Player> helper = nullptr) {
        BaseGamePlayManager::StartStage(FirstStage(), std::move(helper));
        player->RunFrames(2);
    }

    /// Automatic play in which that side falls as soon as it stands.
    void PlayOutAgainst(const Ref<GamePlayFormation>& losers) {
        // Living() is asked anew in each frame, so those who join in a later wave fall as well. It
        // returns as soon as the ending begins, before the result screen is up, which is why
        // scripts go on with an "until" line.
        Manager().SetIsAutoPlay(true);
        RunUntil([&] {
            for (CharacterEntity* character : losers->Living())
                character->SetHp(0);
            return Manager().IsEnding();
        });
    }
};

TEST_F(BattleScene, TheActionBarChoosesWhatATapOnATargetDoes) {
    StartFirstStage();
    RunToChoice();
    player->Expect("Wave 1/");
    CharacterEntity& actor = *Manager().ActiveCharacter();
    // With the plain attack chosen only the foes can be tapped, not the actor's own side.
    EXPECT_EQ(WorldTargets().size(), Manager().foeFormation->Living().size());

    // The tap on the title only chooses the skill and shows its description; it is cast by the tap
    // on a target further down.
    const Skill& skill = actor.SkillAt(0).CastedSkill();
    player->Tap(skill.title);
    player->Expect(skill.description);
    player->Tap(Vec2(640, 160));
    EXPECT_FALSE(actor.IsDoingAction()) << "a tap on the scenery";

    player->Tap(WorldTargets().at(0).label);
    player->RunFrames(2);
    // A skill that is no longer ready proves that the skill was cast and not the plain attack.
    // While the action runs, the bar and the targets are gone.
    EXPECT_FALSE(actor.SkillAt(0).IsReady());
    EXPECT_FALSE(ScriptedPlayer::CanRead(skill.title));
    EXPECT_TRUE(WorldTargets().empty());

    RunToChoice();
    // The choice is not carried over: the next turn starts with the plain attack again.
    EXPECT_EQ(Manager().ActiveCharacter()->Action(), CharacterEntity::ACTION_ATTACK);
    EXPECT_FALSE(ScriptedPlayer::CanRead(skill.description));
    // Switching to automatic play in the middle of a choice must make the waiting character act
    // without a target being tapped.
    player->Tap("Auto");
    EXPECT_TRUE(Manager().ActiveCharacter()->IsDoingAction());
}

TEST_F(BattleScene, ACardShowsHitPointsAndBuffsAndGoesWithItsCombatant) {
    StartFirstStage();
    RunToChoice();
    CharacterEntity& foe = *Manager().foeFormation->Living().front();
    auto& card = dynamic_cast<UICharacterStats&>(*foe.uiCharacterStats);

    // No shipped skill, so that any balance leaves this one alone.
    Skill mark;
    mark.name = "mark";
    // One buff more than the card has places for, so the surplus one must do no harm. Only the
    // first lasts 7 turns, which is the "7.00" looked for below.
    mark.buffs.resize(card.uiBuffs.size() + 1);
    mark.buffs[0].applyTurns = 7;
    // A quarter of the hit points has to fill the gauge to 0.25.
    foe.SetHp(static_cast<float>(foe.MaxHp()) / 4);
    for (int index = 0; index < std::ssize(mark.buffs); ++index)
        foe.ApplyBuff(foe, 1, &mark, index);
    Manager().SpawnCriticalText(12345, foe);
    player->Wait(0.3);

    EXPECT_FLOAT_EQ(card.imageHpGage->fillAmount, 0.25f);
    EXPECT_THAT(ReadableTexts(), testing::IsSupersetOf({"7.00", "12,345"}));
    EXPECT_TRUE(card.uiBuffs.back()->IsVisible());

    // Death hides the card but does not destroy it; the critical text has run out by then too.
    foe.SetHp(0);
    player->Wait(1.5);
    EXPECT_FALSE(card.IsVisible());
    EXPECT_FALSE(ScriptedPlayer::CanRead("12,345"));

    // A Ref turns null when its object is destroyed, whereas the plain reference "card" dangles
    // from then on and must not be used below. The frames let the destruction take place.
    const Ref<UICharacterStats> kept = &card;
    Manager().foeFormation->ClearCharacters();
    player->RunFrames(2);
    EXPECT_FALSE(kept);
}

TEST_F(BattleScene, SixAgainstFiveCanAllBeSeenAndTappedOnEveryScreenFromBothSides) {
    StartFirstStage();
    RunToChoice();
    // Five on each side and a helper make eleven combatants, the number expected below.
    const auto crowd = Copies(*Database().startCharacters.front(), 5);
    const Ref<CharacterEntity> actor = Manager().ActiveCharacter();
    // The actor keeps its place, because the battle is waiting for its choice and replacing it
    // would take that turn away.
    for (int position = 0; position < 5; ++position)
        if (position != actor->Position())
            Manager().playerFormation->SetCharacter(position, crowd[0]);
    Manager().playerFormation->SetHelperCharacter(crowd[0]);
    Manager().foeFormation->SetCharacters(crowd);
    for (const auto& side : {Manager().playerFormation, Manager().foeFormation})
        side->MoveCharactersToFormation(false);

    // An action for which everyone is a target.
    const_cast<Skill&>(actor->SkillAt(0).CastedSkill()).usageScope = SkillUsageScope::All;
    // Chosen only after its scope was widened, so that both sides count as targets.
    player->Tap(actor->SkillAt(0).CastedSkill().title);

    for (auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {1600, 720}}) {
        // The camera button is tapped once in each pass, so two passes show both sides and leave
        // the camera where it began for the next size. The wait lets it arrive.
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << ", side " << side);
            Display::Current().SetSize(width, height);
            player->Tap("CameraButton");
            player->Wait(3);
            EXPECT_EQ(WorldTargets().size(), 11u);
            for (UICharacterStats* card : Find("Bars").AllBelow<UICharacterStats>()) {
                // The bars must keep clear of the edges: at 1024 by 768, x has to lie between 50
                // and 974 and y between 100 and 768.
                const Vec2 at = Rect::Of(card->Self()).ScreenPosition();
                EXPECT_TRUE(at.x > 50 && at.x < width - 50 && at.y > 100 && at.y < height) << at.x << " " << at.y;
            }
        }
    }
}

// Goes through all the characters in the content, not only those the player can start with. Each
// one takes the same place among the foes and acts there while the battle waits for the player's
// choice.
TEST_F(BattleScene, EveryCharacterPlaysItsAttackAndItsSkillsWithoutAWarning) {
    StartFirstStage();
    RunToChoice();
    // Created after the stage has started, so that only warnings from the actions themselves are
    // counted.
    const LogRecorder warnings(LogLevel::Warning);

    for (const CharacterItem* character : player->GameEngine().content.All<CharacterItem>()) {
        if (character->isMaterial)
            continue;
        SCOPED_TRACE(character->Id());
        EXPECT_FALSE(character->attackAnimations.empty());
        // Out of turn, so the battle itself stays where it is.
        CharacterEntity& actor =
            *static_cast<CharacterEntity*>(Manager().foeFormation->SetCharacter(4, Copies(*character, 1)[0]));
        // Index -1 stands for the plain attack, and 0 upwards for the skills.
        for (int index = -1; index < std::ssize(actor.Skills()); ++index) {
            // Earlier blows may have felled the target, so the player's side is revived before
            // each action.
            Manager().playerFormation->Revive();
            actor.SetAction(index < 0 ? CharacterEntity::ACTION_ATTACK : index);
            // The opponent is tried first. An action that refuses it, as one meant for its own
            // side would, is then used on the actor itself.
            ASSERT_TRUE(actor.DoAction(Manager().ActiveCharacter()) || actor.DoAction(&actor));
            RunUntil([&] { return !actor.IsDoingAction(); });
        }
    }
    EXPECT_THAT(warnings.lines, testing::IsEmpty());
}

TEST_F(BattleScene, AWinOffersFriendshipThenShowsItsRewardsAndLeadsOnWithoutTheHelper) {
    StartFirstStage(Stranger());
    PlayOutAgainst(Manager().foeFormation);
    // The offer comes before the victory screen, which appears only after it has been answered.
    Play(R"(until 5 Stranger
            tap Add Friend
            until 2 Victory
            wait 1)");

    // Refers to data held by the win screen, so both figures have to be checked before Next Stage
    // leaves it.
    const FinishStageResult& result = *Get<UIWin>("Win").data;
    EXPECT_THAT(ReadableTexts(), Contains(N0(result.rewardSoftCurrency)));
    EXPECT_THAT(ReadableTexts(), Contains(N0(result.rewardCharacterExp)));

    // Leads to the first stage that the finished one unlocks. The helper was for one battle only
    // and must be gone.
    Play("tap Next Stage\nuntil 10 Wave 1/");
    EXPECT_EQ(BaseGamePlayManager::PlayingStage(), FirstStage()->unlockStages.front());
    EXPECT_EQ(BaseGamePlayManager::Helper(), nullptr);
}

TEST_F(BattleScene, AMeleeSwingAndEachStarAreHeardOnce) {
    std::map<std::string, int> heard;
    const Tracked listener;
    // Counts each sound by its path. The listener is declared after the map and so is destroyed
    // before it.
    Mixer::Current().played.Add(&listener, [&](const Sound& sound, float) { ++heard[sound.path]; });
    StartFirstStage();
    RunToChoice();

    // Out of turn, so that nobody else strikes meanwhile.
    heard.clear();
    // The helper's place is used, so the regular formation and its turn order are left as they
    // were.
    const auto knight = Copies(*Database().startCharacters.front(), 1)[0];
    auto& fighter = *static_cast<CharacterEntity*>(Manager().playerFormation->SetHelperCharacter(knight));
    ASSERT_TRUE(fighter.DoAction(Manager().foeFormation->Living().front()));
    RunUntil([&] { return !fighter.IsDoingAction(); });
    // A sound that was never played reads as 0 here, so silence fails the test as surely as a
    // double swing.
    EXPECT_EQ(heard["sounds/swing.wav"], 1);

    // The fallen helper lowers the result, so the victory screen has two stars to sound and not a
    // full set.
    fighter.SetHp(0);
    PlayOutAgainst(Manager().foeFormation);
    Play("until 5 Victory\nwait 3");
    EXPECT_EQ(heard["sounds/star.wav"], 2);
}

TEST_F(BattleScene, RestartInADuelOnlyClosesThePauseScreen) {
    BaseGamePlayManager::StartDuel(Database().FakePlayers().Keys().front());
    Play("until 10 Wave 1/1");
    // A new battle would get another session, so an unchanged one proves that Restart did not
    // start the duel afresh.
    const std::string session = BaseGamePlayManager::BattleSession();
    Play("key Escape\nwait 1\ntap Restart\nwait 1");
    EXPECT_FALSE(ScriptedPlayer::CanRead("Paused"));
    EXPECT_EQ(BaseGamePlayManager::BattleSession(), session);
}

TEST_F(BattleScene, TheSwitchesShowWhatIsStoredAndStoreWhatIsTapped) {
    // Any value but 0 has to count as on, not just 1; the tap below then stores a plain 0.
    Prefs().WriteInt("G_IS_AUTO_PLAY", 5);
    // Setting the boost does not turn the switch on: it starts off, as nothing is stored under its
    // own key.
    GameManager::SetRewardValue(Boost::Speed, 1);
    StartFirstStage();
    EXPECT_TRUE(Get<Toggle>("AutoSwitch").IsOn());
    EXPECT_FALSE(Get<Toggle>("SpeedSwitch").IsOn());

    Play("tap Auto\ntap 3x Speed");
    EXPECT_EQ(Prefs().ReadInt("G_IS_AUTO_PLAY"), 0);
    EXPECT_EQ(Prefs().ReadInt("G_IS_SPEED_MULTIPLY"), 1);
}

TEST_F(BattleScene, TheAutomaticRepeatCountsDownUnlessItIsStopped) {
    GameManager::SetAutoStageValue(1);
    StartFirstStage();
    // Read after the start, so the price of the first battle is already taken off.
    const int paidOnce = StageStamina();
    PlayOutAgainst(Manager().foeFormation);
    // The countdown shows 6 down to 0, a second each, so the repeat is due about seven seconds
    // after the text appears. At 6.7 it reads 0 and nothing has been charged; 0.6 later the stage
    // has started again and been paid for.
    Play("until 5 6초 뒤 스테이지가 반복됩니다.\nwait 6.7\nexpect 0초 뒤");
    EXPECT_EQ(StageStamina(), paidOnce);
    player->Wait(0.6);
    EXPECT_EQ(StageStamina(), paidOnce - FirstStage()->requireStamina);

    PlayOutAgainst(Manager().foeFormation);
    // Ten seconds are longer than the whole countdown, so a repeat that was not really stopped
    // would have replaced the victory screen.
    Play("until 5 6초 뒤\ntap Stop\nwait 10\nexpect Victory");
    EXPECT_FALSE(ScriptedPlayer::CanRead("초 뒤"));
}

TEST_F(BattleScene, ThePauseScreenHoldsEvenAnEndingBattle) {
    StartFirstStage();
    PlayOutAgainst(Manager().playerFormation);
    // The side has already fallen when the pause begins. Ten seconds would be ample for the defeat
    // screen, so its absence shows that the ending is held as well.
    Play("key Escape\nwait 10\nexpect Paused");
    EXPECT_FALSE(ScriptedPlayer::CanRead("Defeat"));

    const int gems = PlayerCurrency::HardCurrency()->amount;
    // Continue lets the held ending run on. Escape on the defeat screen must not get in the way of
    // Revive.
    Play("tap Continue\nuntil 5 Defeat\nkey Escape\ntap Revive\nwait 0.1");
    EXPECT_EQ(PlayerCurrency::HardCurrency()->amount, gems - Database().revivePrice);
    EXPECT_EQ(Manager().CountDeadCharacters(), 0);
}

TEST_F(BattleScene, TheSameSeedAndClockGiveTheSameBattle) {
    const auto fight = [&](const char* seed) {
        // Each run gets an empty data folder, so that nothing saved by the one before can
        // influence it.
        const TempFolder folder;
        // The running game has to be gone before its folder, clock and seed are exchanged.
        player.reset();
        options.values["dataDir"] = folder.path;
        SetOptions(std::string("--now 2027-01-04T09:00:00 --seed ") + seed);
        Play("# include new_guest");
        StartFirstStage(Stranger());
        player->Tap("Auto");

        std::vector<float> story;
        // Notes the hit points and the x position of all combatants in every frame, so a
        // difference in timing shows as well as one in the outcome.
        RunUntil([&] {
            for (const auto& side : {Manager().playerFormation, Manager().foeFormation})
                for (const CharacterEntity* character : side->Combatants())
                    story.insert(story.end(), {character->Hp(), character->Self().Position().x});
            return Manager().IsEnding();
        });
        // Shut down here because the folder is removed when the function returns.
        player.reset();
        return story;
    };

    const auto first = fight("5");
    // The floats must match exactly. Comparing inside EXPECT_TRUE keeps a failure from printing
    // the whole record.
    EXPECT_TRUE(fight("5") == first);
    // Without this, a battle that ignored its seed would pass too.
    EXPECT_FALSE(fight("6") == first);
}

TEST_F(BattleScene, NoOrderOfTapsCrashesPaysTwiceOrHangs) {
    std::set<std::string> tapped;
    std::map<std::string, int> reportsBySession;
    const Tracked listener;
    // Each report of a finished battle is counted under its session, so a battle that is reported,
    // and thus paid, twice shows up as a 2.
    Log::Written().Add(&listener, [&](LogLevel, std::string_view line) {
        if (line.starts_with("Call Service: Finish"))
            ++reportsBySession[BaseGamePlayManager::BattleSession()];
    });

    // A fixed seed makes every run tap the same sequence, so a failing step can be reached again.
    Random dice(7);
    int idleSteps = 0;
    for (int step = 0; step < 2500; ++step) {
        if (!GamePlayManager::Current()) {
            // Starting a stage costs stamina; a day between battles lets it recover, so that the
            // starts do not run dry.
            player->Skip(24 * 3600);
            // The upper bound is exclusive: 0, 1 or 2 can come up, so one start in three is a
            // duel.
            if (dice.Range(0, 3) == 0)
                BaseGamePlayManager::StartDuel(Database().FakePlayers().Keys().front());
            else
                StartFirstStage(dice.Range(0, 2) ? Stranger() : nullptr);
            player->RunFrames(2);
            ASSERT_NE(GamePlayManager::Current(), nullptr) << "step " << step;
        }
        // Hurries the battle to one ending or the other.
        if (const CharacterEntity* actor = Manager().ActiveCharacter();
            actor && actor->IsDoingAction() && dice.Range(0, 3) == 0)
            for (auto* victim : (dice.Range(0, 3) ? Manager().foeFormation : Manager().playerFormation)->Living())
                victim->SetHp(0);

        // Unless it is held back, pausing and leaving would end nearly every battle in its first second.
        auto targets = ReachableTargets();
        // The pause button stays within reach in one step out of twelve during the fight and in
        // one out of three once it is ending.
        if (dice.Range(0, Manager().IsEnding() ? 3 : 12) > 0)
            std::erase_if(targets, [](const ReachableControl& one) { return one.object->name == "PauseButton"; });
        if (!targets.empty()) {
            // Copied, and its name noted before the tap, because the tap may destroy the object or
            // the whole list of controls.
            const ReachableControl target = targets[dice.Range(0, static_cast<int>(targets.size()))];
            tapped.insert(target.kind == "world" ? "world" : target.object->name);
            // One or two taps on the same spot. The second may hit whatever the first has opened,
            // and is left out if the first ended the battle.
            for (int taps = dice.Range(1, 3); taps > 0 && GamePlayManager::Current(); --taps)
                player->Tap(Vec2(target.x, target.y));
        }
        player->RunFrames(dice.Range(0, 30));

        // A turn, a march or the delay before an ending is soon over; after that the player must have a way on.
        const bool isStill = GamePlayManager::Current() && !Manager().ActiveCharacter() && Time().scale > 0 &&
                             !FindTarget("Home") && !FindTarget("GiveUp") && !FindTarget("OK") &&
                             !FindTarget("AddFriend");
        // Counts steps in a row without a turn, a pause or a button that leads on. One step with
        // any of these starts the count again.
        idleSteps = isStill ? idleSteps + 1 : 0;
        ASSERT_LT(idleSteps, 60) << "step " << step;
    }

    // Exactly one report for each session that has any.
    EXPECT_THAT(reportsBySession, testing::Each(testing::Pair(testing::_, 1)));
    // Guards the test itself: random taps that never reached these controls would prove nothing
    // about them.
    EXPECT_THAT(tapped,
                testing::IsSupersetOf({"world", "Revive", "Restart", "GiveUp", "Home", "NextStage", "AddFriend"}));
}

}  // namespace
}  // namespace quarn
