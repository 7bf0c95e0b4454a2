/*
 * Makes copies of effect templates and runs their particles and sounds until the copies remove
 * themselves. Creation gathers and starts the emitters and sound sources; a one-shot effect then
 * begins its countdown in OnStart, a looping one when DestroyEffect is called.
 */
#include "battle/field/game_effect.h"

#include "engine/audio/sound_source.h"
#include "engine/content/schema.h"
#include "engine/render/particles.h"

namespace quarn {

void GameEffect::Describe(Schema<GameEffect>& schema) {
    schema.Field("isLoop", &GameEffect::isLoop);
    schema.Field("lifeTime", &GameEffect::lifeTime).AtLeast(0);
}

GameEffect& GameEffect::InstantiateTo(const Template<GameEffect>& original, Object* parent, bool asChildren) {
    GameEffect& effect = original.Create(asChildren ? parent : nullptr, false);
    // These are local values, so under a parent the copy takes on the parent's place, turn and
    // size, whatever the template had.
    effect.Self().SetLocalPosition(Vec3(0));
    effect.Self().SetLocalRotation(NoRotation());
    effect.Self().SetLocalScale(Vec3(1));
    effect.Self().SetActive(true);
    return effect;
}

void GameEffect::DestroyAll(std::vector<Ref<GameEffect>>& effects) {
    for (const Ref<GameEffect>& effect : effects)
        if (effect)
            effect->DestroyEffect();
    // The list is empty at once, although the effects themselves remain for their lifeTime.
    effects.clear();
}

void GameEffect::OnCreate() {
    for (Particles* emitter : Self().AllBelow<Particles>()) {
        particles.push_back(emitter);
        emitter->Play();
    }
    for (SoundSource* source : Self().AllBelow<SoundSource>()) {
        audioSources.push_back(source);
        source->Play();
    }
}

void GameEffect::OnStart() {
    if (!isLoop)
        Start(Expire());
}

void GameEffect::DestroyEffect() {
    for (const Ref<Particles>& emitter : particles)
        emitter->SetLoop(false);
    for (const Ref<SoundSource>& source : audioSources)
        source->SetLoop(false);
    // For a one-shot effect this countdown runs beside the one from OnStart, and the earlier one
    // removes the object.
    Start(Expire());
}

Routine GameEffect::Expire() {
    co_await Seconds(lifeTime);
    Self().Destroy();
}

}  // namespace quarn
