/*
 * Opens and closes screens by direct calls, through the manager and by taps, and checks gradients,
 * tap targets and a tilting window besides. Dialog notes its hooks in a string and stores the
 * callbacks that end its animations, so a phase lasts until a test calls one or interrupts it.
 * Creator makes screens for the manager and records which ones come back. The tap tests build
 * their own canvas and event system, since input needs both.
 */
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/ui/button.h"
#include "support/world_test.h"
#include "zelkan/ui/ui_gradient.h"
#include "zelkan/ui/ui_manager.h"
#include "zelkan/ui/ui_raycast_target.h"

namespace zelkan::ui {
namespace {

using namespace engine;

/// Writes down its hooks, and leaves it to the test to end its animations.
struct Dialog : UIBase {
    void OnInit() override { calls += " init"; }
    void OnOpen() override {
        calls += " open";
        // A bool among the arguments makes the dialog close itself while it is still opening.
        if (TryGetParam<bool>()) Close();
    }
    void OnClose() override { calls += " close"; }
    void OnOpenComplete() override { calls += " opened"; }
    void OnCloseComplete() override { calls += " closed"; }
    void OnOpenAbort() override { calls += " openAbort"; }
    void OnCloseAbort() override { calls += " closeAbort"; }
    // Stored but not called, so the dialog stays in its opening phase until the test calls it. An
    // empty openDone means that no opening animation was started.
    void OnOpenAnimation(Action<> done) override { openDone = done; }
    void OnCloseAnimation(Action<> done) override { closeDone = done; }

    std::string calls;
    Action<> openDone, closeDone;
};

struct RewardDialog : Dialog {
    struct Params {
        int coins;
    };
};

struct Creator : IUICreator {
    UIBase& GetUIInstance(const std::type_info& type, std::string_view) override {
        GameObject& object = GameObject::Create("Screen");
        // A type other than Dialog gets a RewardDialog. Both branches convert to Dialog&, and from
        // there to the base that is returned.
        return type == typeid(Dialog) ? object.AddComponent<Dialog>() : object.AddComponent<RewardDialog>();
    }
    // The screen is only recorded and not destroyed, so tests can still look at it after its
    // release.
    void ReleaseUIInstance(UIBase& ui) override { released.push_back(&ui); }

    std::vector<UIBase*> released;
};

struct Screens : support::WorldTest {
    void Tap(Vec2 point) {
        Input::Post(input::PointerPress{point});
        Input::Post(input::PointerRelease{});
        Step(3);
    }

