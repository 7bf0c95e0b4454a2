/*
 * Measures and places the members of rows, columns and grids. `Measure` answers what length is
 * wanted on one axis, padding included, and `Arrange` places every member within the size it is
 * given. A line works out widths before heights, because a member's height may depend on its
 * width. A grid gives all members the same cell and does not ask for their sizes.
 */
#include "engine/ui/layouts.h"

#include <algorithm>

#include "engine/content/schema.h"

namespace quarn {

namespace {

// A `Grow` other than 0 wins; a stretching or filling member without one counts as 1. Beside a
// member with `Grow` 3 it therefore gets a quarter of the spare room.
float GrowthOf(const Rect& member, int axis) {
    const bool stretches =
        member.WantedSize()[axis].kind == Length::Kind::Stretch || member.GetAnchor() == Anchor::Fill;
    return member.Grow() == 0 && stretches ? 1 : member.Grow();
}

// There is one gap fewer than there are items: 3 cells of 100 with a gap of 10 span 3 * 110 - 10 =
// 320. None span 0, not minus a gap.
float Span(int count, float each, float gap) {
    return count == 0 ? 0 : count * (each + gap) - gap;
}

/// The lengths with their margins and gaps, end to end.
float Span(const std::vector<Rect*>& members, const std::vector<float>& lengths, int axis, float gap) {
    float span = Span(members.size(), 0, gap);
    for (std::size_t i = 0; i < members.size(); ++i)
        span += lengths[i] + members[i]->Margin().Sum()[axis];
    return span;
}

}  // namespace

void Layout::Describe(Schema<Layout>& schema) {
    schema.Field("padding", &Layout::padding);
    schema.Field("align", &Layout::align);
}

std::vector<Rect*> Layout::Members() const {
    std::vector<Rect*> members = Area().ActiveChildren();
    std::erase_if(members, [](Rect* child) { return child->IsFloating(); });
    return members;
}

void Line::Describe(Schema<Line>& schema) {
    schema.Base<Layout>();
    schema.Field("gap", &Line::gap);
}

void Row::Describe(Schema<Row>& schema) {
    schema.Base<Line>();
}

void Column::Describe(Schema<Column>& schema) {
    schema.Base<Line>();
}

// `widths` is read only for axis 1, where it needs one entry per member; for axis 0 it may be
// empty.
std::vector<float> Line::Lengths(const std::vector<Rect*>& members, int axis, float room,
                                 const std::vector<float>& widths) const {
    std::vector<float> lengths(members.size());
    std::vector<float> growth(members.size());
    std::vector<float> give(members.size());
    float allGrowth = 0;
    float allGive = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        Rect& member = *members[i];
        const float width = axis == 1 ? widths[i] : 0;
        const auto kind = member.WantedSize()[axis].kind;
        if (axis != along) {
            lengths[i] = member.LengthIn(axis, room, width);
            continue;
        }
        allGrowth += growth[i] = GrowthOf(member, axis);
        // A set length is the base to which growth is added. Other members that grow start at 0,
        // whatever their content. The rest take the length they ask for, and note it in `give` as
        // what they may lose.
        if (member.GetAnchor() != Anchor::Fill && (kind == Length::Kind::Units || kind == Length::Kind::Share))
            lengths[i] = member.LengthIn(axis, room, width);
        else if (growth[i] == 0)
            allGive += give[i] = lengths[i] = member.LengthIn(axis, {}, width);
    }
    if (axis != along)
        return lengths;

    // What is left goes to those that grow. What is missing is taken from those that fit their content: a text
    // then wraps or shrinks.
    const float spare = room - Span(members, lengths, axis, gap);
    // Shared by weight. With 200 spare, growths 1 and 3 add 50 and 150. With 50 missing, fitting
    // members of 150 and 100 lose 30 and 20. Only widths shrink, and the small tolerance keeps
    // rounding errors from squeezing a text that just fits.
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (spare > 0 && growth[i] > 0)
            lengths[i] += spare * growth[i] / allGrowth;
        else if (spare < -0.05f && give[i] > 0 && axis == 0)
            lengths[i] = std::max(lengths[i] + spare * give[i] / allGive, 0.0f);
    }
    return lengths;
}

