/*
 * Describes the engine's own classes and enters them in the registry, without which the tree
 * builder cannot find a component by its element's name.
 */
#include "engine/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/content/type_registry.h"
#include "engine/physics/physics.h"
#include "engine/platform/product_catalog.h"
#include "engine/platform/sandbox_ads.h"
#include "engine/platform/sandbox_store.h"
#include "engine/render/camera.h"
#include "engine/render/ground_shadow.h"
#include "engine/render/light.h"
#include "engine/render/model_view.h"
#include "engine/render/particles.h"
#include "engine/render/scatter.h"
#include "engine/render/solid.h"
#include "engine/render/terrain.h"
#include "engine/ui/interface_types.h"

namespace quarn {

void RegisterEngineTypes() {
    // Described but not registered: the tree builder reads an object's attributes through this
    // description, and content cannot name the type as a component through it.
    Described<Object>();
    Described<Component>();
    RegisterInterfaceTypes();

    Register<ProductCatalog>();
    Register<SandboxStore>();

    // Registered without `writtenOnObject`, so a component's fields need an element of their own,
    // such as `<Camera>`, and cannot stand on the `<object>`. The first type under a name wins, so
    // repeating a line changes nothing in the registry.
    Register<Camera>();
    Register<Fused>();
    Register<GroundShadow>();
    Register<Light>();
    Register<ModelView>();
    Register<Particles>();
    Register<Scatter>();
    Register<Solid>();
    Register<Terrain>();
    Register<Clip>();
    Register<StateChart>();
    Register<Animator>();
    Register<ClipPlayer>();

    // This too adds no name to the registry, unlike the volumes registered below it.
    Described<Volume>();
    Register<Body>();
    Register<BoxVolume>();
    Register<CapsuleVolume>();
    Register<SoundSource>();
    Register<SandboxAds>();
}

}  // namespace quarn
