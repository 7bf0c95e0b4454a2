/*
 * Gives each test both stores through the value parameter, a player to act as, and short ways to
 * play and to look into the save. Open starts the service, and Enter must follow it, since the
 * look-ups filter by the current player's id. Balance and Pool read records straight from the
 * store, while Owned asks the service. Reopen closes before it opens again, so what a test reads
 * afterwards has come from disk.
 */
#include "service/local/local_back_end.h"

namespace quarn {

INSTANTIATE_TEST_SUITE_P(On, LocalBackEnd, testing::Values(StoreKind::Sql, StoreKind::Document),
                         [](const auto& test) { return test.param == StoreKind::Sql ? "sql" : "document"; });

void LocalBackEnd::SetUp() {
    Open();
    Enter(Ask(&Service::GuestLogin, "device"));
}

std::string LocalBackEnd::SavePath() const {
    return dataFolder.path + Either("/quarnDb.sqlite3", "/quarnDb.db");
}

void LocalBackEnd::Open() {
    StartService(Either("<SQLiteGameService/>", "<DocumentDbGameService/>"));
}

void LocalBackEnd::Enter(const PlayerResult& login) {
    ASSERT_EQ(login.error, "");
    Player::SetCurrentPlayer(login.player);
    service->SetPrefsLogin(login.player->id, login.player->loginToken);
    PlayerItem::SetDataRange(Ask(&Service::GetItemList).list);
    PlayerFormation::SetDataRange(Ask(&Service::GetFormationList).list);
}

void LocalBackEnd::Reopen() {
    Restart();
    Open();
    Enter(Ask(&Service::ValidateLoginToken, false));
}

int LocalBackEnd::Balance(const std::string& currency) {
    // A missing record makes at(0) throw, so a currency that was never stored fails the test
    // instead of reading as 0.
    return Store()
        .FindAll<PlayerCurrency>({{"playerId", Player::CurrentPlayerId()}, {"dataId", currency}})
        .at(0)
        ->amount;
}

int LocalBackEnd::Pool(const std::string& stamina) {
    return Store().FindAll<PlayerStamina>({{"playerId", Player::CurrentPlayerId()}, {"dataId", stamina}}).at(0)->amount;
}

PlayerItems LocalBackEnd::Owned(const std::string& dataId) {
    auto items = Ask(&Service::GetItemList).list;
    std::erase_if(items, [&](const auto& item) { return item->dataId != dataId; });
    return items;
}

ItemCounts LocalBackEnd::Give(const std::string& dataId, int amount) {
    service->OpenItemRewerd2({{Database().Items().Find(dataId), amount}});
    const auto owned = Owned(dataId);
    ItemCounts given;
    // New items stand at the end of the list: with 11 owned and an amount of 2, these are the
    // items at 9 and 10.
    for (auto item = owned.end() - amount; item != owned.end(); ++item)
        given.emplace_back((*item)->id, 1);
    return given;
}

FinishStageResult LocalBackEnd::WinStage(int fallen) {
    return Ask(&Service::FinishStage, Ask(&Service::StartStage, "meadow").session, EBattleResult::Win, fallen);
}

FinishDuelResult LocalBackEnd::Duel(EBattleResult result) {
    return Ask(&Service::FinishDuel, Ask(&Service::StartDuel, "Fake_Rook").session, result, 0);
}

}  // namespace quarn
