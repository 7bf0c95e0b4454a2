// A list of widgets, one an id, each a copy of the list's template.
#pragma once

#include <algorithm>
#include <unordered_map>

#include "core/ui_library/ui_data_item.h"
#include "engine/scene/template.h"

namespace quarn {

class UIListBase : public UIBase {
public:
    /// The most entries that may be selected; 0 or less means no limit.
    int limitSelection = 0;
    bool selectable = false;
    bool multipleSelection = false;
    UIDataItemEvent eventSelect;
    UIDataItemEvent eventDeselect;
    /// After either of the two.
    Event<> eventSelectionChange;

    static void Describe(Schema<UIListBase>& schema);

    /// As counted when the selection was last read.
    int SelectedAmount() const { return selectedAmount; }

protected:
    int selectedAmount = 0;
};

template <class T>
class UIList : public UIListBase {
public:
    struct Entry {
        std::string id;
        Ref<T> ui;
    };

    /// Active while the list is empty.
    Ref<Object> emptyInfoObject;
    /// The parent of the entries; the list's own object when unset.
    Ref<Object> container;
    Template<T> itemPrefab;

    static void Describe(Schema<UIList>& schema) {
        schema.template Base<UIListBase>();
        schema.Field("emptyInfoObject", &UIList::emptyInfoObject);
        schema.Field("container", &UIList::container);
        schema.Field("itemPrefab", &UIList::itemPrefab);
        schema.Action("ClearListItems", &UIList::ClearListItems);
    }

    void OnFrame() override { SetActive(emptyInfoObject, entries.empty()); }

    /// In the order in which they were added: `for (const auto& [id, ui] : UIEntries())`.
    const std::vector<Entry>& UIEntries() const { return entries; }

    /// None for an unknown id.
    T* FindListItem(const std::string& id) const {
        const auto found = entriesById.find(id);
        return found == entriesById.end() ? nullptr : found->second.Get();
    }

    /// The entry of that id, made if there is none. An empty id gives none.
    virtual T* SetListItem(const std::string& id) {
        if (id.empty())
            return nullptr;
        if (T* known = FindListItem(id))
            return known;

        T& ui = itemPrefab.Create(container ? container.Get() : &Self());
        ui.Self().SetLocalScale(Vec3(1));
        entries.push_back({id, &ui});
        entriesById[id] = &ui;
        return &ui;
    }

    virtual bool RemoveListItem(const std::string& id) {
        const auto removed = entriesById.extract(id);
        if (removed.empty())
            return false;
        entries.erase(std::ranges::find(entries, removed.key(), &Entry::id));
        Discard(removed.mapped());
        return true;
    }

    virtual void ClearListItems() {
        const auto removed = std::exchange(entries, {});
        entriesById.clear();
        for (auto entry = removed.rbegin(); entry != removed.rend(); ++entry)
            Discard(entry->ui);
    }

private:
    /// The object lives to the end of the frame, and must not take up a place in the layout until then.
    static void Discard(const Ref<T>& ui) {
        if (!ui)
            return;
        ui->Self().SetActive(false);
        ui->Self().Destroy();
    }

    std::vector<Entry> entries;
    std::unordered_map<std::string, Ref<T>> entriesById;
};

}  // namespace quarn
