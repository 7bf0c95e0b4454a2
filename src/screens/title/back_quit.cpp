#include "screens/title/back_quit.h"

#include "core/ui_library/back_key.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"

namespace quarn {

void BackQuit::Describe(Schema<BackQuit>& schema) {
    schema.Field("go", &BackQuit::go).Required();
    schema.Action("YesBtn", &BackQuit::YesBtn);
    schema.Action("NoBtn", &BackQuit::NoBtn);
}

void BackQuit::OnFrame() {
    // While a page or a dialog is open, the key closes that.
    if (BackKey::Frontmost())
        return;
    // A quick press may be over before the frame begins.
    if (Input::Current().IsKeyHeld("Escape") || Input::Current().KeyWentDown("Escape"))
        SetActive(go, true);
}

void BackQuit::YesBtn() {
    Platform::Current().Quit();
}

void BackQuit::NoBtn() {
    SetActive(go, false);
}

}  // namespace quarn
