/*
 * Takes two pictures of one frozen moment, over black and over white, and works out from their
 * difference how opaque each pixel is. CaptureScreenshot starts the routine and returns its
 * handle; the pictures pass through temporary files, which are merged into the final PNG. The
 * camera's clearing and the time scale are changed meanwhile and put back at the end. Captures
 * must therefore not overlap: a second would take the changed settings for the original ones.
 */
#include "screens/capture/transparent_screen_capture.h"

#include <filesystem>
#include <optional>

#include "engine/content/schema.h"
#include "engine/platform/display.h"
#include "engine/platform/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace quarn {
namespace {

constexpr double patienceSeconds = 5;

/// A file that lasts no longer than the capture. One left by an earlier run must not pass for the new picture.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path(std::move(path)) { Remove(); }
    ~TemporaryFile() { Remove(); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string path;

private:
    void Remove() const {
        // With an error code a failed removal does not throw, and an exception must not leave the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

// Looks for the file once a frame, as a capture is only requested and its file turns up later. The
// deadline uses real time because the time scale is 0 during a capture.
Routine WaitForFile(std::string path) {
    const double deadline = Time().realNow + patienceSeconds;
    while (!std::filesystem::exists(path)) {
        if (Time().realNow > deadline)
            throw std::runtime_error("the screen capture " + path + " never appeared");
        co_await NextFrame();
    }
}

}  // namespace

void TransparentScreenCapture::Describe(Schema<TransparentScreenCapture>& schema) {
    schema.Field("targetCamera", &TransparentScreenCapture::targetCamera);
}

void TransparentScreenCapture::OnCreate() {
    if (!targetCamera)
        targetCamera = Camera::Main();
}

RoutineHandle TransparentScreenCapture::CaptureScreenshot(std::string fileName) {
    // Cleared before the routine starts, so the success of an earlier capture cannot be taken for
    // this one's.
    hasSucceeded = false;
    return Start(_CaptureWithApplicationCaptureScreenShot(std::move(fileName)));
}

Routine TransparentScreenCapture::_CaptureWithApplicationCaptureScreenShot(std::string filePath) {
    const ClearMode clear = std::exchange(targetCamera->clear, ClearMode::Color);
    const Color background = targetCamera->background;
    // Both pictures must show the same moment.
    const float timeScale = std::exchange(Time().scale, 0.0f);
    try {
        // A new folder of icons is made here, so that the tool can be run from anywhere.
        if (const auto folder = std::filesystem::path(filePath).parent_path(); !folder.empty())
            std::filesystem::create_directories(folder);
        const TemporaryFile black(filePath + ".blk");
        const TemporaryFile white(filePath + ".wht");
        co_await EndOfFrame();
        CaptureScreenWithCameraColor({0, 0, 0, 1}, black.path);
        // The background must stay black until the first picture exists; only then may it turn
        // white for the second.
        co_await WaitForFile(black.path);
        co_await EndOfFrame();
        CaptureScreenWithCameraColor({1, 1, 1, 1}, white.path);
        co_await WaitForFile(white.path);

        Combine(Bitmap::Load(black.path), Bitmap::Load(white.path)).SavePng(filePath);
        // Set last, so an exception in any earlier step leaves it false. The handler below also
        // receives errors from creating the folder, since filesystem_error derives from
        // runtime_error.
        hasSucceeded = true;
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
    }
    Time().scale = timeScale;
    targetCamera->background = background;
    targetCamera->clear = clear;
}

void TransparentScreenCapture::CaptureScreenWithCameraColor(Color color, const std::string& fileName) {
    targetCamera->background = color;
    Display::Current().RequestCapture(fileName);
}

// A background shows through by 1 - alpha, which adds nothing over black and 1 - alpha over white;
// hence alpha = black + 1 - white. Bare background gives 0 + 1 - 1 = 0, an opaque red of 0.3 gives
// 0.3 + 1 - 0.3 = 1, and 0.5 against 1 gives 0.5. One channel is enough, because both backgrounds
// are grey tones.
Color TransparentScreenCapture::GetColor(Color pColorWhenBlack, Color pColorWhenWhite) {
    return {pColorWhenBlack.r, pColorWhenBlack.g, pColorWhenBlack.b, (pColorWhenBlack.r + 1) - pColorWhenWhite.r};
}

Bitmap TransparentScreenCapture::Combine(const Bitmap& black, Bitmap white) {
    // The pixels are compared pair by pair, so both pictures need the same size.
    if (black.Width() != white.Width() || black.Height() != white.Height())
        throw std::runtime_error("the screen changed its size during a capture");
    for (int y = 0; y < white.Height(); ++y)
        for (int x = 0; x < white.Width(); ++x)
            if (const Color overBlack = black.Pixel(x, y); overBlack != Color{0, 0, 0, 0})
                white.SetPixel(x, y, GetColor(overBlack, white.Pixel(x, y)));
    return white;
}

}  // namespace quarn
