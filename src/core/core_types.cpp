/*
 * Enters the core's definitions and components in the engine's type registry, all in one call. The
 * list is kept by hand, so a new type needs its own line here as well as a Describe. A shared base
 * can stay off the list, because a derived type takes in the base's fields by calling schema.Base
 * in its Describe.
 */
#include "core/core_types.h"

#include "core/audio/audio_manager.h"
#include "core/audio/audio_slider.h"
#include "core/audio/audio_source_setter.h"
#include "core/audio/audio_toggle.h"
#include "core/audio/tap_sound.h"
#include "core/definitions/game_database.h"
#include "core/input/follow_camera.h"
#include "core/input/follow_camera_controls.h"
#include "core/input/input_setting_manager.h"
#include "core/input/mobile_input_button.h"
#include "core/input/mobile_movement_joystick.h"
#include "core/input/mobile_pinch_area.h"
#include "core/input/mobile_swipe_and_pinch_area.h"
#include "core/input/mobile_swipe_area.h"
#include "core/input/responsive_camera.h"
#include "core/input/rotate_by_cursor_speed.h"
#include "core/input/test_input_script.h"
#include "core/settings/game_manager.h"
#include "core/text/language_manager.h"
#include "core/text/ui_language_text.h"
#include "core/ui_library/back_key.h"
#include "core/ui_library/ui_animator_extension.h"
#include "core/ui_library/ui_base.h"
#include "core/ui_library/ui_draggable.h"
#include "core/ui_library/ui_follow_world.h"
#include "core/ui_library/ui_history_manager.h"
#include "core/ui_library/ui_input_dialog.h"
#include "core/ui_library/ui_message_dialog.h"
#include "engine/content/type_registry.h"

namespace quarn {

void RegisterCoreTypes() {
    // Achievement, ArenaRank and some others have no include of their own and come in through
    // another header above, so dropping an include that looks unused can break this list. BaseItem
    // and BaseActorItem cannot be created by themselves, since ClassName is pure virtual in both.
    Register<Achievement>();
    Register<ArenaRank>();
    Register<CharacterItem>();
    Register<Elemental>();
    Register<EquipmentItem>();
    Register<GameDatabase>();
    Register<IapPackage>();
    Register<ItemTier>();
    Register<LootBox>();
    Register<Stage>();
    Register<GameManager>();

    // AudioComponent has no line. The four types after AudioManager are built on it and each
    // describes its channel fields through schema.Base.
    Register<AudioManager>();
    Register<AudioSourceSetter>();
    Register<AudioSlider>();
    Register<AudioToggle>();
    Register<TapSound>();
    Register<LanguageManager>();
    Register<TextSheet>();
    Register<UILanguageText>();
    Register<UIBase>();
    Register<UIAnimatorExtension>();
    Register<UIMessageDialog>();
    Register<UIInputDialog>();
    Register<UIHistoryManager>();
    Register<UIDraggable>();
    Register<UIFollowWorldPosition>();
    Register<UIFollowWorldObject>();
    Register<BackKey>();
    Register<FollowCamera>();
    Register<FollowCameraControls>();
    Register<ResponsiveCamera>();
    Register<RotateByCursorSpeed>();

    Register<InputSettingManager>();
    Register<MobileInputButton>();
    Register<MobileMovementJoystick>();
    Register<MobilePinchArea>();
    Register<MobileSwipeAndPinchArea>();
    Register<MobileSwipeArea>();
    Register<TestInputScript>();
}

}  // namespace quarn
