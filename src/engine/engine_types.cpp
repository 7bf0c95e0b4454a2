#include "engine/audio/sound_source.h"
#include "engine/content/type_registry.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace quarn {

void RegisterEngineTypes() {
    Described<Object>();
    Described<Component>();

    Described<Volume>();
    Register<Body>();
    Register<BoxVolume>();
    Register<CapsuleVolume>();
    Register<SoundSource>();
}

}  // namespace quarn
