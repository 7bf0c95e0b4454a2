// Particles and sounds that play when they are made and then clear themselves away.
#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace quarn {

class Particles;
class SoundSource;

class GameEffect : public Component {
public:
    /// Stays until `DestroyEffect`.
    bool isLoop = false;
    float lifeTime = 0;

    static void Describe(Schema<GameEffect>& schema);

    /// Without `asChildren` the copy stands at the origin of the world.
    static GameEffect& InstantiateTo(const Template<GameEffect>& original, Object* parent, bool asChildren);
    /// Ends those that still exist, and empties the list.
    static void DestroyAll(std::vector<Ref<GameEffect>>& effects);

    void OnCreate() override;
    void OnStart() override;

    /// What is playing runs out; the object goes after `lifeTime`.
    void DestroyEffect();

private:
    Routine Expire();

    std::vector<Ref<Particles>> particles;
    std::vector<Ref<SoundSource>> audioSources;
};

}  // namespace quarn
