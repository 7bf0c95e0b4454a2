/*
 * Starts the game in a folder of its own with a fixed seed and time, and drives it through its
 * visible controls as a player would. A window is optional: once opened, it is served by a hook
 * that runs after the player's frames.
 */
#include "guest_game.h"

#include "core/definitions/game_database.h"
#include "engine/audio/mixer.h"
#include "engine/platform/window.h"
#include "service/base_game_service.h"

namespace quarn {
namespace {

PlayerOptions OptionsFor(const TempFolder& folder) {
    PlayerOptions options;
    options.values["dataDir"] = folder.path;
    options.seed = 1;
    options.now = 1799053200;
    // The window opens once the game is home, and then it is heard as the game is.
    options.graphicsDevice = true;
    return options;
}

}  // namespace

GuestGame::GuestGame() : player(OptionsFor(folder)) {}

GuestGame::~GuestGame() = default;

void GuestGame::OpenWindow() {
    window = std::make_unique<Window>(WindowSettings{.title = "Quarn benchmark"});
    if (!Mixer::Current().OpenDevice())
        throw std::runtime_error("there is no sound device");
    player.afterFrame = [this] {
        window->PollEvents();
        window->Present();
    };
}

void GuestGame::GoHome() {
    player.Until(5, "Tap to Start");
    player.Tap("Tap to Start");
    player.Tap("Play as Guest");
    player.Until(5, "Enter your name");
    player.Type("Ada");
    player.Tap("OK");
    player.Until(5, "Got it");
    player.Tap("Got it");
}

void GrantItems(BaseGameService& service, int count) {
    const auto& kinds = Database().items;
    std::vector<ItemAmount> goods;
    // The kinds are taken in turn, so there must be at least one. With 200 kinds and a count of
    // 500, the first 100 kinds come three times and the others twice.
    for (int i = 0; i < count; ++i)
        goods.push_back({kinds[i % kinds.size()], 1});
    service.OpenItemRewerd2(goods);
}

}  // namespace quarn
