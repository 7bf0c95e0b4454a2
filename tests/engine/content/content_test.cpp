/*
 * Loads small XML templates, definitions and scenes, then checks either the objects that come out
 * or the problems that are reported. The sample types describe their fields through schemas, and
 * the fixture registers them and adds a shared template before a test loads anything that names
 * them. Tests of valid content read the built objects back, while tests of mistakes compare the
 * problems carried by a ContentError or returned by a check of the whole content.
 */
#include "engine/content/type_registry.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct Span {
    int low = 0;
    // Stands in for a value that is left out: a span written as "3" runs from 3 to 10.
    int high = 10;

    static void Describe(Schema<Span>& schema) {
        // The order of the fields is also the order of the values in the short form, so "1 2"
        // fills low and then high.
        schema.Field("low", &Span::low).AtLeast(0);
        schema.Field("high", &Span::high);
        // Judges the finished record, defaults included: a low of 11 with no high given fails
        // against 10. An empty string means that there is no complaint.
        schema.Check([](const Span& span) -> std::string { return span.low > span.high ? "low is above high" : ""; });
    }
};

struct Recipe : Definition {
    // Found by name, so it may point to a recipe further down or to the recipe itself.
    const Recipe* next = nullptr;
    Span span;
    std::vector<Span> spans;
    Template<Object> model;

    static void Describe(Schema<Recipe>& schema) {
        schema.Field("next", &Recipe::next);
        schema.Field("span", &Recipe::span);
        schema.Field("spans", &Recipe::spans);
        schema.Field("model", &Recipe::model);
    }
};

struct Gadget : Component {
    std::string text;
    Color color;
    Sprite sprite;
    // Written as names with commas between them, where self means the object that carries the
    // component.
    std::vector<Ref<Object>> targets;
    Event<> pressed;
    int count = 0;

    static void Describe(Schema<Gadget>& schema) {
        schema.Field("text", &Gadget::text);
        schema.Field("color", &Gadget::color);
        schema.Field("sprite", &Gadget::sprite);
        schema.Field("targets", &Gadget::targets);
        schema.Field("pressed", &Gadget::pressed);
        // Lets event text call the method, as in Counter.Count(2). The argument has to parse as an
        // int, so Count(many) is a mistake.
        schema.Action("Count", &Gadget::Count);
    }

    void Count(int amount) { count += amount; }
};

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        Register<Recipe>();
        Register<Gadget>();
        // In the text, [$label] becomes the label in brackets and $$ a plain dollar sign. Icon is
        // built only if the user passes an icon, and the slot marks where the user's own children
        // go, which here is before Rim.
        engine->content.AddFile("button", R"xml(
            <template label="none" onClick="" icon="">
              <object name="Button">
                <Gadget text="[$label] costs $$1" pressed="$onClick" color="#FF000080"/>
                <object name="Counter"><Gadget/></object>
                <object name="Icon" if="$icon"/>
                <slot/>
                <object name="Rim"/>
              </object>
            </template>)xml");
    }

    // Returns an empty list when the load succeeds, so a mistake that goes unnoticed fails the
    // comparison. Exceptions of other types pass through and fail the test.
    std::vector<std::string> ProblemsOf(const std::function<void()>& load) {
        try {
            load();
            return {};
        } catch (const ContentError& error) {
            return error.problems;
        }
    }
};

