// The card of an arena rank.
#pragma once

#include "core/definitions/arena_rank.h"
#include "core/ui_library/ui_data_item.h"

namespace quarn {

class Image;
class Text;

class UIArenaRank : public UIDataItem<const ArenaRank> {
public:
    Ref<Text> textTitle;
    Ref<Text> textDescription;
    Ref<Image> imageIcon;
    Ref<Image> imageHighlight;

    static void Describe(Schema<UIArenaRank>& schema);

    /// No rank leaves the card as it is.
    void SetupInfo(const ArenaRank* rank);
    void UpdateData() override { SetupInfo(data); }
    void Clear() override { SetupInfo(nullptr); }
    bool IsEmpty() const override { return !data || data->Id().empty(); }
};

}  // namespace quarn
