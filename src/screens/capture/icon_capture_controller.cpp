/*
 * Shows the models one at a time and has the capturer save a picture of each, while the hidden
 * objects are out of sight. It all happens in one routine, which waits for a capture to finish
 * before it touches the next model.
 */
#include "screens/capture/icon_capture_controller.h"

#include "engine/content/schema.h"
#include "screens/capture/transparent_screen_capture.h"

namespace quarn {
namespace {

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const auto& object : objects)
        SetActive(object, active);
}

}  // namespace

void IconCaptureController::Describe(Schema<IconCaptureController>& schema) {
    schema.Field("iconFilename", &IconCaptureController::iconFilename);
    schema.Field("startNameCount", &IconCaptureController::startNameCount);
    schema.Field("objects", &IconCaptureController::objects);
    schema.Field("hiddenObjects", &IconCaptureController::hiddenObjects);
    schema.Field("savePath", &IconCaptureController::savePath).Required();
    schema.Field("capturer", &IconCaptureController::capturer).Required();
    schema.Action("Capture", &IconCaptureController::Capture);
}

Routine IconCaptureController::_Capture() {
    SetAllActive(hiddenObjects, false);
    const int total = static_cast<int>(objects.size());
    for (int index = 0; index < total; ++index) {
        SetAllActive(objects, false);
        SetActive(objects[index], true);
        // With the folder "icons", the name "hero" and a start of 1, the first two files are
        // icons/hero_1.png and icons/hero_2.png.
        const std::string path = savePath + "/" + iconFilename + "_" + std::to_string(startNameCount + index) + ".png";
        const RoutineHandle capture = capturer->CaptureScreenshot(path);
        // The result may be read only after this wait, since the capturer clears it at the start
        // and sets it at the end.
        co_await capture;
        if (!capturer->HasSucceeded())
            break;
    }
    co_await EndOfFrame();
    // Reached after a failed capture too. The models are not restored: the last one tried stays
    // active.
    SetAllActive(hiddenObjects, true);
}

}  // namespace quarn
