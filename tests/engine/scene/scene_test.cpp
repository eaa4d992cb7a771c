/*
 * Checks the life of objects and components, the reading and copying of scenes, loading, routines
 * and events. Probe writes each callback into a Journal kept in the World, and tests take that
 * journal to compare the exact order of calls. Time moves only by Step or Run, so what waits for
 * the end of a step, such as a destruction, shows after the next one. The walk tests change the
 * tree from within a callback, and RoutineTest stops routines from within their own code in the
 * same spirit.
 */
#include <cstring>

#include "engine/core/curve.h"
#include "engine/core/text_asset.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Journal = std::vector<std::string>;

// Empties the journal as it returns it, so the next call gives only what happened since.
Journal TakeJournal() {
    return std::exchange(World::Get<Journal>(), {});
}

enum class Mood { Calm, Wild };

/// Has a field of each kind, and writes its callbacks into the journal.
class Probe : public Component {
public:
    struct Link {
        Ref<GameObject> target;
        // Lets a list of links be read, and its references be followed when an object is copied,
        // like the fields of the component itself.
        void Describe(Fields& fields) { fields("target", target); }
    };

    void Describe(Fields& fields) override {
        fields("order", order);
        fields("mood", mood);
        fields("peer", peer);
        fields("links", links);
        fields("text", text);
        fields("fade", fade);
    }

    int order = 0;
    Mood mood = Mood::Calm;
    Ref<Probe> peer;
    std::vector<Link> links;
    std::shared_ptr<TextAsset> text;
    AnimationCurve fade;

private:
    // Entries read like Root.Awake; the name of the owner tells the probes of one test apart.
    void Note(const char* what) { World::Get<Journal>().push_back(Owner().Name() + "." + what); }
    // Lower numbers update first, which lets a test put a child before its parent.
    int UpdateOrder() const override { return order; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};
REGISTER_COMPONENT(Probe);

using SceneTest = support::WorldTest;

TEST_F(SceneTest, CallbacksFollowTheLifeOfAnObject) {
    // A reference knows when its object has gone, which the end of the test asks for.
    const Ref<GameObject> root =
        Spawn("{Probe: {}, children: {A: {Probe: {order: -1}}, B: {Probe: {}, active: false}}}");
    // The whole tree wakes before any of it is enabled. B is inactive and stays silent.
    EXPECT_THAT(TakeJournal(), ElementsAre("Root.Awake", "A.Awake", "Root.OnEnable", "A.OnEnable"));

    Step();
    // Starting goes by the tree, but A updates first because of its order of -1.
    EXPECT_THAT(TakeJournal(), ElementsAre("Root.Start", "A.Start", "A.Update", "Root.Update"));

    root->SetActive(false);
    Step();
    root->SetActive(true);
    Step();
    // No update came while the root was off. On its return nothing wakes or starts a second time.
    EXPECT_THAT(TakeJournal(), ElementsAre("Root.OnDisable", "A.OnDisable", "Root.OnEnable", "A.OnEnable",
                                           "A.Update", "Root.Update"));

    Destroy(root);
    EXPECT_TRUE(root) << "destruction waits for the end of the step";
    Step();
    // The step still updates both, and then takes each object down completely, the parent before
    // the child.
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Update", "Root.Update", "Root.OnDisable", "Root.OnDestroy",
                                           "A.OnDisable", "A.OnDestroy"));
    EXPECT_FALSE(root);
    EXPECT_THROW(root->Name(), NullReferenceError);
}

TEST_F(SceneTest, ACopyRefersToItsOwnPartsAndToTheSameOutsiders) {
    assets->Add("Text/Hello", std::make_shared<TextAsset>("hello"));
    GameObject& root = Spawn(R"(
        children:
          Outside: {Probe: {}}
          Row:
            Probe: {mood: Wild, peer: Outside, links: [{target: Deep}], text: $Text/Hello, fade: [[0, 1], [2, 0]]}
            children: {Middle: {children: {Deep: {}}}}
    )");

    // Deep lies inside Row, so the copy must point to its own Deep. Outside does not, so both
    // share it.
    GameObject& copy = Instantiate(*root.Find("Row"));
    const Probe& probe = *copy.GetComponent<Probe>();
    EXPECT_EQ(probe.links.at(0).target, copy.Find("Middle/Deep"));
    EXPECT_EQ(&probe.peer->Owner(), root.Find("Outside"));
    EXPECT_EQ(probe.mood, Mood::Wild);
    EXPECT_EQ(probe.text->Text(), "hello");
    // A quarter of the way from the key at 0 to the one at 2, falling from 1 to 0: 1 - 0.25.
    EXPECT_FLOAT_EQ(probe.fade.Evaluate(0.5f), 0.75f);
}

