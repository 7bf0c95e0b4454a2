/*
 * Polls once per frame: `OnFrame` redraws when the record differs from the one last drawn and
 * brings the selection marker and the empty notice up to date. Clicks only change the selection
 * and raise events, so the marker follows at the next frame.
 */
#include "core/ui_library/ui_data_item.h"

#include "core/ui_library/ui_list.h"
#include "engine/content/schema.h"

namespace quarn {

void UIDataItemBase::Describe(Schema<UIDataItemBase>& schema) {
    schema.Base<UIBase>();
    schema.Field("selectedObject", &UIDataItemBase::selectedObject);
    schema.Field("emptyInfoObject", &UIDataItemBase::emptyInfoObject);
    schema.Field("clickMode", &UIDataItemBase::clickMode);
    schema.Field("eventClick", &UIDataItemBase::eventClick);
    schema.Field("eventSelect", &UIDataItemBase::eventSelect);
    schema.Field("eventDeselect", &UIDataItemBase::eventDeselect);
    schema.Field("eventUpdate", &UIDataItemBase::eventUpdate);
    schema.Action("OnClick", &UIDataItemBase::OnClick);
    schema.Action("ForceUpdate", &UIDataItemBase::ForceUpdate);
}

void UIDataItemBase::OnCreate() {
    UIBase::OnCreate();
    // Matches `dirtySelected`, which starts as false; a marker left on would otherwise stay on
    // until the selection changed.
    SetActive(selectedObject, false);
    SetActive(emptyInfoObject, false);
}

void UIDataItemBase::OnFrame() {
    if (IsDirty())
        UpdateLogic();
    if (Selected() != dirtySelected) {
        dirtySelected = Selected();
        SetActive(selectedObject, dirtySelected);
    }
    if (emptyInfoObject)
        emptyInfoObject->SetActive(IsEmpty());
}

// `MarkDrawn` comes before the event, so a record that a handler assigns to the widget still
// counts as new and is drawn at the next frame.
void UIDataItemBase::UpdateLogic() {
    Clear();
    UpdateData();
    MarkDrawn();
    eventUpdate.Raise(this);
}

// With `Disable` neither branch applies and the click does nothing.
void UIDataItemBase::OnClick() {
    if (clickMode == UIDataItemClickMode::Default) {
        Click();
    } else if (clickMode == UIDataItemClickMode::Selection) {
        // At the limit only entries that are not selected are refused: with a limit of 3 and three
        // selected, a fourth is ignored, but any of the three can still be turned off. A limit of
        // 0 means none.
        if (list && list->limitSelection > 0 && list->SelectedAmount() >= list->limitSelection && !Selected())
            return;
        SetSelected(!Selected());
        if (Selected())
            Select();
        else
            Deselect();
    }
}

void UIDataItemBase::Select(bool invokeEvent) {
    SetSelected(true);
    if (invokeEvent)
        eventSelect.Raise(this);
}

void UIDataItemBase::Deselect(bool invokeEvent) {
    SetSelected(false);
    if (invokeEvent)
        eventDeselect.Raise(this);
}

// Also clears the selection, whether or not the event is raised.
void UIDataItemBase::Click(bool invokeEvent) {
    SetSelected(false);
    if (invokeEvent)
        eventClick.Raise(this);
}

}  // namespace quarn
