/*
 * Checks lists that build one card per id from a prefab, and how cards draw their data and take
 * part in selection. NumberCard records what it draws, so the tests can count redraws as well as
 * see values. Clicks go to a card, while the list decides whether they select, and its settings
 * are written as attributes in the scene text.
 */
#include "core/ui_library/ui_data_item_list.h"
#include "engine/content/type_registry.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NumberCard : public UIDataItem<int> {
public:
    static void Describe(Schema<NumberCard>& schema) { schema.Base<UIDataItem<int>>(); }

    // Drawing without data records a 0, so a needless redraw of an empty card would show up in the
    // list of draws.
    void UpdateData() override { drawn.push_back(data ? *data : 0); }
    void Clear() override {}
    bool IsEmpty() const override { return !data; }

    std::vector<int> drawn;
};

class NumberList : public UIDataItemList<NumberCard, int> {
public:
    static void Describe(Schema<NumberList>& schema) { schema.Base<UIDataItemList<NumberCard, int>>(); }
};

class DataWidgets : public EngineTest {
protected:
    // The fields are spliced into the NumberList tag, so each test can switch on selection without
    // a scene of its own. Both types must be registered before the scene that names them is
    // loaded.
    NumberList& MakeList(const std::string& fields, std::initializer_list<const char*> ids) {
        Register<NumberCard>();
        Register<NumberList>();
        LoadScene(R"(<object name="List"><NumberList container="Box" itemPrefab="Card" emptyInfoObject="Nothing" )" +
                  fields + R"(/>
            <object name="Box"/><object name="Nothing"/>
            <object name="Card" active="false">
              <NumberCard selectedObject="Mark" emptyInfoObject="Blank"/><object name="Mark"/><object name="Blank"/>
            </object></object>)");
        auto& list = Get<NumberList>("List");
        for (const char* id : ids)
            list.SetListItem(id);
        return list;
    }
};

TEST_F(DataWidgets, ACardRedrawsAtOnceWhenSetAndNextFrameWhenAssigned) {
    NumberCard& card = *MakeList("", {}).SetListItem("a");
    RunFrames();
    EXPECT_TRUE(card.emptyInfoObject->IsActive());

    card.SetData(std::make_shared<int>(1));
    // Setting the same pointer again still redraws, which gives the second 1.
    card.SetData(card.data);
    // A direct assignment passes by SetData, so the card notices it only on a later frame, and
    // draws it once however many frames follow.
    card.data = std::make_shared<int>(2);
    EXPECT_THAT(card.drawn, ElementsAre(1, 1));

    RunFrames(3);
    EXPECT_THAT(card.drawn, ElementsAre(1, 1, 2));
    EXPECT_FALSE(card.emptyInfoObject->IsActive());
}

TEST_F(DataWidgets, AListKeepsOneEntryAnId) {
    // The empty id adds no card and the repeated "a" returns the one already there, leaving two.
    auto& list = MakeList("", {"a", "", "b", "a"});
    RunFrames();
    EXPECT_EQ(Find("Box").Children().size(), 2u);
    EXPECT_FALSE(Find("Nothing").IsActive());

    list.SetListItem("a")->OnClick();
    EXPECT_FALSE(list.SetListItem("a")->Selected()) << "the list is not selectable";

    // The first entry is "a", so removing "a" again right after must report that nothing was
    // found.
    EXPECT_TRUE(list.RemoveListItem(list.UIEntries().front().id));
    EXPECT_FALSE(list.RemoveListItem("a"));
    list.ClearListItems();
    RunFrames();
    EXPECT_THAT(Find("Box").Children(), IsEmpty());
    EXPECT_TRUE(Find("Nothing").IsActive());
}

TEST_F(DataWidgets, SingleSelectionMovesWithOneEvent) {
    auto& list = MakeList(R"(selectable="true")", {"a", "b", "b"});
    // This click comes before the handlers are added, so its own select event is not recorded.
    list.FindListItem("a")->OnClick();

    std::vector<std::string> events;
    list.eventSelect.Add(&list, [&](UIDataItemBase*) { events.push_back("select"); });
    list.eventDeselect.Add(&list, [&](UIDataItemBase*) { events.push_back("deselect"); });
    list.FindListItem("b")->OnClick();
    RunFrames();

    // Moving from "a" to "b" reports just the new selection; code that reacts to deselect is not
    // told about "a".
    EXPECT_THAT(events, ElementsAre("select"));
    EXPECT_THAT(list.GetSelectedIdList(), ElementsAre("b"));
    EXPECT_FALSE(list.FindListItem("a")->selectedObject->IsActive());
    EXPECT_TRUE(list.FindListItem("b")->selectedObject->IsActive());
}

TEST_F(DataWidgets, MultipleSelectionStopsAtItsLimitAndKeepsTheListsOrder) {
    // With "a" and "c" chosen the limit of 2 is reached, so "b" is ignored until a second click on
    // "a" frees a place. Ids come back in list order, not in the order of the clicks.
    auto& list = MakeList(R"(selectable="true" multipleSelection="true" limitSelection="2")", {"a", "b", "c"});
    const auto click = [&](const char* id) {
        list.FindListItem(id)->OnClick();
        return list.GetSelectedIdList();
    };

    click("c");
    EXPECT_THAT(click("a"), ElementsAre("a", "c"));
    EXPECT_THAT(click("b"), ElementsAre("a", "c"));
    EXPECT_THAT(click("a"), ElementsAre("c"));
    EXPECT_THAT(click("b"), ElementsAre("b", "c"));

    // Removing a selected card must also take it out of the selection.
    list.RemoveListItem("c");
    EXPECT_THAT(list.GetSelectedIdList(), ElementsAre("b"));
}

}  // namespace
}  // namespace quarn
