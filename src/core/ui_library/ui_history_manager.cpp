/*
 * Keeps the opened widgets on a stack: `Next` hides the top and shows a new one, `Back` hides the
 * top and shows what is then on top. Both end by updating the objects that depend on whether the
 * stack is empty.
 */
#include "core/ui_library/ui_history_manager.h"

#include "engine/content/schema.h"

namespace quarn {

void UIHistoryManager::Describe(Schema<UIHistoryManager>& schema) {
    schema.Base<UIBase>();
    schema.Field("defaultEntry", &UIHistoryManager::defaultEntry);
    schema.Field("showingObjectsWhenStayAtDefaultEntry", &UIHistoryManager::showingObjectsWhenStayAtDefaultEntry);
    schema.Field("hiddingObjectsWhenStayAtDefaultEntry", &UIHistoryManager::hiddingObjectsWhenStayAtDefaultEntry);
    schema.Action("Next", &UIHistoryManager::Next);
    schema.Action("Back", &UIHistoryManager::Back);
}

void UIHistoryManager::OnCreate() {
    UIBase::OnCreate();
    UpdateShowingAndHiddingObjects();
    // Shown without being pushed, so the stack stays empty and `Back` has nothing to pop here.
    if (defaultEntry)
        defaultEntry->Show();
}

void UIHistoryManager::Next(UIBase* ui) {
    if (!ui)
        return;
    if (const auto top = Top())
        top->Hide();
    // A widget passed twice is pushed twice and takes two calls of `Back` to leave.
    shownUis.push_back(ui);
    ui->Show();
    UpdateShowingAndHiddingObjects();
}

void UIHistoryManager::Back() {
    if (!shownUis.empty()) {
        const auto leaving = Top();
        // Popped before `Hide`, so handlers of the hide event already find the stack without it.
        shownUis.pop_back();
        if (leaving)
            leaving->Hide();
    }
    if (const auto top = Top())
        top->Show();
    UpdateShowingAndHiddingObjects();
}

// An object in both lists ends up as the second one says.
void UIHistoryManager::UpdateShowingAndHiddingObjects() {
    for (const auto& object : showingObjectsWhenStayAtDefaultEntry)
        SetActive(object, shownUis.empty());
    for (const auto& object : hiddingObjectsWhenStayAtDefaultEntry)
        SetActive(object, !shownUis.empty());
}

}  // namespace quarn
