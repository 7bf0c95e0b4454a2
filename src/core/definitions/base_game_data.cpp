/*
 * Describes the fields that named definitions share; a derived type takes them in through
 * schema.Base, so a field added here needs no line there.
 */
#include "core/definitions/base_game_data.h"

#include "engine/content/schema.h"

namespace quarn {

void BaseGameData::Describe(Schema<BaseGameData>& schema) {
    schema.Field("title", &BaseGameData::title);
    schema.Field("description", &BaseGameData::description);
    schema.Field("materialText", &BaseGameData::materialText);
    schema.Field("stageUnLockText", &BaseGameData::stageUnLockText);
    schema.Field("codexRewerdValue", &BaseGameData::codexRewerdValue).AtLeast(0);
}

}  // namespace quarn
