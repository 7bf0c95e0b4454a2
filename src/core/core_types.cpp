#include "core/core_types.h"

#include "core/audio/audio_manager.h"
#include "core/audio/audio_source_setter.h"
#include "engine/content/type_registry.h"

namespace quarn {

void RegisterCoreTypes() {
    Register<AudioManager>();
    Register<AudioSourceSetter>();
}

}  // namespace quarn
