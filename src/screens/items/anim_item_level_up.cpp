/*
 * Runs the bar from the old experience to the new in a routine that Play starts and Skip can cut
 * short. Both ways finish in End, which puts the final item on the card and raises onEnd.
 */
#include "screens/items/anim_item_level_up.h"

#include "engine/content/schema.h"
#include "engine/scene/world.h"
#include "screens/cards/ui_level.h"

namespace quarn {

void AnimItemLevelUp::Describe(Schema<AnimItemLevelUp>& schema) {
    schema.Base<AnimWithMaterials>();
    schema.Field("uiLevelUpItem", &AnimItemLevelUp::uiLevelUpItem).Required();
    schema.Field("gageDuration", &AnimItemLevelUp::gageDuration).AtLeast(0);
    schema.Field("onLevelUp", &AnimItemLevelUp::onLevelUp);
    schema.Action("Skip", &AnimItemLevelUp::Skip);
}

void AnimItemLevelUp::Play(std::shared_ptr<PlayerItem> before, std::shared_ptr<PlayerItem> after,
                           const PlayerItems& materials) {
    // Leaves before Begin, so neither onStart nor onEnd is raised.
    if (before->exp == after->exp)
        return;
    oldItem = std::move(before);
    newItem = std::move(after);
    isEnd = false;
    Start(DelayBeforePlay(Begin(*uiLevelUpItem, oldItem, materials)));
}

Routine AnimItemLevelUp::DelayBeforePlay(float delay) {
    co_await Seconds(delay);
    int from = oldItem->CollectExp();
    // A level-up takes two fillings: from 60 of 100 to 30 in the new level, the bar runs 60 to
    // 100, then 0 to 30.
    if (IsLevelUp()) {
        co_await Fill(from, oldItem->NextExp());
        from = 0;
        uiLevel->ShowLevelOf(*newItem);
        onLevelUp.Raise();
    }
    co_await Fill(from, newItem->CollectExp());
    End();
}

Routine AnimItemLevelUp::Fill(int from, int to) {
    // Halfway through 0.75 seconds, a filling from 20 to 100 stands at 60. A duration of 0 skips
    // the loop, and with it the division.
    for (float time = 0; from < to && time < gageDuration; time += Time().delta) {
        uiLevel->collectExp = from + static_cast<int>(static_cast<double>(to - from) * time / gageDuration);
        co_await NextFrame();
    }
    uiLevel->collectExp = to;
}

void AnimItemLevelUp::Skip() {
    if (isEnd)
        return;
    // Stopped first, or the routine would go on filling and reach End a second time.
    StopRoutines();
    if (IsLevelUp())
        onLevelUp.Raise();
    End();
}

void AnimItemLevelUp::End() {
    isEnd = true;
    uiLevelUpItem->SetData(newItem);
    uiLevel->ShowLevelOf(*newItem);
    onEnd.Raise();
}

}  // namespace quarn
