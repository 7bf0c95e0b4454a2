/*
 * Fills a card with the texts and pictures of an arena rank. Updating and clearing both go through
 * SetupInfo.
 */
#include "screens/account/ui_arena_rank.h"

#include "engine/content/schema.h"
#include "screens/cards/optional_widgets.h"

namespace quarn {

void UIArenaRank::Describe(Schema<UIArenaRank>& schema) {
    schema.Base<UIDataItem<const ArenaRank>>();
    schema.Field("textTitle", &UIArenaRank::textTitle);
    schema.Field("textDescription", &UIArenaRank::textDescription);
    schema.Field("imageIcon", &UIArenaRank::imageIcon);
    schema.Field("imageHighlight", &UIArenaRank::imageHighlight);
}

void UIArenaRank::SetupInfo(const ArenaRank* rank) {
    // Clear passes null and ends here, so the card goes on showing the last rank.
    if (!rank)
        return;
    SetText(textTitle, rank->title);
    SetText(textDescription, rank->description);
    SetSprite(imageIcon, rank->icon);
    SetSprite(imageHighlight, rank->highlight);
}

}  // namespace quarn
