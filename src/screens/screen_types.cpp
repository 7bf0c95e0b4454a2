/*
 * Registers the classes of the screens with the type registry, one call for one class. Classes
 * such as UIItemSell list their fields and actions in a static Describe, whereas this function
 * names the classes themselves. A new screen class therefore needs its header included above and
 * its Register line below. A misspelt or removed class stops the build, but a forgotten line does
 * not, since nothing here compares the includes with the calls.
 */
#include "screens/screen_types.h"

#include "engine/content/type_registry.h"
#include "screens/account/login_scene_manager.h"
#include "screens/account/player_management.h"
#include "screens/account/ui_all_player_info.h"
#include "screens/account/ui_arena_rank.h"
#include "screens/account/ui_authentication.h"
#include "screens/account/ui_player.h"
#include "screens/account/ui_player_list.h"
#include "screens/achievements/ui_achievement.h"
#include "screens/achievements/ui_achievement_manager.h"
#include "screens/battle/ui_arena_result.h"
#include "screens/battle/ui_character_action.h"
#include "screens/battle/ui_character_action_manager.h"
#include "screens/battle/ui_character_buff.h"
#include "screens/battle/ui_character_stats.h"
#include "screens/battle/ui_combat_text.h"
#include "screens/battle/ui_game_play.h"
#include "screens/battle/ui_lose.h"
#include "screens/battle/ui_pause_game.h"
#include "screens/battle/ui_win.h"
#include "screens/capture/camera_rotate.h"
#include "screens/capture/icon_capture_controller.h"
#include "screens/capture/move.h"
#include "screens/capture/transparent_screen_capture.h"
#include "screens/cards/model_turntable.h"
#include "screens/cards/ui_attributes.h"
#include "screens/cards/ui_currency.h"
#include "screens/cards/ui_item_list.h"
#include "screens/cards/ui_item_skill_list.h"
#include "screens/cards/ui_level.h"
#include "screens/cards/ui_skill.h"
#include "screens/cards/ui_stamina.h"
#include "screens/codex/ui_unlock_item.h"
#include "screens/codex/ui_unlock_item_manager.h"
#include "screens/formation/ui_formation.h"
#include "screens/formation/ui_formation_manager.h"
#include "screens/formation/ui_formation_toggle.h"
#include "screens/items/anim_item_evolve.h"
#include "screens/items/anim_item_level_up.h"
#include "screens/items/anim_items_rewarding.h"
#include "screens/items/ui_equipment_manager.h"
#include "screens/items/ui_inventory_manager.h"
#include "screens/items/ui_item_evolve.h"
#include "screens/items/ui_item_level_up.h"
#include "screens/items/ui_item_sell.h"
#include "screens/shop/ui_iap_package.h"
#include "screens/shop/ui_iap_package_manager.h"
#include "screens/shop/ui_loot_box.h"
#include "screens/shop/ui_loot_box_manager.h"
#include "screens/stages/ui_arena_preparation.h"
#include "screens/stages/ui_stage.h"
#include "screens/stages/ui_stage_group.h"
#include "screens/stages/ui_stage_preparation.h"
#include "screens/title/audio_option.h"
#include "screens/title/back_quit.h"
#include "screens/title/loading_tip.h"
#include "screens/title/quality_option.h"
#include "screens/title/screen_setting.h"
#include "screens/title/sound_manager.h"
#include "screens/title/title_camera.h"

namespace quarn {

void RegisterScreenTypes() {
    // Parts that other screens hold by Ref need a line as well: UICurrency is the price label of
    // UIItemSell and UILootBox, and UIItem the before and after card of UIItemWithMaterials.
    Register<ModelTurntable>();
    Register<UIAttributes>();
    Register<UICurrency>();
    Register<UIItem>();
    Register<UIItemList>();
    Register<UIItemSkillList>();
    Register<UILevel>();
    Register<UISkill>();
    Register<UISkillList>();
    Register<UIStamina>();

    Register<AnimItemEvolve>();
    Register<AnimItemLevelUp>();
    // This class and the next differ by one letter in their names. UILootBoxList holds the second,
    // AnimItemsRewarding.
    Register<AnimItemRewarding>();
    Register<AnimItemsRewarding>();
    Register<UIEquipmentManager>();
    Register<UIInventoryManager>();
    // UIItemSelection and UIItemWithMaterials have no line of their own. Both leave
    // GetAvailableItemList pure virtual, so neither can be created by itself, and screens such as
    // UIItemLevelUp take in their fields through schema.Base.
    Register<UIItemEvolve>();
    Register<UIItemLevelUp>();
    Register<UIItemSell>();

    Register<UIFormation>();
    Register<UIFormationManager>();
    Register<UIFormationToggle>();
    Register<UIArenaPreparation>();
    Register<UIStage>();
    Register<UIStageGroup>();
    // No header above bears this name, because one include can serve more than one line. Look for
    // such classes before dropping an include.
    Register<UIStageGroupManager>();
    Register<UIStagePreparation>();

    Register<LoginSceneManager>();
    Register<UIAuthentication>();
    Register<PlayerManagement>();
    Register<UIArenaRank>();
    Register<UILootBox>();
    // A card and its list are separate classes, each with its own line. UILootBox also casts its
    // list to this very class to find the reveal animation, and does without one when the cast
    // fails.
    Register<UILootBoxList>();
    Register<UILootBoxManager>();
    Register<UIIapPackage>();
    Register<UIIapPackageList>();
    Register<UIIapPackageManager>();
    Register<UIAchievement>();
    Register<UIAchievementList>();
    Register<UIAchievementManager>();
    Register<UIUnlockItem>();
    Register<UIUnlockItemList>();
    Register<UIUnlockItemManager>();
    Register<AudioOption>();
    Register<BackQuit>();
    Register<LoadingTip>();
    Register<QualityOption>();
    Register<ScreenSetting>();
    Register<SoundManager>();
    Register<TitleCamera>();
    Register<UIArenaResult>();
    Register<UICharacterActionAttack>();
    Register<UICharacterActionManager>();
    Register<UICharacterActionSkill>();
    Register<UICharacterBuff>();
    Register<UICharacterStats>();
    Register<UICombatText>();
    Register<UIGamePlay>();
    Register<UILose>();
    Register<UIPauseGame>();
    Register<UIWin>();
    Register<CameraRotate>();
    Register<IconCaptureController>();
    // A class of this namespace, from move.h, and not std::move.
    Register<Move>();
    Register<TransparentScreenCapture>();
    Register<UIPlayer>();
    Register<UIPlayerList>();
    // Register is given one exact type, so a class derived from a listed one still needs its own
    // line.
    Register<UIFriendList>();
    Register<UIFriendRequestList>();
    Register<UIHelperList>();
    Register<UIArenaOpponentList>();
    Register<UIAllPlayerInfo>();
}

}  // namespace quarn
