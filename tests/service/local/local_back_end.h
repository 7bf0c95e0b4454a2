// Runs a test on each local back-end, on a real file and with a guest logged in.
#pragma once

#include "service/local/local_game_service.h"
#include "service/service_test.h"

namespace quarn {

enum class StoreKind { Sql, Document };

class LocalBackEnd : public ServiceTest, public testing::WithParamInterface<StoreKind> {
protected:
    void SetUp() override;

    /// The expectation for the back-end under test.
    template <class T>
    T Either(T sql, T document) const {
        return GetParam() == StoreKind::Sql ? sql : document;
    }

    std::string SavePath() const;
    void Open();
    /// Makes the player current and fills the caches, as the game does after a login.
    void Enter(const PlayerResult& login);
    /// Ends the run, and comes back as the remembered player.
    void Reopen();

    RecordStore& Store() { return static_cast<LocalGameService*>(service)->Store(); }
    std::shared_ptr<Player> StoredPlayer() { return Store().FindById<Player>(Player::CurrentPlayerId()); }

    // What the file holds for the current player.
    int Balance(const std::string& currency);
    int Pool(const std::string& stamina);
    PlayerItems Owned(const std::string& dataId);
    std::string IdOf(const std::string& dataId, int index = 0) { return Owned(dataId).at(index)->id; }

    /// Answers the new items' ids, each with a count of 1.
    ItemCounts Give(const std::string& dataId, int amount);
    FinishStageResult WinStage(int fallen = 0);
    FinishDuelResult Duel(EBattleResult result);
};

}  // namespace quarn
