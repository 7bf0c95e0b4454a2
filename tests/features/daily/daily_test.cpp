/*
 * Plays the attendance calendar and the dungeon gates against a clock that the tests move by whole
 * days. A claim leaves two traces, the player's wealth and a preference named after the date, and
 * the attendance tests compare them to show that a day is paid once and is used up only by a
 * payment. The dungeon tests tap the gates and note which of them let the player in.
 */
#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "core/text/language_manager.h"
#include "engine/ui/text.h"
#include "features/daily/attendance_manager.h"
#include "harness/full_disk.h"
#include "support/game/web_game_test.h"

namespace quarn {
namespace {

constexpr int aDay = 24 * 60 * 60;

/// Gold, gems, and how many of the day's item.
std::array<int, 3> Wealth(const AttendanceManager& day) {
    // The item may be spread over several records, so their amounts are summed; a player who has
    // none gets zero.
    int items = 0;
    for (const auto& [id, item] : PlayerItem::DataMap())
        items += item->dataId == day.reward.Id() ? item->amount : 0;
    return {PlayerCurrency::SoftCurrency()->amount, PlayerCurrency::HardCurrency()->amount, items};
}

using Attendance = GameTest;

TEST_F(Attendance, EveryDayPaysWhatItShowsOnceAndAgainNextMonth) {
    // The first skip leads to 23:00 on the second of January, and the later ones keep that hour
    // too.
    Play("# options --now 2027-01-01T23:00:00\n# include new_guest\ntap Attendance");
    for (int passed = 0; passed < 32; ++passed) {
        // Rounds 0 to 30 give Day1 to Day31. Round 31 gives 31 % 31 + 1 = 1, which is Day1 again,
        // now on the first of February.
        const std::string name = "Day" + std::to_string(passed % 31 + 1);
        SCOPED_TRACE(name);
        const auto& day = Get<AttendanceManager>(name);
        const auto [gold, gems, items] = Wealth(day);

        // The second tap must meet the refusal. The wealth is compared only after both taps, so a
        // second payment would show.
        Play("wait 0.1\ntap " + name + "\nuntil 1 보상 획득\ntap OK\ntap " + name +
             "\nuntil 1 이미 획득했습니다\ntap OK");

        EXPECT_EQ(Wealth(day),
                  (std::array{gold + day.rewardGoldValue, gems + day.rewardGemValue, items + day.reward.Amount()}));
        player->Skip(aDay);
    }
    EXPECT_EQ(Prefs().ReadInt("20270201"), 1);
}

TEST_F(Attendance, AnotherDayIsLockedAndPaysNothing) {
    Play("# include new_guest\ntap Attendance\nwait 1");
    // The fixture's clock stands at Monday, 4 January 2027, so Day4 is today and Day5 is tomorrow.
    auto& tomorrow = Get<AttendanceManager>("Day5");
    const auto before = Wealth(tomorrow);
    EXPECT_TRUE(Find("Day5/Lock").IsActive());

    Play("tap Day5\nuntil 1 이미 획득했습니다\ntap OK");
    EXPECT_EQ(Wealth(tomorrow), before);
    // The key is today's date: a refused tap on tomorrow must not use up today.
    EXPECT_FALSE(Prefs().Has("20270104"));

    // Changing the day held by tomorrow's widget must not open it: today still pays, and Day5
    // refuses afterwards.
    tomorrow.nowDay = 4;
    Play("wait 0.1\ntap Day4\nuntil 1 보상 획득\ntap OK\ntap Day5\nuntil 1 이미 획득했습니다");
}

TEST_F(Attendance, AGrantThatFailsDoesNotUseUpTheDay) {
    Play("# include new_guest\ntap Attendance\nwait 1");
    const auto loggedIn = Player::CurrentPlayer();
    // Without a current player the grant has nobody to pay. The player is put back right after the
    // call, so that the later tap on Day4 can succeed.
    Player::SetCurrentPlayer(nullptr);
    Get<AttendanceManager>("Day4").rewardBtnGo();
    Player::SetCurrentPlayer(loggedIn);

    player->Until(1, LanguageManager::GetText("ERROR_UNKNOW"));
    Play("tap OK\ntap Day4\nuntil 1 보상 획득");
}

TEST_F(Attendance, ADiskThatFillsInTheMiddleOfAClaimPaysNothingTwice) {
    Play("# include new_guest\ntap Attendance\nwait 1");
    auto& day = Get<AttendanceManager>("Day4");
    const auto [gold, gems, items] = Wealth(day);

    // A page more at each try, so that every write of the claim is once the one that fails.
    int tries = 0;
    // The date's preference is the sign that the claim went through. The limit of 5000 ends the
    // loop if that never happens.
    for (; tries < 5000 && !Prefs().Has("20270104"); ++tries) {
        // The room is 0 bytes at first, then 4096, then 8192. The object lives for one round, so
        // the limit is gone before the next one sets its own.
        const FullDisk full(tries * 4096);
        day.rewardBtnGo();
    }
    // A count of one would mean that the very first claim succeeded and no failure was tried at
    // all.
    EXPECT_GT(tries, 1);

    // One payment, however many tries came before it.
    const std::array paid{gold + day.rewardGoldValue, gems + day.rewardGemValue, items + day.reward.Amount()};
    EXPECT_EQ(Wealth(day), paid);
    // The same totals must come back from the save, not just from memory.
    Play("# restart\n# include resume");
    EXPECT_EQ(Wealth(Get<AttendanceManager>("Day4")), paid);
}

using AttendanceOnTheWeb = WebGameTest;

TEST_F(AttendanceOnTheWeb, IsNotAvailableAndDoesNotUseUpTheDay) {
    Play("# include new_guest\ntap Attendance\ntap Day4");
    // On the web the claim is refused with its own message, and the date stays unmarked.
    player->Until(1, LanguageManager::GetText("ERROR_NOT_AVAILABLE"));
    EXPECT_FALSE(Prefs().Has("20270104"));
}

class Dungeons : public GameTest {
protected:
    struct Gate {
        std::string stage;
        StaminaKind stamina;
    };

