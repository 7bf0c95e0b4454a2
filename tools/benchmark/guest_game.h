// The shipped game on a new save, played from the title to home as a guest.
#pragma once

#include <memory>

#include "harness/temp_folder.h"
#include "player/scripted_player.h"

namespace quarn {

class BaseGameService;

class GuestGame {
public:
    GuestGame();
    ~GuestGame();

    /// From now on every frame is drawn in a real window, as fast as it can be, and sound is mixed.
    void OpenWindow();
    void GoHome();

    const TempFolder folder;
    ScriptedPlayer player;

private:
    std::unique_ptr<Window> window;
};

/// Stores so many items of all kinds for the player who is logged in.
void GrantItems(BaseGameService& service, int count);

}  // namespace quarn
