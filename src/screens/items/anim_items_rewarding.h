// Shows what a box gave, one item at a time, and then all of it in the reward dialog.
#pragma once

#include "screens/cards/ui_item.h"

namespace quarn {

/// The reveal of one kind of item. The layout starts its effects from the card's `eventUpdate`.
class AnimItemRewarding : public Component {
public:
    Ref<UIItem> uiRewardItem;

    static void Describe(Schema<AnimItemRewarding>& schema);

    void Play(std::shared_ptr<PlayerItem> item) { uiRewardItem->SetData(std::move(item)); }
};

class AnimItemsRewarding : public Component {
public:
    /// An item whose kind has no reveal is passed over.
    Ref<AnimItemRewarding> animCharacterRewarding;
    Ref<AnimItemRewarding> animEquipmentRewarding;
    /// Steps on by itself, every `delayEachItem` seconds.
    bool autoPlay = false;
    float delayEachItem = 0.5f;
    /// A revealed character's title.
    Ref<Text> ItemName;

    static void Describe(Schema<AnimItemsRewarding>& schema);

    /// Activates its own object, which the last `Next` deactivates.
    void Play(PlayerItems items);
    void Next();

    void OnFrame() override;

private:
    PlayerItems rewards;
    /// The item shown last; -1 before the first.
    std::ptrdiff_t currentIndex = -1;
    double lastShowTime = 0;
};

}  // namespace quarn
