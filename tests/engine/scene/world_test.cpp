/*
 * Checks the life of objects and components, references, transforms, events and routines. Witness
 * components note their hooks in one run-wide list, and TakeCalls hands that list over and empties
 * it, so an expectation covers only what happened since the last take. A test therefore takes the
 * calls once before the part it cares about if loading the scene has already noted some. Hooks
 * that belong to frames show up only after RunFrames or RunSeconds.
 */
#include "engine/content/type_registry.h"
#include "engine/run_wide.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A type of its own, so that RunWide, which is asked by type, keeps this list apart from other
// string lists.
struct Calls : std::vector<std::string> {};

Calls TakeCalls() {
    return std::exchange(RunWide<Calls>(), {});
}

struct Witness : Component {
    Ref<Witness> peer;
    bool hidesItself = false;
    bool throwsEachFrame = false;

    static void Describe(Schema<Witness>& schema) {
        schema.Field("peer", &Witness::peer);
        schema.Field("hidesItself", &Witness::hidesItself);
        schema.Field("throwsEachFrame", &Witness::throwsEachFrame);
    }

    void Note(const std::string& what) { RunWide<Calls>().push_back(Self().name + " " + what); }
    void OnCreate() override {
        Note(peer ? "create with " + peer->Self().name : "create");
        // Hiding comes after the note, so the object's own creation is still seen while its
        // children are hidden before their turn.
        Self().SetActive(!hidesItself);
    }
    void OnStart() override { Note("start"); }
    void OnFrame() override {
        if (throwsEachFrame)
            throw std::runtime_error("broken");
        Note("frame");
    }
    void OnDestroy() override { Note("destroy"); }
    void Heard() { Note("heard"); }
};

class WorldTest : public EngineTest {
protected:
    WorldTest() { Register<Witness>(); }
};

TEST_F(WorldTest, RunsHooksInTheOrderOfTheFileOnceAnObjectIsActive) {
    LoadScene(R"(<object name="A" active="false"><Witness/></object>
                 <object name="B"><Witness peer="C"/></object>
                 <object name="C"><Witness hidesItself="true"/><object name="D"><Witness/></object></object>)");
    // B already knows C, which comes later in the file, so references are filled in before
    // creation hooks run. A is inactive and D lies under the hidden C, so neither is created.
    EXPECT_THAT(TakeCalls(), ElementsAre("B create with C", "C create"));
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("B start", "B frame"));

    Find("A").SetActive(true);
    Find("B").SetActive(false);
    Find("B").SetActive(true);
    RunFrames();
    // Switching B off and on again repeats neither its creation nor its start. A goes first
    // because it stands first in the file.
    EXPECT_THAT(TakeCalls(), ElementsAre("A create", "A start", "A frame", "B frame"));
}

TEST_F(WorldTest, DestroysAtTheEndOfTheFrameAndEmptiesReferences) {
    LoadScene(R"(<object name="A"><Witness peer="Child"/></object>
                 <object name="B"><object name="Child"><Witness/></object></object>)");
    Find("Child").Destroy();
    // Child is now doomed twice, by itself and through its parent, yet its hook must run once.
    Find("B").Destroy();
    // Destruction waits for the end of the frame, so the reference still holds here.
    EXPECT_TRUE(Get<Witness>("A").peer);
    RunFrames();
    EXPECT_EQ(std::ranges::count(TakeCalls(), "Child destroy"), 1);

    // A newcomer takes over the dead one's cell.
    engine->world.Create("New").Add<Witness>();
    // The reference must stay empty instead of pointing at the newcomer's Witness in the same
    // cell.
    EXPECT_FALSE(Get<Witness>("A").peer);
}

TEST_F(WorldTest, ASceneLoadKeepsWhatAsksToBeKeptAndABrokenOneChangesNothing) {
    LoadScene(R"(<object name="Kept"/><object name="Gone"/>)");
    Find("Kept").KeepAcrossScenes();
    EXPECT_THROW(LoadScene("<object><Nonsense/></object>"), ContentError);
    // The failed load must leave the old scene standing, including what was not asked to be kept.
    EXPECT_TRUE(engine->world.Find("Gone"));

    LoadScene(R"(<object name="New"/>)");
    EXPECT_TRUE(engine->world.Find("Kept"));
    EXPECT_FALSE(engine->world.Find("Gone"));
}

TEST_F(WorldTest, AFaultIsLoggedAndTheFrameGoesOn) {
    LoadScene(R"(<object name="A"><Witness throwsEachFrame="true"/></object><object name="B"><Witness/></object>)");
    ExpectedFaults faults;
    RunFrames();
    EXPECT_THAT(faults.lines, ElementsAre("in A: broken"));
    // A throws before B's turn, so this note proves that the rest of the frame still ran.
    EXPECT_EQ(TakeCalls().back(), "B frame");
}

