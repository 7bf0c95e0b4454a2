/*
 * Opens the save on first use and runs rules against it in transactions. Callers reach the store
 * through `Transact`, which opens it if needed, runs the work, logs what goes wrong and answers
 * whether it was committed. Work that must wait for the commit, such as cache updates, is put in
 * `afterCommit` meanwhile. Once `saveProblem` is set, `Store` throws on each call, so the game
 * stops using a save that is damaged or cannot be opened.
 */
#include "service/local/local_game_service.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/content/schema.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/fault.h"

namespace quarn {
namespace {

// Off the desktop an absolute path loses its root: with the data folder `/data`, `/saves/a.db`
// becomes `/data/saves/a.db`.
std::string ResolvePath(const std::filesystem::path& path) {
    const Platform& platform = Platform::Current();
    if (path.is_absolute() && platform.kind == PlatformKind::Desktop)
        return path;
    // Never against the working folder: the save would depend on where the game was started, and escape the lock.
    return (platform.dataFolder / path.relative_path()).lexically_normal();
}

std::string Explain(const StoreError& error, const std::string& path) {
    if (error.isDamage)
        return fmt::format(
            "The saved game is damaged ({}).\n{}\nThe file was left as it is. Put a backup in its place, or move it "
            "away to start anew.",
            error.what(), path);
    return fmt::format(
        "The saved game cannot be opened ({}).\n{}\nCheck that the disk has room and the file can be written, then "
        "start again.",
        error.what(), path);
}

}  // namespace

// Only keeps the path. The save is opened later, so a `dbPath` read through the schema can still
// replace the default.
LocalGameService::LocalGameService(std::string defaultPath, const BackEndDifferences& differences)
    : dbPath(std::move(defaultPath)), differences(differences) {}

void LocalGameService::Describe(Schema<LocalGameService>& schema) {
    schema.Base<BaseGameService>();
    schema.Field("dbPath", &LocalGameService::dbPath);
}

void LocalGameService::Open() {
    // One attempt is made. After a failure the problem stays until the game is started again.
    if (store || !saveProblem.empty())
        return;
    dbPath = ResolvePath(dbPath);
    try {
        store = OpenStore(dbPath);
    } catch (const StoreError& error) {
        saveProblem = Explain(error, dbPath);
        Log::Error(saveProblem);
    }
}

std::string LocalGameService::SaveProblem() {
    Open();
    return saveProblem;
}

RecordStore& LocalGameService::Store() {
    Open();
    if (!saveProblem.empty())
        throw StoreError("it is not open");
    return *store;
}

bool LocalGameService::Transact(const std::function<void()>& work) {
    bool isCommitted = false;
    try {
        // `Store()` is called inside the try, so a save that cannot be opened also ends in false
        // and not in an exception.
        Store().InTransaction(work);
        isCommitted = true;
    } catch (const StoreError& error) {
        Log::Error(std::string("The saved game failed, and nothing was changed: ") + error.what());
        // A record that cannot be read never will be, and "try again" would leave the player trying for ever.
        if (error.isDamage)
            saveProblem = Explain(error, dbPath);
    } catch (...) {
        // The call must still be answered, or the loading overlay would stay.
        ReportFault("a rule");
    }

    // The list is emptied whether or not the work was committed, so changes from failed work
    // cannot run after a later success. Taking it out first also lets a change begin a transaction
    // of its own.
    const auto changes = std::exchange(afterCommit, {});
    if (isCommitted)
        for (const auto& change : changes)
            Guarded("a rule", change);
    return isCommitted;
}

// Uses `store` directly, so the save must be open already. Blank credentials are turned away
// first, or they could match a record whose token is empty.
std::shared_ptr<Player> LocalGameService::GetPlayerByLoginToken(const Credentials& login) {
    if (login.playerId.empty() || login.loginToken.empty())
        return nullptr;
    return store->FindOne<Player>({{"id", login.playerId}, {"loginToken", login.loginToken}});
}

void LocalGameService::DoGetServiceTime(OnFinish<ServiceTimeResult> onFinish) {
    onFinish({.serviceTime = Timestamp()});
}

}  // namespace quarn
