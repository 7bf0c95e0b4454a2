// A widget that shows one record, redraws when it is given another, and can be clicked or selected.
#pragma once

#include <memory>

#include "core/ui_library/ui_base.h"

namespace quarn {

class UIDataItemBase;
class UIListBase;

using UIDataItemEvent = Event<UIDataItemBase*>;

enum class UIDataItemClickMode { Default, Selection, Disable };

constexpr const char* EnumNames(UIDataItemClickMode) {
    return "Default Selection Disable";
}

class UIDataItemBase : public UIBase {
public:
    /// Active while the widget is selected.
    Ref<Object> selectedObject;
    /// Active while the widget has nothing to show.
    Ref<Object> emptyInfoObject;
    UIDataItemClickMode clickMode = UIDataItemClickMode::Default;
    UIDataItemEvent eventClick;
    UIDataItemEvent eventSelect;
    UIDataItemEvent eventDeselect;
    UIDataItemEvent eventUpdate;
    /// None for a widget that stands alone.
    Ref<UIListBase> list;

    static void Describe(Schema<UIDataItemBase>& schema);

    void OnCreate() override;
    void OnFrame() override;

    virtual const void* GetData() const = 0;
    virtual bool Selected() const { return selected; }
    virtual void SetSelected(bool value) { selected = value; }

    virtual void OnClick();
    virtual void Select(bool invokeEvent = true);
    virtual void Deselect(bool invokeEvent = true);
    virtual void Click(bool invokeEvent = true);

    /// Draws the record.
    virtual void UpdateData() = 0;
    /// Blanks the drawing. It runs before every `UpdateData`.
    virtual void Clear() = 0;
    virtual bool IsEmpty() const = 0;

    /// The record is not the one that was last drawn.
    virtual bool IsDirty() const = 0;
    void UpdateLogic();
    void ForceUpdate() { UpdateLogic(); }

protected:
    virtual void MarkDrawn() = 0;

    bool selected = false;

private:
    bool dirtySelected = false;
};

/// `UIDataItem<PlayerItem>` holds a `std::shared_ptr<PlayerItem>`. For a definition write the type with const:
/// `UIDataItem<const ArenaRank>` holds a `const ArenaRank*`.
template <class T>
class UIDataItem : public UIDataItemBase {
public:
    using Record = std::conditional_t<std::is_const_v<T>, T*, std::shared_ptr<T>>;

    /// Assigning it redraws at the next frame.
    Record data{};

    static void Describe(Schema<UIDataItem>& schema) { schema.template Base<UIDataItemBase>(); }

    /// Redraws at once, also for the same record.
    void SetData(Record newData) {
        data = std::move(newData);
        UpdateLogic();
    }

    const void* GetData() const override { return std::to_address(data); }
    bool IsDirty() const override { return data != dirtyData; }

private:
    void MarkDrawn() override { dirtyData = data; }

    Record dirtyData{};
};

}  // namespace quarn