TEST_F(ContentTest, ATemplateTakesParametersChangesAndChildren) {
    LoadScene(R"xml(
        <object name="Go" use="button" label="Go" onClick="Counter.Count(2); Go/Counter.Count(5); Badge.Deactivate">
          <Gadget targets="Badge, self"/>
          <edit name="Rim" position="0 1 0"/>
          <object name="Badge"/>
        </object>
        <object name="Counter"><Gadget/></object>)xml");

    std::vector<std::string> children;
    for (const auto& child : Find("Go").Children())
        children.push_back(child->name);
    // Badge takes the place of the slot, ahead of Rim, and Icon is missing because no icon was
    // passed.
    EXPECT_THAT(children, ElementsAre("Counter", "Badge", "Rim"));
    EXPECT_EQ(Find("Rim").LocalPosition().y, 1);

    // The scene's Gadget element changes the template's component instead of adding a second one:
    // the same gadget has the template's text and the scene's targets.
    Gadget& gadget = Get<Gadget>("Go");
    EXPECT_EQ(gadget.text, "[Go] costs $1");
    // The last pair of hex digits is the alpha: 80 is 128 of 255.
    EXPECT_EQ(gadget.color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_THAT(gadget.targets, ElementsAre(&Find("Badge"), &Find("Go")));

    // The parameter's "Counter" is the scene's, though the template has one too.
    gadget.pressed.Raise();
    EXPECT_EQ(Get<Gadget>("Counter").count, 2);
    EXPECT_EQ(Get<Gadget>("Go/Counter").count, 5);
    EXPECT_FALSE(Find("Badge").IsActive());

    // References inside the copied tree move to the copy, and those that lead out of it stay.
    // Raising the copy's event takes the scene's Counter from 2 to 4 and leaves Go/Counter at 5.
    // The copy's own counter ends at 5 and not 10, because count is no schema field and starts
    // again from 0.
    Object& copy = engine->world.Copy(Find("Go"), nullptr);
    copy.Get<Gadget>()->pressed.Raise();
    EXPECT_EQ(Get<Gadget>("Counter").count, 4);
    EXPECT_EQ(Get<Gadget>("Go/Counter").count, 5);
    EXPECT_EQ(copy.Find("Counter")->Get<Gadget>()->count, 5);
}

TEST_F(ContentTest, DefinitionsReferForwardAndStartFromTheirLikes) {
    Define(R"(<Recipe name="b" like="a" next="b"><span high="7"/><spans><span low="3"/></spans></Recipe>
              <Recipe name="a" model="button"><span low="2"/><spans><span/><span/></spans></Recipe>)");
    const Recipe& b = *engine->content.Find<Recipe>("b");
    EXPECT_EQ(b.next, &b);
    // Here b inherits low 2 from a, which is defined after it, and sets high 7 itself. Its list
    // replaces the two spans of a rather than adding to them, so one is left, and the model comes
    // from a unchanged.
    EXPECT_EQ(std::pair(b.span.low, b.span.high), std::pair(2, 7));
    ASSERT_EQ(b.spans.size(), 1u);
    EXPECT_EQ(b.model.Create().name, "Button");
}

TEST_F(ContentTest, AListOfRecordsMayBeWrittenAsTheirValues) {
    Define(R"(<Recipe name="a" spans="1 2, 3"/>)");
    const auto& spans = engine->content.Find<Recipe>("a")->spans;
    // Commas separate the records and spaces the values within one.
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(std::pair(spans[0].low, spans[0].high), std::pair(1, 2));
    EXPECT_EQ(std::pair(spans[1].low, spans[1].high), std::pair(3, 10));
}

TEST_F(ContentTest, AMistakeInASceneNamesItsLineAndWord) {
    // A template that contains itself has to be caught while loading, or the expansion would never
    // end.
    engine->content.AddFile("loop", R"(<template><object><object use="loop"/></object></template>)");
    const std::pair<std::string, std::string> mistakes[] = {
        {"<object><Gizmo/></object>", "'Gizmo'"},
        {"<object size3d='1'/>", "'size3d'"},
        {"<object layer='32'/>", "'32'"},
        {"<object position='1 nan 0'/>", "'nan'"},
        {"<object><Gadget colour='#FFFFFF'/></object>", "'colour'"},
        {"<object><Gadget color='red'/></object>", "'red'"},
        {"<object><Gadget sprite='icons/nothing.svg'/></object>", "'icons/nothing.svg'"},
        {"<object><Gadget targets='Nobody'/></object>", "'Nobody'"},
        {"<object name='Twin'/><object name='Twin'/><object><Gadget targets='Twin'/></object>", "'Twin'"},
        {"<object><Gadget pressed='self.Explode'/></object>", "'Explode'"},
        {"<object><Gadget pressed='self.Count(many)'/></object>", "'many'"},
        {"<object><Gadget text='$unknown'/></object>", "'$unknown'"},
        {"<object use='nothing'/>", "'nothing.xml'"},
        {"<object use='button' onClick='Nobody.Activate'/>", "'Nobody'"},
        {"<object use='button'><edit name='Nobody'/></object>", "'Nobody'"},
        {"<object name='open></object>", "not XML"},
    };
    for (const auto& [xml, word] : mistakes)
        EXPECT_THAT(ProblemsOf([&] { LoadScene("\n" + xml); }),
                    ElementsAre(AllOf(HasSubstr(".xml:2: "), HasSubstr(word))))
            << xml;
    EXPECT_THAT(ProblemsOf([&] { LoadScene("<object use='loop'/>"); }), ElementsAre("loop.xml:1: 'loop' uses itself"));
}

TEST_F(ContentTest, ACheckReportsEveryProblem) {
    // Content read from an empty folder holds nothing but the files added below, so the list of
    // problems can be compared in full.
    const TempFolder empty;
    Content content(empty.path);
    content.AddFile("definitions/recipes", R"(<definitions>
        <Recipe name="a" next="gone"/>
        <Recipe name="b"><spans>
          <span low="-1"/></spans></Recipe>
        <Recipe name="c" model="model"><spans>
          <span low="11"/></spans></Recipe>
        <Recipe name="c"/>
        <Recipe name="d" like="d"/>
        <Recipe name="e" spans="1 2 3"/>
        <Recipe name="f" spans="5 4"/></definitions>)");
    content.AddFile("model", "<template><object><Gizmo/></object></template>");
    content.AddFile("scenes/broken", "<scene><Gadget/></scene>");
    // The match ignores order but allows no extra problem. One bad record does not keep the later
    // ones from being checked, a problem in a nested span gives the span's own line, and the
    // broken model is listed once although recipe c uses it too.
    EXPECT_THAT(
        content.Check(),
        testing::UnorderedElementsAre(
            "definitions/recipes.xml:2: there is no Recipe 'gone'", "definitions/recipes.xml:4: low '-1' is below 0",
            "definitions/recipes.xml:6: low is above high", StartsWith("definitions/recipes.xml:7: 'c' is defined at"),
            "definitions/recipes.xml:8: 'd' is like itself", "model.xml:1: there is no component 'Gizmo'",
            "definitions/recipes.xml:9: '1 2 3' has more than 2 values",
            "definitions/recipes.xml:10: low is above high", StartsWith("scenes/broken.xml:1: ")));
}

}  // namespace
}  // namespace quarn
