// A hero, a foe, or a character that is only good as material.
#pragma once

#include "core/definitions/base_item.h"
#include "core/definitions/elemental.h"
#include "engine/scene/template.h"

namespace quarn {

class BaseAttackAnimationData;
class BaseCharacterEntity;
class BaseSkill;
class CharacterItem;

using CharacterItemEvolve = SpecificItemEvolve<CharacterItem>;

class CharacterItem : public BaseActorItem {
public:
    const Elemental* elemental = nullptr;
    std::vector<const BaseAttackAnimationData*> attackAnimations;
    std::vector<const BaseSkill*> skills;
    Template<BaseCharacterEntity> model;
    CharacterItemEvolve evolveInfo;
    /// Never joins a formation, and shows no skills, stats or equipment.
    bool isMaterial = false;

    const SpecificItemEvolveBase& GetSpecificItemEvolve() const override { return evolveInfo; }

    static void Describe(Schema<CharacterItem>& schema);

private:
    const char* ClassName() const override { return "CharacterItem"; }
};

}  // namespace quarn
