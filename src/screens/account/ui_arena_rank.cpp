#include "screens/account/ui_arena_rank.h"

#include "engine/content/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quarn {

void UIArenaRank::Describe(Schema<UIArenaRank>& schema) {
    schema.Base<UIDataItem<const ArenaRank>>();
    schema.Field("textTitle", &UIArenaRank::textTitle);
    schema.Field("textDescription", &UIArenaRank::textDescription);
    schema.Field("imageIcon", &UIArenaRank::imageIcon);
    schema.Field("imageHighlight", &UIArenaRank::imageHighlight);
}

void UIArenaRank::SetupInfo(const ArenaRank* rank) {
    if (!rank)
        return;
    if (textTitle)
        textTitle->SetValue(rank->title);
    if (textDescription)
        textDescription->SetValue(rank->description);
    if (imageIcon)
        imageIcon->sprite = rank->icon;
    if (imageHighlight)
        imageHighlight->sprite = rank->highlight;
}

}  // namespace quarn
