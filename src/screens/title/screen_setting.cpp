/*
 * Requests 1280 by 720 as soon as the component is created.
 */
#include "screens/title/screen_setting.h"

#include "engine/platform/display.h"

namespace quarn {

void ScreenSetting::OnCreate() {
    Display::Current().RequestResolution(1280, 720, true);
}

}  // namespace quarn
