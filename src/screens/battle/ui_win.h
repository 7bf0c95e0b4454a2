// The victory screen of a stage: what was won, the ways on, and the countdown of the automatic repeat.
#pragma once

#include "core/ui_library/ui_data_item.h"
#include "service/results.h"

namespace quarn {

class Animator;
class BaseStage;
class Button;
class Text;
class UICurrency;
class UIItemList;
class UIPlayer;

/// Keep it inactive until the battle shows it: the countdown starts with its first frame.
class UIWin : public UIDataItem<FinishStageResult> {
public:
    /// Gets the stars as its integer "Rating".
    Ref<Animator> ratingAnimator;
    Ref<UIPlayer> uiPlayer;
    Ref<Text> textRewardPlayerExp;
    Ref<Text> textRewardCharacterExp;
    /// The countdown's panel and its text.
    Ref<Object> autoTimeGo;
    Ref<Text> autoTime;
    Ref<UIItemList> uiIncreasedExpCharacters;
    Ref<UIItemList> uiRewardItems;
    Ref<UICurrency> uiRewardCurrency;
    Ref<UICurrency> uiRewardHardCurrency;
    Ref<Button> buttonRestart;
    Ref<Button> buttonGoToManageScene;
    Ref<Button> buttonGoToNextStage;

    static void Describe(Schema<UIWin>& schema);

    void OnStart() override;
    void Show() override;
    void UpdateData() override;
    void Clear() override;
    bool IsEmpty() const override { return !data; }

    /// The first stage that the played one unlocks, or null.
    static const BaseStage* NextStage();

    void OnClickRestart();
    void OnClickGoToManageScene();
    void OnClickGoToNextStage();
    /// Ends the automatic repeat for this screen.
    void offAutoStage();

private:
    void ShowParty();
    Routine TickEverySecond();
    void autoStage();

    int timeValue = 6;
    /// The repeat has been tried or switched off.
    bool isNoStamina = false;
};

}  // namespace quarn
