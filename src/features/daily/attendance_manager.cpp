/*
 * Runs one day's tile of an attendance board: shows it as locked, claimable or claimed, and pays
 * its reward on a tap. The record of a claim is a settings key made from the date. OnFrame reads
 * that key to choose the state, and rewardBtnGo writes it once Grant has succeeded. The key does
 * not contain the tile's day or reward, so any change to its format also changes which past claims
 * are recognised.
 */
#include "features/daily/attendance_manager.h"

#include <fmt/format.h>

#include "core/definitions/base_item.h"
#include "core/text/number_text.h"
#include "engine/audio/sound_source.h"
#include "engine/content/schema.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "instance/game_instance.h"
#include "screens/cards/optional_widgets.h"
#include "service/error_codes.h"

namespace quarn {
namespace {

// The padding keeps dates apart: without it, 11 January and 1 November 2027 would both become
// "2027111".
std::string DateKey(const LocalTime& date) {
    return fmt::format("{:04}{:02}{:02}", date.year, date.month, date.day);
}

LocalTime Today() {
    return Platform::Current().calendar.Local();
}

void Notify(const std::string& text) {
    GameInstance::Singleton()->ShowMessageDialog("알림", text);
}

}  // namespace

void AttendanceManager::Describe(Schema<AttendanceManager>& schema) {
    schema.Field("nowDay", &AttendanceManager::nowDay).Range(1, 31);
    schema.Field("reward", &AttendanceManager::reward);
    schema.Field("rewardGoldValue", &AttendanceManager::rewardGoldValue).AtLeast(0);
    schema.Field("rewardGemValue", &AttendanceManager::rewardGemValue).AtLeast(0);
    schema.Field("audio", &AttendanceManager::audio).Required();
    schema.Field("itemImage", &AttendanceManager::itemImage);
    schema.Field("itemTitle", &AttendanceManager::itemTitle);
    schema.Field("goldText", &AttendanceManager::goldText);
    schema.Field("gemText", &AttendanceManager::gemText);
    schema.Field("nowDayText", &AttendanceManager::nowDayText).Required();
    schema.Field("lockGo", &AttendanceManager::lockGo);
    schema.Field("claimableGo", &AttendanceManager::claimableGo);
    schema.Field("claimedGo", &AttendanceManager::claimedGo);
    schema.Field("rewardBtn", &AttendanceManager::rewardBtn);
    schema.Action("rewardBtnGo", &AttendanceManager::rewardBtnGo);
}

void AttendanceManager::OnStart() {
    nowDayText->SetValue(NumberText(nowDay));
    saveDay = DateKey(Today());
    Log::Info(saveDay);

    const BaseItem* item = reward.rewardItem.item;
    // A reward without an item clears the picture and the title, so nothing set in the content is
    // left showing.
    SetSprite(itemImage, item ? item->icon : Sprite{});
    SetText(itemTitle, item ? "×" + N0(reward.Amount()) : "");
    SetText(goldText, N0(rewardGoldValue));
    SetText(gemText, N0(rewardGemValue));
}

void AttendanceManager::OnFrame() {
    const LocalTime today = Today();
    const bool isToday = today.day == nowDay;
    // Tied to `isToday`, so exactly one of the three objects is active. On the 5th, the tile of
    // the 4th is locked again even if it was claimed.
    const bool isClaimed = isToday && Prefs().Has(DateKey(today));
    SetActive(lockGo, !isToday);
    SetActive(claimableGo, isToday && !isClaimed);
    SetActive(claimedGo, isClaimed);
}

void AttendanceManager::rewardBtnGo() {
    const LocalTime today = Today();
    saveDay = DateKey(today);
    // OnFrame only switches objects on and off, so the tap itself has to refuse a wrong day or a
    // second claim.
    if (today.day != nowDay || Prefs().Has(saveDay))
        return Notify("이미 획득했습니다");
    if (!Grant())
        return;

    // Written only after the grant went through: a failed one leaves the day claimable, so the
    // player can try again.
    Prefs().WriteInt(saveDay, 1);
    Prefs().Save();
    audio->Play();
    Notify("보상 획득");
}

bool AttendanceManager::Grant() const {
    BaseGameService& service = GameInstance::GameService();
    // Asked first, so that an unavailable service gets its own error and no reward is attempted.
    if (!service.CanGrantRewards()) {
        GameInstance::ReportError(GameServiceErrorCode::NOT_AVAILABLE);
        return false;
    }
    try {
        // A std::runtime_error from any of the three calls reaches the handler below, which
        // answers false and so keeps the date unmarked. Exceptions of other kinds pass through to
        // the caller.
        service.GrantTogether([&] {
            service.OpenItemRewerd(reward);
            service.OpenHardCurrentRewerd(rewardGemValue);
            service.OpenSoftCurrentRewerd(rewardGoldValue);
        });
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
        GameInstance::ReportError(GameServiceErrorCode::UNKNOW);
        return false;
    }
}

}  // namespace quarn