std::optional<float> Line::Measure(int axis, float width) {
    const auto members = Members();
    // Heights are asked for at the widths that `Arrange` would hand out in this width, so that
    // both agree on them.
    const auto widths = axis == 1 ? Lengths(members, 0, width - padding.Sum().x, {}) : std::vector<float>();
    std::vector<float> lengths;
    float longest = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        lengths.push_back(members[i]->LengthIn(axis, {}, axis == 1 ? widths[i] : 0));
        longest = std::max(longest, lengths[i] + members[i]->Margin().Sum()[axis]);
    }
    return padding.Sum()[axis] + (axis == along ? Span(members, lengths, axis, gap) : longest);
}

bool Line::Arrange(Vec2 size) {
    const auto members = Members();
    const Box inside = padding.Inside(size);
    const Vec2 room = inside.Size();
    const auto widths = Lengths(members, 0, room.x, {});
    const auto heights = Lengths(members, 1, room.y, widths);

    // Zero once a member has grown. Otherwise `align` decides where the block starts: with 100
    // spare and a share of 0.5 it begins 50 in.
    const float spare = room[along] - Span(members, along == 0 ? widths : heights, along, gap);
    float next = inside.min[along] + spare * ShareOf(align)[along];
    for (std::size_t i = 0; i < members.size(); ++i) {
        Rect& member = *members[i];
        const Vec2 own(widths[i], heights[i]);
        const Edges& margin = member.Margin();
        const Vec2 share = ShareOf(member.GetAnchor() == Anchor::Auto ? align : member.GetAnchor());
        // Places the member by its share on both axes, then the next line replaces the position
        // along the line with the running one. A member's own anchor thus acts only across it.
        Vec2 corner = inside.min + margin.before + (room - margin.Sum() - own) * share;
        corner[along] = next + margin.before[along];
        member.Place({corner, corner + own});
        next += own[along] + margin.Sum()[along] + gap;
    }
    return true;
}

void Grid::Describe(Schema<Grid>& schema) {
    schema.Base<Layout>();
    schema.Field("cell", &Grid::cell);
    schema.Field("gap", &Grid::gap);
    schema.Field("columns", &Grid::columns).AtLeast(0);
    schema.Field("stretch", &Grid::stretch);
}

int Grid::ColumnsIn(float width) const {
    if (columns > 0)
        return columns;
    // One gap is added because the last column has none after it: a width of 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a column, and
    // the inner `max` keeps the divisor above 0.
    return std::max(1, static_cast<int>((width - padding.Sum().x + gap.x + 0.05f) / std::max(cell.x + gap.x, 1.0f)));
}

std::optional<float> Grid::Measure(int axis, float width) {
    // Only a fixed number of unstretched columns has a width of its own; otherwise the grid names
    // none.
    if (axis == 0)
        return columns > 0 && !stretch ? padding.Sum().x + Span(columns, cell.x, gap.x) : std::optional<float>();
    const int perRow = ColumnsIn(width);
    // Rounds the rows up: 7 members at 3 per row make (7 + 2) / 3 = 3 rows.
    return padding.Sum().y + Span((Members().size() + perRow - 1) / perRow, cell.y, gap.y);
}

bool Grid::Arrange(Vec2 size) {
    const auto members = Members();
    const int count = members.size();
    const int perRow = ColumnsIn(size.x);
    const Box inside = padding.Inside(size);
    // The reverse of the span: 320 wide with 3 columns and a gap of 10 gives 330 / 3 - 10 = 100
    // each.
    const Vec2 own(stretch ? (inside.Size().x + gap.x) / perRow - gap.x : cell.x, cell.y);

    // A list that hangs from the top keeps its columns while it is short; a centred handful gathers in the middle.
    const int usedColumns = align == Anchor::Top ? perRow : std::min(perRow, count);
    const Vec2 block(Span(usedColumns, own.x, gap.x), Span((count + perRow - 1) / perRow, own.y, gap.y));
    const Vec2 start = inside.min + (inside.Size() - block) * ShareOf(align);
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = start + Vec2(i % perRow, i / perRow) * (own + gap);
        members[i]->Place({corner, corner + own});
    }
    return true;
}

}  // namespace quarn