TEST_F(SceneTest, FaultyContentIsRefusedWithThePlaceOfTheFault) {
    // Each message names the way to the fault as well as the fault, down to the index in a list. A
    // name that fits two objects, like X, is refused instead of taking the first.
    const std::pair<const char*, const char*> cases[] = {
        {"children: {A: {Prob: {}}}", "Root/A: unknown component Prob"},
        {"Probe: {moood: Wild}", "Root: Probe: unknown field moood"},
        {"Probe: {mood: Sad}", "mood: Sad is no Mood"},
        {"Probe: {mood: 7}", "mood: 7 is no Mood"},
        {"Probe: {order: 1.5}", "order: expected a whole number"},
        {"Probe: {links: [{target: Gone}]}", "links: [0]: target: there is no object Gone"},
        {"{Probe: {peer: A}, children: {A: {}}}", "peer: A has no Probe"},
        {"{Probe: {peer: X}, children: {A: {children: {X: {}}}, B: {children: {X: {}}}}}", "X could be"},
        {"Probe: {text: $Text/Gone}", "text: there is no asset $Text/Gone"},
        {"position: [1, 2]", "position: expected 3 numbers"},
    };
    for (const auto& [yaml, message] : cases) {
        const auto spawn = [&, text = yaml] { Spawn(text); };
        EXPECT_THAT(spawn, testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST_F(SceneTest, PosesCombineAndSurviveANewParent) {
    GameObject& parent =
        Spawn("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: {A: {position: [0, 0, 1]}}}");
    GameObject& child = parent.Child(0);
    // The child's 1 along z is doubled, turned by 90 degrees onto x and moved by 1: 2 + 1 = 3.
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);

    parent.SetPositionY(5);
    child.SetParent(nullptr);
    // Leaving the parent keeps the pose in the world, so the parent's move to y = 5 and its scale
    // of 2 now stand in the child's own values.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(3, 5, 0)), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));

    parent.SetLocalScale(0);
    // Keeping the pose would mean dividing by a scale of 0, and the result must still be finite.
    child.SetParent(&parent);
    EXPECT_EQ(child.LocalPosition(), Vec3(0)) << "a flat parent must not poison its children";
    // A child cannot become the parent of its own parent, since the tree would turn into a ring.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

/// Moves another object as it wakes, is enabled or is disabled.
struct Relocator : Component {
    void Awake() override { Move(isOnAwake); }
    void OnEnable() override { Move(!isOnAwake); }
    void OnDisable() override { Move(!isOnAwake); }
    // Does nothing until a target is set, so the callbacks that run during the setup of a test
    // move nothing.
    void Move(bool isDue) {
        if (isDue && target) target->SetParent(to);
    }

    Ref<GameObject> target;
    Ref<GameObject> to;
    // Chooses the callback that moves: waking if true, otherwise being enabled or disabled.
    bool isOnAwake = false;
};

TEST_F(SceneTest, AnObjectMovedAwayBeforeAWalkReachesItFollowsItsNewPlace) {
    struct Case {
        const char* name;
        bool isOnAwake;
        bool wasActive;  ///< Before the switch that starts the walk.
        bool isDestinationActive;
        std::vector<std::string> journal;
    };
    // The moved object must get each callback exactly once and end in the state of its new place,
    // neither skipped nor called by both the old walk and the move.
    const Case cases[] = {
        {"woken into a scene's top", true, false, true, {"B.Awake", "B.OnEnable"}},
        {"enabled again elsewhere", false, false, true, {"B.OnEnable"}},
        {"disabled in an inactive place", false, true, false, {"B.OnDisable"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject& parent = GameObject::Create("P");
        GameObject& destination = GameObject::Create("Q");
        destination.SetActive(test.isDestinationActive);
        // Created first, so that the walk over the parent reaches it before the object that it
        // moves.
        GameObject& mover = GameObject::Create("A", &parent);
        GameObject& moved = GameObject::Create("B", &parent);
        // So that both first wake in the walk.
        if (test.isOnAwake) parent.SetActive(false);
        Relocator& relocator = mover.AddComponent<Relocator>();
        moved.AddComponent<Probe>();
        parent.SetActive(test.wasActive);
        relocator.target = moved;
        relocator.to = destination;
        relocator.isOnAwake = test.isOnAwake;
        // Drops the callbacks of the setup, and those left from clearing up the case before.
        TakeJournal();

        // The walk under test: the mover's callback takes B away before its turn comes.
        parent.SetActive(!test.wasActive);
        EXPECT_EQ(moved.Parent(), &destination);
        EXPECT_EQ(moved.GetComponent<Probe>()->IsActiveAndEnabled(), test.isDestinationActive);
        EXPECT_EQ(TakeJournal(), test.journal);
        Destroy(&parent);
        Destroy(&destination);
        Step();
    }
}

/// Runs a given action as it wakes or is disabled.
struct Shuffler : Component {
    void Awake() override {
        // An empty function would throw when called, and most cases set only one of the two.
        if (onAwake) onAwake();
    }
    void OnDisable() override {
        if (onDisable) onDisable();
    }

    std::function<void()> onAwake;
    std::function<void()> onDisable;
};

TEST_F(SceneTest, AWalkReachesAChildThatStaysWhateverItsSiblingsDoMeanwhile) {
    // A, B, M, C under P, with Q elsewhere; M's callback changes P's children, and C stays below P.
    struct Case {
        const char* name;
        bool isWaking;
        std::function<void(GameObject& p, GameObject& q)> change;
    };
    // M stands at index 2. In the first case C goes to the front and M slides to 3, where a walk
    // that merely counts would meet M again and miss C. In the second C slides from 3 to 1, which
    // such a walk has already passed.
    const Case cases[] = {
        {"moved ahead of the one waking", true,
         [](GameObject& p, GameObject&) { p.Child(3).SetSiblingIndex(0); }},
        {"two ahead of the one disabled moved out", false,
         [](GameObject& p, GameObject& q) {
             p.Child(0).SetParent(&q);
             // Child 0 again, because B has moved up into the place of A.
             p.Child(0).SetParent(&q);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject& parent = GameObject::Create("P");
        GameObject& elsewhere = GameObject::Create("Q");
        parent.SetActive(!test.isWaking);
        GameObject::Create("A", &parent);
        GameObject::Create("B", &parent);
        GameObject& middle = GameObject::Create("M", &parent);
        GameObject& stays = GameObject::Create("C", &parent);
        stays.AddComponent<Probe>();
        Shuffler& shuffler = middle.AddComponent<Shuffler>();
        (test.isWaking ? shuffler.onAwake : shuffler.onDisable) = [&] { test.change(parent, elsewhere); };
        Step();
        TakeJournal();

        parent.SetActive(test.isWaking);
        Step();
        ASSERT_EQ(stays.Parent(), &parent);
        EXPECT_EQ(stays.GetComponent<Probe>()->IsActiveAndEnabled(), test.isWaking);
        // Once each: an entry missing or doubled means that the walk lost its place.
        const Journal expected =
            test.isWaking ? Journal{"C.Awake", "C.OnEnable", "C.Start", "C.Update"} : Journal{"C.OnDisable"};
        EXPECT_EQ(TakeJournal(), expected);
        // The actions refer to the objects of this round and must not run while these are
        // destroyed.
        shuffler.onAwake = shuffler.onDisable = nullptr;
        Destroy(&parent);
        Destroy(&elsewhere);
        Step();
        TakeJournal();
    }
}

TEST_F(SceneTest, AnUnloadedSceneTakesAllButItsPersistentObjects) {
    assets->Add("Scene/Stage", "children: {Goes: {}, Stays: {}}");
    SceneManager& scenes = SceneManager::Get();
    const auto load = scenes.LoadSceneAsync("Stage", LoadSceneMode::Additive);
    // Holds the scene back even when it has been read, so the load cannot finish in the two steps
    // that follow.
    load->SetAllowSceneActivation(false);
    Step(2);
    EXPECT_FALSE(load->IsDone());
    load->SetAllowSceneActivation(true);
    Step();
    ASSERT_TRUE(load->IsDone());

    const Ref<GameObject> goes = scenes.FindScene("Stage")->Root().Find("Goes");
    const Ref<GameObject> stays = scenes.FindScene("Stage")->Root().Find("Stays");
    // Takes the object out of the fate of its scene, so the unloading must spare it.
    DontDestroyOnLoad(*stays);
    const auto unload = scenes.UnloadSceneAsync("Stage");
    Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(goes);
    EXPECT_TRUE(stays);
    // Stays alone is left in the world.
    EXPECT_EQ(scenes.ObjectCount(), 1);

    // An unknown name gives an empty result and a logged error instead of an exception.
    EXPECT_FALSE(scenes.LoadSceneAsync("Nowhere", LoadSceneMode::Additive));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("there is no scene Nowhere"));
}

class RoutineTest : public support::WorldTest {
protected:
    // Runs whatever the test has put into the hook after the wait, so an ending or an error
    // strikes in the middle of the nested routine.
    Routine Inner(double seconds) {
        steps.push_back("inner");
        co_await WaitForSeconds(seconds);
        if (meanwhile) meanwhile();
    }

    Routine Outer() {
        co_await Inner(0.5);
        steps.push_back("outer");
        co_await NextFrame();
        steps.push_back("end");
    }

    /// Waits until `meanwhile` is set, and runs it from inside the condition.
    Routine Watcher() {
        // The comma makes the condition true after the action has run, so a routine that was not
        // really stopped would go on and betray itself by its next entry.
        co_await WaitUntil([this] { return meanwhile && (meanwhile(), true); });
        steps.push_back("after");
    }

    Component& host = GameObject::Create("Host").AddComponent<Component>();
    /// The two ways for a routine to be stopped from inside: directly, and with its object.
    const std::function<void()> endings[2] = {[this] { host.StopAllRoutines(); },
                                              [this] { host.Owner().SetActive(false); }};
    std::function<void()> meanwhile;
    Journal steps;
};

TEST_F(RoutineTest, StartsAtOnceAndGoesOnWhenEachWaitIsOver) {
    const RoutineHandle routine = host.StartRoutine(Outer());
    // Thirty steps make the half second of the inner wait, so 29 are one too few. The inner part
    // has already run by then, as starting goes at once to the first wait.
    Step(29);
    EXPECT_THAT(steps, ElementsAre("inner"));
    Step();
    EXPECT_THAT(steps, ElementsAre("inner", "outer"));
    Step();
    EXPECT_TRUE(routine.IsDone());
}

TEST_F(RoutineTest, GoesNoFurtherOnceStoppedFromInsideOrWithItsObject) {
    // The second ending leaves the host inactive. It comes last, so the loop need not switch the
    // host on again.
    for (const auto& ending : endings) {
        steps.clear();
        meanwhile = ending;
        const RoutineHandle routine = host.StartRoutine(Outer());
        Run(1);
        // Stopping from the inner routine must end the outer one too, or its entry would follow.
        EXPECT_THAT(steps, ElementsAre("inner"));
        EXPECT_TRUE(routine.IsDone());
    }
}

TEST_F(RoutineTest, AConditionMayStopItsOwnRoutine) {
    for (const auto& ending : endings) {
        host.Owner().SetActive(true);
        // Keeps the condition false at first, so the ending strikes while a later step asks the
        // condition, not during the start.
        meanwhile = nullptr;
        const RoutineHandle routine = host.StartRoutine(Watcher());
        Step();
        meanwhile = ending;
        Step(2);
        EXPECT_TRUE(steps.empty());
        EXPECT_TRUE(routine.IsDone());
    }
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeRoutineAndIsLogged) {
    meanwhile = [] { throw std::runtime_error("broken"); };
    host.StartRoutine(Outer());
    Run(1);
    // The outer routine catches nothing, so the error ends it as well.
    EXPECT_THAT(steps, ElementsAre("inner"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("broken"));
}

TEST(RoutineMemory, HandsABlockOutAgainForAnySizeThatItFits) {
    // Steps of 37 avoid the round sizes and end at 1074, with 1037 and 1074 above the limit for
    // reuse.
    for (size_t size = 1; size <= 1100; size += 37) {
        SCOPED_TRACE(size);
        void* block = RoutineMemory::Take(size);
        // Filling the block to its full size would overrun one that is too small.
        std::memset(block, 1, size);
        RoutineMemory::GiveBack(block, size);
        void* again = RoutineMemory::Take(size);
        // Larger blocks need only be usable; whether they come back is left open.
        if (size <= 1024) {
            EXPECT_EQ(again, block);
        }
        std::memset(again, 2, size);
        RoutineMemory::GiveBack(again, size);
    }
}

TEST(Event, SkipsOwnersThatAreGoneAndRemovesByMethod) {
    struct Counter : Object {
        int sum = 0;
        void Add(int amount) { sum += amount; }
        // Takes no argument although the event carries one; the event must accept such a method
        // too.
        void Tick() { sum += 100; }
    };
    Counter kept;
    auto gone = std::make_unique<Counter>();
    Event<int> event;
    event.Add(gone.get(), &Counter::Add);
    event.Add(&kept, &Counter::Add);
    event.Add(&kept, &Counter::Tick);
    // Destroyed while still listed, with no removal before it.
    gone.reset();
    event(1);
    event.Remove(&kept, &Counter::Tick);
    event(2);
    // The first call adds 1 and 100. After Tick is removed the second adds only 2.
    EXPECT_EQ(kept.sum, 103);
    event.RemoveAll(&kept);
    // Empty means that the entry of the destroyed owner has gone too, although nobody removed it.
    EXPECT_TRUE(event.IsEmpty());
}

}  // namespace
}  // namespace engine
