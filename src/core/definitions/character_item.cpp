/*
 * Registers a character's own fields with the content schema, after those of `BaseActorItem`. Each
 * string is the key under which content sets the member beside it.
 */
#include "core/definitions/character_item.h"

#include "engine/content/schema.h"

namespace quarn {

void CharacterItem::Describe(Schema<CharacterItem>& schema) {
    schema.Base<BaseActorItem>();
    schema.Field("elemental", &CharacterItem::elemental);
    schema.Field("attackAnimations", &CharacterItem::attackAnimations);
    schema.Field("skills", &CharacterItem::skills);
    schema.Field("model", &CharacterItem::model);
    schema.Field("evolveInfo", &CharacterItem::evolveInfo);
    schema.Field("isMaterial", &CharacterItem::isMaterial);
}

}  // namespace quarn
