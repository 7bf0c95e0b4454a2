// A list with one card a record, keyed by the record's `Id()`.
#pragma once

#include <functional>

#include "core/ui_library/ui_data_item_list.h"

namespace quarn {

template <class UI, class T>
class KeyedCardList : public UIDataItemList<UI, T> {
public:
    using Record = typename UIDataItemList<UI, T>::Record;
    using UIDataItemList<UI, T>::SetListItem;

    static void Describe(Schema<KeyedCardList>& schema) { schema.template Base<UIDataItemList<UI, T>>(); }

    /// Replaces all cards.
    void SetListItems(const std::vector<Record>& records, const std::function<void(UI&)>& onSetListItem = {}) {
        this->ClearListItems();
        for (const Record& record : records)
            if (UI* ui = SetListItem(record); ui && onSetListItem)
                onSetListItem(*ui);
    }

    /// None for a missing record, or one without an id.
    virtual UI* SetListItem(const Record& record) {
        UI* ui = record ? this->SetListItem(record->Id()) : nullptr;
        if (ui)
            ui->SetData(record);
        return ui;
    }
};

}  // namespace quarn
