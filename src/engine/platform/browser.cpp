/*
 * Checks that a link is a web address, logs it and hands it to SDL if the browser is connected.
 */
#include "engine/platform/browser.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/run_wide.h"

namespace quarn {

Browser& Browser::Current() {
    return RunWide<Browser>();
}

bool Browser::IsWebAddress(std::string_view url) {
    // Taken as unsigned, bytes above 0x7F pass; as negative chars they would count as blanks.
    if (std::ranges::any_of(url, [](unsigned char letter) { return letter <= ' ' || letter == 0x7F; }))
        return false;
    for (const std::string_view scheme : {"http://", "https://"})
        if (url.starts_with(scheme))
            return url.size() > scheme.size() && url[scheme.size()] != '/';
    return false;
}

void Browser::Open(const std::string& url) const {
    if (!IsWebAddress(url))
        return Log::Error("Not a web address: " + url);

    // Logged before `isConnected` is looked at, so tests can see the link too.
    Log::Info("Opening " + url);
    // The address reaches the system's opener as one argument, never as part of a command line.
    if (isConnected && SDL_OpenURL(url.c_str()) != 0)
        Log::Error("The browser could not be opened: " + std::string(SDL_GetError()));
}

}  // namespace quarn
