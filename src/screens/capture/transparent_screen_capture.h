// Saves the screen as a PNG with a see-through background, worked out from one picture over black and one over white.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarn {

class Bitmap;
class Camera;

class TransparentScreenCapture : public Component {
public:
    static void Describe(Schema<TransparentScreenCapture>& schema);

    /// The main camera when none is given.
    Ref<Camera> targetCamera;

    void OnCreate() override;
    /// A failure is logged.
    RoutineHandle CaptureScreenshot(std::string fileName);
    /// Whether the last capture wrote its file.
    bool HasSucceeded() const { return hasSucceeded; }

private:
    Routine _CaptureWithApplicationCaptureScreenShot(std::string filePath);
    void CaptureScreenWithCameraColor(Color color, const std::string& fileName);
    static Color GetColor(Color pColorWhenBlack, Color pColorWhenWhite);
    static Bitmap Combine(const Bitmap& black, Bitmap white);

    bool hasSucceeded = false;
};

}  // namespace quarn
