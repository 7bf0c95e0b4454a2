/*
 * Cycles through five shots for as long as its routine runs: all cameras off, one on, then a wait.
 * A full round takes 25 seconds.
 */
#include "screens/title/title_camera.h"

#include "engine/content/schema.h"

namespace quarn {
namespace {

constexpr std::size_t shotCount = 5;
constexpr float secondsPerShot = 5;

}  // namespace

void TitleCamera::Describe(Schema<TitleCamera>& schema) {
    schema.Field("cameraGo", &TitleCamera::cameraGo);
    // With fewer cameras the loop would index past the end of the list.
    schema.Check([](const TitleCamera& self) -> std::string {
        return self.cameraGo.size() >= shotCount ? "" : "'cameraGo' needs five cameras";
    });
}

Routine TitleCamera::cameraMove() {
    for (std::size_t shot = 0;; shot = (shot + 1) % shotCount) {
        CameraOff();
        SetActive(cameraGo[shot], true);
        co_await Seconds(secondsPerShot);
    }
}

void TitleCamera::CameraOff() {
    for (const auto& camera : cameraGo)
        SetActive(camera, false);
}

}  // namespace quarn
