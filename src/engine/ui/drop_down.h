// Picks one of a few texts from a list that opens over everything else.
#pragma once

#include <string>

#include "engine/ui/control.h"

namespace quarn {

class Text;

class DropDown : public Control {
public:
    static void Describe(Schema<DropDown>& schema);

    /// For the back key. Answers whether any list was open.
    static bool CloseOpenList();

    Event<int> onChange;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> newOptions);
    /// The index of the chosen option.
    int Value() const { return value; }
    /// Keeps it in range. Raises the event when the value changes, unless `notify` is false.
    void SetValue(int index, bool notify = true);

    const char* Kind() const override { return "dropdown"; }
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override { Close(); }

protected:
    void OnTap(const PointerEvent& event) override;

private:
    void AddOption(Object& list, int index, Vec2 size);
    void Close();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> label;
    Color listColor{0.122f, 0.165f, 0.267f};
    Color chosenColor{0.949f, 0.722f, 0.294f};

    Ref<Object> openList;
};

}  // namespace quarn
