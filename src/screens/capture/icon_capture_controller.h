// Captures a row of models, one after another, into numbered icon files.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quarn {

class TransparentScreenCapture;

class IconCaptureController : public Component {
public:
    static void Describe(Schema<IconCaptureController>& schema);

    std::string iconFilename;
    int startNameCount = 1;
    std::vector<Ref<Object>> objects;
    /// Out of sight while the capture runs.
    std::vector<Ref<Object>> hiddenObjects;
    /// A folder that exists, without a separator at its end.
    std::string savePath;
    Ref<TransparentScreenCapture> capturer;

    /// The first capture that fails ends the run.
    void Capture() { Start(_Capture()); }

private:
    Routine _Capture();
};

}  // namespace quarn
