// A list of data widgets, with single or multiple selection.
#pragma once

#include "core/ui_library/ui_list.h"

namespace quarn {

/// `UI` is a `UIDataItem<T>`. A list that adds a `SetListItem` of its own writes `using UIDataItemList::SetListItem;`.
template <class UI, class T>
class UIDataItemList : public UIList<UI> {
public:
    using Record = typename UIDataItem<T>::Record;

    static void Describe(Schema<UIDataItemList>& schema) { schema.template Base<UIList<UI>>(); }

    /// The entries of a list that is not selectable ignore clicks, until their screen gives them another click mode.
    UI* SetListItem(const std::string& id) override {
        UI* ui = UIList<UI>::SetListItem(id);
        if (!ui)
            return nullptr;

        ui->list = this;
        ui->clickMode = this->selectable ? UIDataItemClickMode::Selection : UIDataItemClickMode::Disable;
        if (this->selectable) {
            ui->eventSelect.Add(this, &UIDataItemList::OnSelect);
            ui->eventDeselect.Add(this, &UIDataItemList::OnDeselect);
        }
        return ui;
    }

    bool RemoveListItem(const std::string& id) override {
        isDirtySelection = true;
        return UIList<UI>::RemoveListItem(id);
    }

    void ClearListItems() override {
        isDirtySelection = true;
        UIList<UI>::ClearListItems();
    }

    virtual void OnSelect(UIDataItemBase* ui) {
        isDirtySelection = true;
        if (!this->multipleSelection)
            DeselectedItems(ui);
        this->eventSelect.Raise(ui);
        this->eventSelectionChange.Raise();
    }

    virtual void OnDeselect(UIDataItemBase* ui) {
        isDirtySelection = true;
        this->eventDeselect.Raise(ui);
        this->eventSelectionChange.Raise();
    }

    /// Raises no events.
    void DeselectedItems(const UIDataItemBase* exceptUI) {
        for (const auto& entry : this->UIEntries())
            if (entry.ui.Get() != exceptUI)
                entry.ui->Deselect(false);
    }

    /// Does nothing unless an entry has reported a change, or was removed, since the last time.
    void MakeSelectedLists() {
        if (!isDirtySelection)
            return;
        ClearSelectedLists();
        for (const auto& entry : this->UIEntries())
            if (entry.ui->Selected())
                MakeSelectedList(entry.id, entry.ui.Get());
        isDirtySelection = false;
    }

    // These are the list's own; copy one before a loop that changes the selection.
    const std::vector<UI*>& GetSelectedUIList() {
        MakeSelectedLists();
        return selectedUIList;
    }
    const std::vector<Record>& GetSelectedDataList() {
        MakeSelectedLists();
        return selectedDataList;
    }
    const std::vector<std::string>& GetSelectedIdList() {
        MakeSelectedLists();
        return selectedIdList;
    }

    /// Null when nothing is selected.
    Record FirstSelectedData() { return GetSelectedDataList().empty() ? Record{} : selectedDataList.front(); }

protected:
    virtual void MakeSelectedList(const std::string& id, UI* uiEntry) {
        ++this->selectedAmount;
        selectedUIList.push_back(uiEntry);
        selectedDataList.push_back(uiEntry->data);
        selectedIdList.push_back(id);
    }

    virtual void ClearSelectedLists() {
        this->selectedAmount = 0;
        selectedUIList.clear();
        selectedDataList.clear();
        selectedIdList.clear();
    }

    bool isDirtySelection = false;

private:
    std::vector<UI*> selectedUIList;
    std::vector<Record> selectedDataList;
    std::vector<std::string> selectedIdList;
};

}  // namespace quarn
