#include "core/core_types.h"

#include "core/audio/audio_manager.h"
#include "core/audio/audio_slider.h"
#include "core/audio/audio_source_setter.h"
#include "core/audio/audio_toggle.h"
#include "core/audio/tap_sound.h"
#include "core/definitions/game_database.h"
#include "core/settings/game_manager.h"
#include "engine/content/type_registry.h"

namespace quarn {

void RegisterCoreTypes() {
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

    Register<AudioManager>();
    Register<AudioSourceSetter>();
    Register<AudioSlider>();
    Register<AudioToggle>();
    Register<TapSound>();
}

}  // namespace quarn
