// Rows, columns and grids. They place their active children, except those that float.
#pragma once

#include "engine/ui/widget.h"

namespace quarn {

class Layout : public Widget {
public:
    static void Describe(Schema<Layout>& schema);

protected:
    explicit Layout(Anchor align) : align(align) {}

    std::vector<Rect*> Members() const;

    Edges padding;
    Anchor align;
};

/// Children one after another along an axis.
class Line : public Layout {
public:
    static void Describe(Schema<Line>& schema);

    std::optional<float> Measure(int axis, float width) override;
    bool Arrange(Vec2 size) override;

protected:
    Line(int along, Anchor align) : Layout(align), along(along) {}

private:
    std::vector<float> Lengths(const std::vector<Rect*>& members, int axis, float room,
                               const std::vector<float>& widths) const;

    int along;
    float gap = 0;
};

class Row : public Line {
public:
    Row() : Line(0, Anchor::Left) {}

    static void Describe(Schema<Row>& schema);
};

class Column : public Line {
public:
    Column() : Line(1, Anchor::Top) {}

    static void Describe(Schema<Column>& schema);
};

/// Equal cells, filled row by row.
class Grid : public Layout {
public:
    Grid() : Layout(Anchor::Top) {}

    static void Describe(Schema<Grid>& schema);

    std::optional<float> Measure(int axis, float width) override;
    bool Arrange(Vec2 size) override;

private:
    int ColumnsIn(float width) const;

    Vec2 cell{100};
    Vec2 gap{0};
    int columns = 0;
    bool stretch = false;
};

}  // namespace quarn