    /// From Monday on.
    const std::vector<Gate> gates{{"dungeon_gold", StaminaKind::Gold},     {"dungeon_exp", StaminaKind::Exp},
                                  {"dungeon_item", StaminaKind::Item},     {"dungeon_hero", StaminaKind::Hero},
                                  {"dungeon_dragon", StaminaKind::Dragon}, {"dungeon_boss", StaminaKind::Boss}};

    Dungeons() { Play("# include new_guest"); }

    // Gives the current player a record with three stars for each stage, so that the weekday alone
    // decides which gates open.
    static void ClearEveryStage() {
        for (const BaseStage* stage : Database().Stages()) {
            auto cleared = std::make_shared<PlayerClearStage>();
            cleared->playerId = Player::CurrentPlayer()->id;
            cleared->dataId = stage->Id();
            cleared->bestRating = 3;
            PlayerClearStage::SetData(cleared);
        }
    }

    /// Taps each gate's corner, where its button is, and gives an x for those that let the player in.
    std::string OpenGates() {
        Play("tap Dungeons\nwait 0.6");
        std::string open;
        for (int gate = 0; gate < std::ssize(gates); ++gate) {
            // Three gates to a row. Gate 4 has column 1 and row 1, which gives the point (736,
            // 608).
            player->Tap(Vec2(320 + 416 * (gate % 3), 326 + 282 * (gate / 3)));
            const bool isEntered = Find("StagePreparationPage").IsActive();
            open += isEntered ? 'x' : '-';
            if (isEntered) {
                // The title shows that the gate led to its own stage. Escape then goes back to the
                // gates for the next tap.
                player->Until(1, Database().Stages().Find(gates[gate].stage)->title);
                Play("key Escape\nwait 0.6");
            }
        }
        // Leaves the dungeon page, because the next call begins by tapping Dungeons again.
        Play("key Escape");
        return open;
    }
};

TEST_F(Dungeons, EachGateOpensOnItsWeekdayAndAllOnSunday) {
    ClearEveryStage();
    // One pattern a day from Monday on, so the seventh is Sunday's.
    for (const char* expected : {"x-----", "-x----", "--x---", "---x--", "----x-", "-----x", "xxxxxx"}) {
        EXPECT_EQ(OpenGates(), expected);
        player->Skip(aDay);
    }
}

TEST_F(Dungeons, StayLockedOnSundayUntilTheAdventureOpensThem) {
    // Six days after Monday is Sunday, when the weekday would open all six gates; here no stage
    // has been cleared, and they stay shut.
    player->Skip(6 * aDay);
    EXPECT_EQ(OpenGates(), "------");
}

TEST_F(Dungeons, EachCardFollowsItsOwnPoolWhenTheRecordIsReplaced) {
    Play("tap Dungeons\nwait 0.1");
    for (const auto& [stage, kind] : gates) {
        // A copy takes the record's place, so a card that held on to the old record would go on
        // showing the old amount.
        const auto replacement = std::make_shared<PlayerStamina>(*PlayerStamina::Of(kind));
        // The kind is added so that the amounts differ and a card that reads another pool is
        // noticed.
        replacement->amount = 70 + static_cast<int>(kind);
        PlayerStamina::SetData(replacement);
        player->RunFrames(2);
        EXPECT_EQ(Get<Text>(stage + "/Pool/Amount").Value(), std::to_string(replacement->amount)) << stage;
    }
}

}  // namespace
}  // namespace quarn
