/*
 * Checks what the platform keeps in its data folder, and the ids and calendar it provides. The
 * preference tests write values, restart the engine on the same folder and read them back, and
 * they also look at the file itself for its mode or its bytes. The remaining tests cover record
 * ids, a second copy on the same folder and the passing of time.
 */
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <thread>

#include "support/engine_test.h"

namespace quarn {
namespace {

class PlatformTest : public EngineTest {
protected:
    const std::string file = dataFolder.path + "/preferences.json";
};

TEST(Guids, ARecordsGuidBeginsWithTheTimeSoThatLaterOnesSortAfterEarlierOnes) {
    std::vector<std::string> made;
    for (int round = 0; round < 20; ++round) {
        made.push_back(Platform::NewRecordGuid());
        // The time in the id counts milliseconds, so a pause of two puts each id in a later one
        // than the id before.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(std::ranges::is_sorted(made));
    // Made without a pause, so many share a millisecond. They come after the sorting check and
    // have to be distinct, not ordered.
    for (int round = 0; round < 1000; ++round)
        made.push_back(Platform::NewRecordGuid());
    EXPECT_EQ(std::set(made.begin(), made.end()).size(), made.size());
    for (const std::string& guid : made)
        ASSERT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST_F(PlatformTest, SavedPreferencesAndTheDeviceIdSurviveARestartInPrivateFiles) {
    const std::string deviceId = engine->platform.DeviceId();
    EXPECT_THAT(deviceId, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    Prefs().WriteInt("수집 \"보상\"", -7);
    Prefs().WriteFloat("whole", 2);
    Prefs().WriteFloat("tenth", 0.1f);
    // The last byte is not valid UTF-8, so the test asks for the text before it and leaves open
    // what becomes of the byte.
    Prefs().WriteText("text", "a\nb \xFF");
    EXPECT_TRUE(Prefs().Save());
    // Comes after the save, so it shows that a restart does not save by itself.
    Prefs().WriteInt("unsaved", 1);

    Restart();
    EXPECT_EQ(engine->platform.DeviceId(), deviceId);
    EXPECT_EQ(Prefs().ReadInt("수집 \"보상\""), -7);
    EXPECT_EQ(Prefs().ReadFloat("whole"), 2);
    // Compared exactly: the stored form needs enough digits to give back the same float.
    EXPECT_EQ(Prefs().ReadFloat("tenth"), 0.1f);
    EXPECT_THAT(Prefs().ReadText("text"), testing::StartsWith("a\nb "));
    EXPECT_FALSE(Prefs().Has("unsaved"));

    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(PlatformTest, DamagedPreferencesAreSetAside) {
    // Among these are a file cut short, a list instead of an object, a number too large for an
    // int, and nesting deep enough to exhaust the stack of a recursive parser.
    const std::string damaged[] = {
        "{\"a\": 1", "", "[1]", "{\"a\": {}}", "{\"a\": 99999999999}", std::string(100000, '[')};
    for (const std::string& bytes : damaged) {
        ReplaceFile(file, bytes);
        LogRecorder log;
        Restart();
        EXPECT_FALSE(Prefs().Has("a"));
        ASSERT_TRUE(log.Has("damaged"));
        // The log line ends with the path of the file set aside, and that path begins with the
        // original one. The text from there on is therefore the path to read, and its bytes must
        // be unchanged.
        EXPECT_EQ(ReadFile(log.lines[0].substr(log.lines[0].find(file))), bytes);
    }
}

TEST_F(PlatformTest, AFailedSaveIsLoggedLeavesTheOldFileAndIsMadeUpFor) {
    Prefs().WriteInt("a", 1);
    Prefs().Save();
    const auto before = ReadFile(file);

    // The save goes to this second file first. Writing to /dev/full fails as if the disk were
    // full, so the old preferences are never touched.
    std::filesystem::create_symlink("/dev/full", file + ".new");
    LogRecorder log;
    Prefs().WriteInt("a", 2);
    EXPECT_FALSE(Prefs().Save());
    EXPECT_TRUE(log.Has("not saved"));
    EXPECT_EQ(ReadFile(file), before);

    // Nothing is written in between, so the change must have stayed pending after the failed save.
    EXPECT_TRUE(Prefs().Save());
    Restart();
    EXPECT_EQ(Prefs().ReadInt("a"), 2);
}

TEST_F(PlatformTest, ASecondCopyOnTheSameDataFolderIsRefused) {
    EXPECT_THAT([&] { Platform second({.dataFolder = dataFolder.path}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

TEST_F(PlatformTest, AGivenCalendarFollowsTheFrames) {
    Calendar& calendar = engine->platform.calendar;
    RunSeconds(2.5f);
    // Six days lead from 4 January to the 10th, a Sunday, which is weekday 0. The 2.5 seconds of
    // frames remain as second 2 and millisecond 500.
    calendar.Skip(6 * 86400);
    const LocalTime time = calendar.Local();
    EXPECT_EQ(std::tie(time.year, time.month, time.day, time.weekday, time.hour, time.second),
              std::tuple(2027, 1, 10, 0, 9, 2));
    EXPECT_NEAR(time.millisecond, 500, 1);
}

}  // namespace
}  // namespace quarn
