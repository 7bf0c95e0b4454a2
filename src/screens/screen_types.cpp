#include "screens/screen_types.h"

#include "engine/content/type_registry.h"
#include "screens/account/login_scene_manager.h"
#include "screens/account/player_management.h"
#include "screens/account/ui_arena_rank.h"
#include "screens/account/ui_authentication.h"
#include "screens/capture/camera_rotate.h"
#include "screens/capture/icon_capture_controller.h"
#include "screens/capture/move.h"
#include "screens/capture/transparent_screen_capture.h"
#include "screens/title/audio_option.h"
#include "screens/title/back_quit.h"
#include "screens/title/loading_tip.h"
#include "screens/title/quality_option.h"
#include "screens/title/screen_setting.h"
#include "screens/title/sound_manager.h"
#include "screens/title/title_camera.h"

namespace quarn {

void RegisterScreenTypes() {
    Register<LoginSceneManager>();
    Register<UIAuthentication>();
    Register<PlayerManagement>();
    Register<UIArenaRank>();
    Register<AudioOption>();
    Register<BackQuit>();
    Register<LoadingTip>();
    Register<QualityOption>();
    Register<ScreenSetting>();
    Register<SoundManager>();
    Register<TitleCamera>();
    Register<CameraRotate>();
    Register<IconCaptureController>();
    Register<Move>();
    Register<TransparentScreenCapture>();
}

}  // namespace quarn
