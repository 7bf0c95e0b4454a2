// A table of stats, a row for each that the layout has a label for.
#pragma once

#include "core/stats/calculation_attributes.h"
#include "core/ui_library/ui_data_item.h"

namespace quarn {

class Text;

class UIAttributes : public UIDataItem<CalculationAttributes> {
public:
    struct StatRow {
        Ref<Object> container;
        Ref<Text> text;
    };

    /// In the order of `statTable`. Content writes `containerPAtk` and `textPAtk`.
    std::array<StatRow, statCount> rows;
    /// "HP: 120" in place of "120".
    bool useFormatForInfo = false;
    /// Hides the container of a stat that is 0.
    bool hideInfoIfEmpty = false;

    static void Describe(Schema<UIAttributes>& schema);

    void SetupInfo(const CalculationAttributes* stats);
    void UpdateData() override { SetupInfo(data.get()); }
    void Clear() override { SetupInfo(nullptr); }
    bool IsEmpty() const override { return false; }
};

}  // namespace quarn