    Dialog& dialog = GameObject::Create("Dialog").AddComponent<Dialog>();
    // The manager owns the creator, and this pointer only lets tests read its record. It must be
    // declared before the manager, whose initialiser uses it.
    Creator* creator = new Creator;
    UIManager manager{std::unique_ptr<Creator>(creator)};
};

TEST_F(Screens, AnInterruptedPhaseCompletesThenAbortsAndItsLateDoneIsIgnored) {
    dialog.Open({1});
    dialog.Open({2});
    // The second Open is ignored while the first is under way, so its argument is dropped.
    EXPECT_EQ(dialog.GetParam<int>(), 1);
    // A copy is needed because the next opening overwrites openDone.
    const Action<> firstOpenDone = dialog.openDone;
    dialog.Close();
    firstOpenDone();
    EXPECT_EQ(dialog.State(), UIState::Closing);

    // Opening again during the close first completes that close, then aborts it, then starts anew
    // without a second init.
    dialog.Open();
    dialog.closeDone();
    // The dialog is opening again, yet this callback belongs to the first opening. Checking the
    // state alone would wrongly end the second one.
    firstOpenDone();
    EXPECT_EQ(dialog.State(), UIState::Opening);
    dialog.openDone();
    dialog.openDone();
    EXPECT_EQ(dialog.State(), UIState::Opened);
    EXPECT_EQ(dialog.calls, " init open opened openAbort close closed closeAbort open opened");
}

TEST_F(Screens, ListenersThatCloseAgainOrThrowDoNotDerailIt) {
    // Closing during the opening completes it first, which calls this listener and so asks for a
    // second close from within the first. The record must still show a single close.
    dialog.onOpenComplete.Add([](UIBase& ui) { ui.Close(); });
    // The error is logged, and the dialog still reaches Closed.
    dialog.onCloseComplete.Add([](UIBase&) { throw std::runtime_error("broken"); });
    dialog.Open();
    dialog.Close();
    dialog.closeDone();
    EXPECT_EQ(dialog.calls, " init open opened openAbort close closed");
    EXPECT_EQ(dialog.State(), UIState::Closed);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("broken"));
}

TEST_F(Screens, ArgumentsAreCheckedAsTheyAreRead) {
    // The second argument is present but empty. It reads as nullopt or an empty string where the
    // type allows that, and an int throws; a wrong type and an index past the end have errors of
    // their own.
    dialog.Open({7, std::any()});
    EXPECT_EQ(dialog.GetParam<std::optional<int>>(0), 7);
    EXPECT_EQ(dialog.GetParam<std::optional<int>>(1), std::nullopt);
    EXPECT_EQ(dialog.GetParam<std::string>(1), "");
    EXPECT_THROW(dialog.GetParam<int>(1), NullReferenceError);
    EXPECT_THROW(dialog.GetParam<float>(0), std::invalid_argument);
    EXPECT_THROW(dialog.GetParam<int>(2), std::out_of_range);
    EXPECT_EQ(dialog.TryGetParam<int>(-1), std::nullopt);
}

TEST_F(Screens, TheManagerListsAScreenUntilItsCloseBeginsAndReturnsItWhenThatEnds) {
    // Starts out set, so the null below shows that a failed search clears it.
    Dialog* found = &dialog;
    EXPECT_FALSE(manager.TryFind(found));
    EXPECT_EQ(found, nullptr);
    RewardDialog& reward = manager.Open<RewardDialog>({.coins = 50});
    Dialog& plain = manager.Open<Dialog>();
    EXPECT_EQ(reward.GetParam<RewardDialog::Params>().coins, 50);
    // Both screens are Dialogs: Find gives reward, which was opened first, while the Close below
    // takes plain, opened last.
    EXPECT_EQ(manager.Find<Dialog>(), &reward);
    EXPECT_TRUE(manager.TryFind(found));
    EXPECT_EQ(found, &reward);
    EXPECT_EQ(manager.Find(typeid(UIBase)), &reward);
    EXPECT_EQ(manager.Find(typeid(Creator)), nullptr);

    manager.Close<Dialog>();
    // The screen leaves the list as soon as its close begins, but goes back to the creator only
    // when the animation has ended.
    EXPECT_EQ(manager.OpenScreens().size(), 1u);
    EXPECT_EQ(plain.State(), UIState::Closing);
    EXPECT_TRUE(creator->released.empty());
    plain.closeDone();
    EXPECT_THAT(creator->released, testing::ElementsAre(&plain));
    // A returned screen has lost its listeners, so they can't fire for its next user.
    EXPECT_TRUE(plain.onOpen.IsEmpty());
}

TEST_F(Screens, AScreenThatClosesInItsOpenHookIsNeitherAnimatedNorListed) {
    const Dialog& shy = manager.Open<Dialog>({true});
    EXPECT_FALSE(shy.openDone);
    EXPECT_FALSE(manager.Exist<Dialog>());
}

TEST_F(Screens, AClosingScreenSwallowsTaps) {
    GameObject& root = Spawn(R"(
        {Canvas: {}, GraphicRaycaster: {}, EventSystem: {}, StandaloneInputModule: {},
         children: {Behind: {Button: {}}, Front: {RectTransform: {}, children: {Start: {Button: {}}}}}})");
    Dialog& front = root.Find("Front")->AddComponent<Dialog>();
    std::string clicks;
    root.Find("Behind")->GetComponent<Button>()->onClick.Add([&] { clicks += " behind"; });
    root.Find("Front/Start")->GetComponent<Button>()->onClick.Add([&] {
        clicks += " start";
        front.Close();
    });

    for (int round = 0; round < 2; ++round) {
        front.Open();
        Tap({100, 100});
        // The first tap hit Start and began the close. This one lands during the close and must
        // reach neither Start nor the button behind it.
        Tap({100, 100});
        // Ending the close lets the next round open the screen again, and the second click on
        // Start shows that it takes taps once more.
        front.closeDone();
    }
    EXPECT_EQ(clicks, " start start");
}

TEST_F(Screens, AnInvisibleTargetCatchesTapsOverItsRectangleOnly) {
    GameObject& root = Spawn(R"(
        {Canvas: {}, GraphicRaycaster: {}, EventSystem: {}, StandaloneInputModule: {},
         children: {Behind: {Button: {}}, Pad: {RectTransform: {anchorMax: [0.5, 1]}, UIRaycastTarget: {}}}})");
    int clicks = 0;
    root.Find("Behind")->GetComponent<Button>()->onClick.Add([&] { ++clicks; });

    // The pad covers the left half, so a tap at a quarter of the width stops there, and one at
    // three quarters reaches the button behind.
    Tap({Screen::Width() * 0.25f, Screen::Height() * 0.5f});
    EXPECT_EQ(clicks, 0);
    Tap({Screen::Width() * 0.75f, Screen::Height() * 0.5f});
    EXPECT_EQ(clicks, 1);
    // The pad catches taps without drawing anything.
    EXPECT_EQ(root.Find("Pad")->GetComponent<UIRaycastTarget>()->BuiltMesh().Vertices().size(), 0u);
}

TEST_F(Screens, AGradientColoursVerticesByTheirPlace) {
    UIGradient& gradient = GameObject::Create("Bar").AddComponent<UIGradient>();
    const auto redAtEnds = [&] {
        VertexHelper mesh;
        for (const float x : {-10.0f, 30.0f}) mesh.AddVertex({.position = {x, 0}});
        gradient.ModifyMesh(mesh);
        return Vec2(mesh.Vertices()[0].color.r, mesh.Vertices()[1].color.r);
    };
    // The gradient is stretched over the mesh's own extent, so -10 is its start and 30 its end.
    EXPECT_EQ(redAtEnds(), Vec2(0, 1));
    gradient.SetOffset(0.5f);
    // The offset moves the ends from 0 and 1 to -0.5 and 0.5. The first is held at 0, and the
    // second gives 127.5 of 255, rounded to 128.
    EXPECT_EQ(redAtEnds(), Vec2(0, 128 / 255.0f));
    gradient.SetBlendMode(UIGradient::Blend::Add);
    // The vertices already have full red, so adding to it stays at the cap of 1.
    EXPECT_EQ(redAtEnds(), Vec2(1, 1));
}

TEST_F(Screens, AWindowTiltsNoFurtherThanItsRange) {
    const GameObject& window = Spawn("TiltWindow: {}");
    // The pointer is far outside the screen, so the tilt would go past its range if it weren't
    // limited.
    Input::Post(input::PointerMove{{Screen::Width() * 3, 0}});
    // The window needs time to turn; the angles are compared once it has come to rest.
    Run(3);
    EXPECT_NEAR(window.LocalEulerAngles().x, 3, 0.01);
    EXPECT_NEAR(window.LocalEulerAngles().y, 5, 0.01);
}

}  // namespace
}  // namespace zelkan::ui