TEST_F(WorldTest, ACopyPointsIntoItselfButKeepsOutsideReferences) {
    LoadScene(R"(<object name="Outside"><Witness/></object>
                 <object name="Card" active="false"><Witness peer="Inner"/>
                   <object name="Inner"><Witness peer="Outside"/></object></object>)");
    Object& copy = engine->world.Copy(Find("Card"), nullptr);
    // Both the original and the copy have an Inner, and the copied peer must lead to the copy's
    // own.
    EXPECT_EQ(&copy.Get<Witness>()->peer->Self(), copy.Find("Inner"));
    EXPECT_EQ(&copy.Find("Inner")->Get<Witness>()->peer->Self(), &Find("Outside"));
}

TEST_F(WorldTest, WorldTransformsFollowTheirParents) {
    LoadScene(R"(<object name="A" position="1 0 0" rotation="0 90 0" scale="2"><object name="B" position="0 0 1"/>
                 </object>)");
    // B's local (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0) and
    // moved by A to (3, 0, 0).
    EXPECT_LT(glm::distance(Find("B").Position(), Vec3(3, 0, 0)), 1e-5);
    Find("A").SetLocalPosition({0, 5, 0});
    EXPECT_LT(glm::distance(Find("B").Position(), Vec3(2, 5, 0)), 1e-5);
    Find("B").SetPosition({0, 0, 0});
    Find("B").LookAt({0, 3, -4});
    // The direction (0, 3, -4) has length 5, hence (0, 0.6, -0.8), whatever A's rotation and
    // scale.
    EXPECT_LT(glm::distance(Find("B").Forward(), Vec3(0, 0.6, -0.8)), 1e-5);
}

TEST_F(WorldTest, ListenersMayComeAndGoWhileAnEventIsRaised) {
    LoadScene(R"(<object name="A"><Witness/></object><object name="B"><Witness/></object>)");
    auto* a = &Get<Witness>("A");
    auto* b = &Get<Witness>("B");
    auto event = std::make_unique<Event<int>>();
    auto owner = std::make_unique<Tracked>();
    // While it runs, this listener removes one still to come, adds another twice and ends its own
    // owner.
    event->Add(owner.get(), [&](int) {
        event->Remove(a, &Witness::Heard);
        event->Add(b, &Witness::Heard);
        event->Add(b, &Witness::Heard);
        owner.reset();
    });
    event->Add(owner.get(), [](int) { ADD_FAILURE() << "its owner has gone"; });
    event->Add(a, &Witness::Heard);

    TakeCalls();
    event->Raise(1);
    // A removal takes effect within the raise, while a listener added during it waits for the next
    // one.
    EXPECT_THAT(TakeCalls(), IsEmpty());
    event->Raise(2);
    // B was added twice but hears the event once.
    EXPECT_THAT(TakeCalls(), ElementsAre("B heard"));
}

Routine NoteAfter(Witness* witness, float seconds) {
    co_await Seconds(seconds);
    witness->Note("waited");
}

Routine Story(Witness* witness, RoutineHandle other) {
    witness->Note("began");
    co_await NoteAfter(witness, 1);
    co_await other;
    witness->Note("ended");
}

Routine StopsItself(Witness* witness) {
    co_await NextFrame();
    witness->StopRoutines();
    co_await NextFrame();
    witness->Note("ran on");
}

Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

// Takes the routine itself, not a handle to one already started, so a throw in the inner one ends
// this one as well.
Routine Awaits(Routine inner, Witness* witness) {
    co_await inner;
    witness->Note("ran on");
}

class RoutineTest : public WorldTest {
protected:
    RoutineTest() {
        // The disabled Witness notes no start or frame, which leaves the list to the routines.
        // They run all the same.
        LoadScene(R"(<object name="A"><Witness enabled="false"/></object>)");
        witness = &Get<Witness>("A");
        TakeCalls();
    }

    Witness* witness;
};

TEST_F(RoutineTest, WaitsForScaledTimeAndForOtherRoutines) {
    const RoutineHandle endless = witness->Start(NoteAfter(witness, 1000));
    const RoutineHandle story = witness->Start(Story(witness, endless));
    // A routine runs up to its first wait inside Start, before a frame has passed.
    EXPECT_THAT(TakeCalls(), ElementsAre("A began"));

    Time().scale = 0;
    RunSeconds(2);
    Time().scale = 2;
    // At double speed the one-second wait ends with the 30th frame, as 30 frames of 1/60 s make
    // half a second. The two seconds at scale 0 counted for nothing.
    RunFrames(29);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("A waited"));

    // Waiting on a handle ends when that routine is stopped, not just when it finishes.
    endless.Stop();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("A ended"));
    EXPECT_FALSE(story.IsRunning());
}

TEST_F(RoutineTest, EndsWhenStoppedWhenItThrowsAndWithItsOwner) {
    witness->Start(StopsItself(witness));
    RunFrames(3);

    ExpectedFaults faults;
    witness->Start(Awaits(Throws(), witness));
    RunFrames(3);
    EXPECT_THAT(faults.lines, ElementsAre("in a routine: broken"));

    witness->Start(NoteAfter(witness, 1));
    witness->Self().Destroy();
    // The wait would be over within this time, but its routine went with its owner and must not
    // touch the dead Witness.
    RunSeconds(2);
    // This take covers the whole test, so it also shows that neither earlier routine noted that it
    // ran on.
    EXPECT_THAT(TakeCalls(), ElementsAre("A destroy"));
}

}  // namespace
}  // namespace quarn
