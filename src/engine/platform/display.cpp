/*
 * Stores the screen's size and quality within their limits, and holds capture requests until they
 * are taken.
 */
#include "engine/platform/display.h"

#include <algorithm>
#include <utility>

#include "engine/run_wide.h"

namespace quarn {

Display& Display::Current() {
    return RunWide<Display>();
}

void Display::SetSize(int newWidth, int newHeight) {
    // A size of 0 becomes 1, so nothing divides by zero.
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}

void Display::SetQualityLevel(int level) {
    qualityLevel = std::clamp(level, lowQuality, highQuality);
}

std::vector<std::string> Display::TakeCaptureRequests() {
    // Empties the list, so each request is handed out once.
    return std::exchange(captures, {});
}

}  // namespace quarn
