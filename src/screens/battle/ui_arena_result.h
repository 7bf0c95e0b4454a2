// The end of a duel, won or lost: the rating, the rewards and the change of score.
#pragma once

#include "core/ui_library/ui_data_item.h"
#include "service/results.h"

namespace quarn {

class Animator;
class Button;
class Text;
class UICurrency;
class UIItemList;
class UIPlayer;

class UIArenaResult : public UIDataItem<FinishDuelResult> {
public:
    /// Gets the stars as its integer "Rating".
    Ref<Animator> ratingAnimator;
    Ref<UIPlayer> uiPlayer;
    Ref<UIItemList> uiRewardItems;
    Ref<UICurrency> uiRewardSoftCurrency;
    Ref<UICurrency> uiRewardHardCurrency;
    Ref<Text> textUpdateScore;
    Ref<Button> buttonGoToManageScene;
    /// One of the two is active, by the outcome.
    Ref<Object> wonObject;
    Ref<Object> lostObject;

    static void Describe(Schema<UIArenaResult>& schema);

    void Show() override;
    void UpdateData() override;
    void Clear() override { Draw({}); }
    bool IsEmpty() const override { return !data; }

    void OnClickGoToManageScene();

private:
    void Draw(const FinishDuelResult& result);
};

}  // namespace quarn
