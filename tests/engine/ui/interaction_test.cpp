/*
 * Drives the interface with pointer, touch, wheel, text and key input and checks what the
 * components make of it. The fixture counts clicks on the buttons it adds; Press, MoveBy, Release
 * and Tap send the input, and Run or Step lets time pass for glides and springs. Pointer places
 * are in screen pixels and layouts in units, two units to a pixel, so a drag of 60 pixels moves a
 * list by 120. Objects stay in the world until switched off or destroyed, so tests that add
 * several in one place put the earlier ones away first.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/carousel.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scroller.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class InteractionTest : public UITest {
protected:
    // Hands the same button back, so that a call can be wrapped round the one that makes it. All
    // counted buttons share one counter.
    Button& Count(Button& button) {
        button.onClick.Add([this] { ++clicks; });
        return button;
    }
    Button& AddButton() { return Count(Get<Button>(Add("{RectTransform: {size: 200}, Button: {}}"))); }

    /// 400 units high, over a button that is 2400 high.
    ScrollRect& AddList() {
        GameObject& list = Add(R"(
            RectTransform: {size: 400}
            ScrollRect: {content: Content}
            children: {Content: {RectTransform: {anchor: StretchTop, size: 2400}, Button: {}}})");
        // The button fills the whole content, so a press anywhere on the list also lands on it,
        // and a drag has a click to suppress.
        Count(Get<Button>(list, "Content"));
        return Get<ScrollRect>(list);
    }

    int clicks = 0;
};

TEST_F(InteractionTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    Button& button = AddButton();
    Tap(middle);
    // A finger's press and release must count just as the pointer's tap does, which makes two
    // clicks.
    Send(input::Finger{7, middle, TouchPhase::Began});
    Send(input::Finger{7, middle, TouchPhase::Ended});
    EXPECT_EQ(clicks, 2);

    Press(middle);
    EXPECT_TRUE(button.IsPressed());
    // The button reaches 50 pixels from its middle, so 100 takes the pointer off it. Neither
    // pressing inside and letting go outside nor the reverse is a click.
    MoveBy({100, 0}, 2);
    Release();
    EXPECT_FALSE(button.IsPressed());
    Press(middle + Vec2(100, 0));
    MoveBy({-100, 0}, 2);
    Release();
    button.SetInteractable(false);
    Tap(middle);
    EXPECT_EQ(clicks, 2);

    // As a row of a list that is filled anew, it may stand for something else by the release.
    button.SetInteractable(true);
    Press(middle);
    // Switching the object off forgets the press, and switching it on again does not bring it
    // back, even though the pointer never moved. The tap afterwards shows that the button still
    // works.
    button.Owner().SetActive(false);
    button.Owner().SetActive(true);
    Release();
    EXPECT_EQ(clicks, 2) << "switched off and on again while it was held";
    Tap(middle);
    EXPECT_EQ(clicks, 3);
}

/// Press feedback that shrinks its button under the pointer.
struct Squeeze : Component, IPointerDownHandler, IPointerUpHandler {
    // At 0.9 the half width falls from 50 pixels to 45, so a pointer 48 from the middle is no
    // longer over the button.
    void OnPointerDown(const PointerEventData&) override { Owner().SetLocalScale({0.9f, 0.9f, 1}); }
    void OnPointerUp(const PointerEventData&) override { Owner().SetLocalScale(1); }
};

TEST_F(InteractionTest, AButtonKeepsThePlaceWhereItWasPressedUntilItIsReleased) {
    Button& button = AddButton();
    button.Owner().AddComponent<Squeeze>();
    const Vec2 nearTheEdge = middle + Vec2(48, 0);  // Its half width is 50 pixels.
    Press(nearTheEdge);
    // Some frames pass here, so that the release meets the button at its shrunken size.
    Run(0.2);
    Release();
    EXPECT_EQ(clicks, 1) << "the press shrank the button from under the pointer";

    Press(nearTheEdge);
    GameObject& cover = Add("Image: {}");
    Release();
    EXPECT_EQ(clicks, 1) << "what opens over a held button still takes the release";
    cover.SetActive(false);
    // At 52 pixels the tap is just outside the button's normal half width of 50: the place kept
    // during a press must not make the button larger for later ones.
    Tap(middle + Vec2(52, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InteractionTest, OnlyWhatStopsThePointerCoversAButton) {
    Button& button = AddButton();
    // A button in a locked group does not react but still stops the pointer. What has no size,
    // takes no raycasts or sits under a disabled canvas lets it through, and a small mask cuts off
    // even a hit area padded by 5000.
    const std::pair<const char*, bool> cases[] = {
        {"Image: {}", true},
        {"{CanvasGroup: {interactable: false}, Button: {}}", true},
        {"Image: {raycastTarget: false}", false},
        {"Text: {text: Hello}", false},
        {"{scale: 0, Image: {}}", false},
        {"{CanvasGroup: {blocksRaycasts: false}, children: {A: {Image: {}}}}", false},
        {"{Canvas: {enabled: false}, children: {A: {Canvas: {}, Button: {}}}}", false},
        {"{RectTransform: {anchor: Top, size: 9}, RectMask: {}, children: {A: {Image: {hitPadding: 5000}}}}",
         false},
    };
    for (const auto& [yaml, covers] : cases) {
        SCOPED_TRACE(yaml);
        GameObject& cover = Add(yaml);
        clicks = 0;
        Tap(middle);
        EXPECT_EQ(clicks, covers ? 0 : 1);
        // The queries must agree with a real tap: a covered button has no point to tap and is not
        // listed as clickable.
        EXPECT_EQ(ui_query::TapPoint(button.Owner()).has_value(), !covers);
        EXPECT_EQ(ui_query::Clickables().size(), covers ? 0u : 1u);
        // The cover goes before the next case, or it would go on blocking the button there.
        cover.SetActive(false);
    }
}

TEST_F(InteractionTest, BlockingInputEndsAPressWithoutAClick) {
    Button& button = AddButton();
    auto& events = Get<EventSystem>(*root);
    Press(middle);
    // Switching input off in the middle of a press drops it at once, so the release after input is
    // back on has no press to complete.
    events.SetEnabled(false);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_THAT(ui_query::Clickables(), IsEmpty());
    events.SetEnabled(true);
    Release();
    EXPECT_EQ(clicks, 0);

    // This second listener switches input off and destroys the button while its click is still
    // being handed out. The click counts once, and the next tap finds no button.
    button.onClick.Add([&] {
        events.SetEnabled(false);
        Destroy(&button.Owner());
    });
    Tap(middle);
    events.SetEnabled(true);
    Tap(middle);
    EXPECT_EQ(clicks, 1);
}

// Writes down the pointer events in the order they arrive, so that a test can compare the whole
// sequence as one string.
struct Recorder : Component,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IPointerDownHandler,
                  IPointerUpHandler {
    void OnPointerEnter(const PointerEventData&) override { seen += "enter "; }
    void OnPointerExit(const PointerEventData&) override { seen += "exit "; }
    void OnPointerDown(const PointerEventData&) override { seen += "down "; }
    void OnPointerUp(const PointerEventData&) override { seen += "up "; }
    std::string seen;
};

TEST_F(InteractionTest, EventsRiseToAHandlerUnlessItsGroupIsLocked) {
    // The image that is hit has no handler of its own, so the events go up to the recorder on its
    // parent.
    GameObject& area = Add("{CanvasGroup: {}, children: {A: {RectTransform: {size: 200}, Image: {}}}}");
    const auto& recorder = area.AddComponent<Recorder>();
    Press(middle);
    // The pointer leaves the image, so the exit comes before the release. The up event still
    // reaches the object that took the press. Once the group is locked, the tap adds nothing to
    // the sequence.
    MoveBy({100, 0}, 1);
    Release();
    Get<CanvasGroup>(area).SetInteractable(false);
    Tap(middle);
    EXPECT_EQ(recorder.seen, "enter down exit up ");
}

TEST_F(InteractionTest, TogglesAndSlidersReportChanges) {
    GameObject& toggle = Add("{Toggle: {checkmark: Mark}, children: {Mark: {}}}");
    EXPECT_FALSE(toggle.Child(0).IsActiveSelf());
    Tap(middle);
    EXPECT_TRUE(Get<Toggle>(toggle).IsOn() && toggle.Child(0).IsActiveSelf());

    GameObject& slider =
        Add("{Slider: {min: -1, max: 1, handle: Knob}, children: {Knob: {RectTransform: {size: 9}}}}");
    std::vector<float> values;
    Get<Slider>(slider).onValueChanged.Add([&](float value) { values.push_back(value); });
    // 125 of the 500 pixels across is a quarter of the way, so the value is -1 + 0.25 × 2 = -0.5.
    // The next move runs past the end and is held to 1, and the last one changes nothing and so
    // reports nothing.
    Press({125, 500});
    MoveBy({900, 0}, 1);
    MoveBy({50, 0}, 1);
    EXPECT_THAT(values, ElementsAre(-0.5f, 1));
    EXPECT_THAT(slider.Child(0).Position(), IsAt(500, 500));
}

TEST_F(InteractionTest, AnInputFieldEditsWholeCharacters) {
    GameObject& object = Add(R"(
        RectTransform: {size: [100, 80]}
        InputField: {label: Label, placeholder: Hint, characterLimit: 6}
        children: {Label: {Text: {align: Left}}, Hint: {}})");
    auto& field = Get<InputField>(object);
    std::string submitted;
    field.onSubmit.Add([&](const std::string& text) { submitted = text; });
    // Comes before the tap that gives the field focus, so it must be ignored.
    Send(input::Text{"unheard"});
    Tap(middle);
    Send(input::Text{"aé音z"});
    // The caret moves before the z, and Backspace removes 音 as one character, which leaves "aéz".
    // The limit of 6 then lets in only "WWü" of the next text: "aéWWüz". Backspace at the start
    // does nothing, and Delete takes the a, so "éWWüz" is submitted.
    Type(Key::Left);
    Type(Key::Backspace);
    Send(input::Text{"WWüüü"});
    Type(Key::Home);
    Type(Key::Backspace);
    Type(Key::Delete);
    Type(Key::End);
    Type(Key::Enter);
    EXPECT_EQ(submitted, "éWWüz");
    EXPECT_FALSE(object.Find("Hint")->IsActiveSelf());
    // The text is wider than the field, so it has to shift until the caret at its end touches the
    // right edge.
    EXPECT_NEAR(Get(object, "Label/Caret").ScreenRect().Max().x, Get(object).ScreenRect().Max().x, 0.1f);

    // Under a disabled canvas the field can no longer be used, so it must give up its focus and
    // take no more text.
    object.SetParent(&Add("Canvas: {enabled: false}"), false);
    Send(input::Text{"x"});
    EXPECT_EQ(field.GetText(), submitted);
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(InteractionTest, ADragScrollsInsteadOfClickingAndGlidesOn) {
    ScrollRect& list = AddList();
    Press(middle);
    // Four pixels are too little to count as a drag, so the list stays put and the press still
    // ends as a click.
    MoveBy({0, 4}, 2);
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(list.Content().AnchoredPosition(), IsAt(0, 0));

    Press(middle);
    // Only the vertical part moves this list: 60 pixels are 120 units, and the 30 sideways are
    // ignored. The list follows the whole way from the press, with nothing lost to the distance
    // that told the drag from a click.
    MoveBy({30, 60}, 6);
    EXPECT_THAT(list.Content().AnchoredPosition(), IsAt(0, 120));
    Release();
    Run(4);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(list.Content().AnchoredPosition().y, 400);
    EXPECT_EQ(list.Velocity(), Vec2());

    // A press on it while it glides only stops it.
    Press(middle);
    MoveBy({0, 60}, 3);
    Release();
    // The list is still gliding after this short wait, so the first tap stops it and is not passed
    // on as a click. The second finds it at rest and clicks.
    Run(0.1);
    Tap(middle);
    EXPECT_EQ(list.Velocity(), Vec2());
    EXPECT_EQ(clicks, 1);
    Tap(middle);
    EXPECT_EQ(clicks, 2) << "at rest";
}

TEST_F(InteractionTest, AFlickGlidesAsFarWhateverTheFrameRate) {
    // A display slower than the world's longest step has each frame run in several steps, and the pointer
    // moves only in the first of them.
    const auto flick = [this](int stepsPerFrame) {
        ScrollRect& list = AddList();
        const auto frame = [&](InputEvent event) {
            Input::Post(std::move(event));
            world.RunFrame(STEP * stepsPerFrame, stepsPerFrame);
        };
        frame(input::PointerPress{middle});
        // The drag takes 12 steps and covers 240 pixels in all cases: 12 frames of 20 pixels, 6 of
        // 40 or 4 of 60. Only the grouping of the steps differs, so the glides may differ by 2 %
        // at most.
        const int frames = 12 / stepsPerFrame;
        for (int i = 0; i < frames; ++i)
            frame(input::PointerMove{Input::PointerPosition() + Vec2(0, 240.0f / frames)});
        frame(input::PointerRelease{});
        Run(4);
        list.Owner().SetActive(false);
        return list.Content().AnchoredPosition().y;
    };
    const float atSixty = flick(1);
    // The drag itself moves the list 480 units, so more than 1000 shows that it glided on.
    EXPECT_GT(atSixty, 1000);
    for (int stepsPerFrame : {2, 3})
        EXPECT_NEAR(flick(stepsPerFrame), atSixty, atSixty * 0.02f) << stepsPerFrame;
}

TEST_F(InteractionTest, AListSpringsBackAndTheWheelStopsAtItsEnds) {
    ScrollRect& list = AddList();
    Press(middle);
    // Pulled 200 pixels, or 400 units, past its start, the list gives way by less than 200, as it
    // resists there.
    MoveBy({0, -200}, 4);
    EXPECT_THAT(list.Content().AnchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Release();
    Run(1);
    EXPECT_THAT(list.Content().AnchoredPosition(), IsAt(0, 0));

    Send(input::PointerMove{middle});
    // Far more notches than the list is long: it stops at 2400 - 400 = 2000 without running past.
    // The pointer has to be over the list first.
    Send(input::Wheel{{0, -50}});
    Run(1);
    EXPECT_THAT(list.Content().AnchoredPosition(), IsAt(0, 2000));
    // The normalized position is 1 at the top, so 0.75 leaves (1 - 0.75) × 2000 = 500 units above
    // the view.
    list.SetVerticalNormalizedPosition(0.75f);
    EXPECT_THAT(list.Content().AnchoredPosition(), IsAt(0, 500));

    // Content shorter than the view has nowhere to scroll, so the list goes back to its start.
    list.Content().SetSizeWithCurrentAnchors(Axis::Vertical, 100);
    Run(1);
    EXPECT_THAT(list.Content().AnchoredPosition(), IsAt(0, 0));
}

TEST_F(InteractionTest, WhatSpringsBackStaysWhereTheFingerTakesHoldOfIt) {
    // Each is pulled past its start, let go, and taken hold of again on its way back: with the finger back
    // where it took hold, it is back where it was taken.
    ScrollRect& list = AddList();
    Press(middle);
    MoveBy({0, -200}, 4);
    Release();
    // Short enough that the list is still on its way back; the check that it was taken below -20
    // proves it.
    Run(0.1);
    Press(middle);
    const float listTaken = list.Content().AnchoredPosition().y;
    MoveBy({0, -30}, 1);
    MoveBy({0, 30}, 1);
    EXPECT_LT(listTaken, -20);
    EXPECT_NEAR(list.Content().AnchoredPosition().y, listTaken, 0.5f);
    Release();
    // Out of the way, so that the next presses reach the scroller.
    list.Owner().SetActive(false);

    auto& scroller = Get<Scroller>(Add("Scroller: {itemDistance: 200}"));
    scroller.SetTotalCount(3);
    Press(middle);
    // 150 pixels are 300 units, or one and a half items, pulled past the first item. The limits
    // below are in items, not units.
    MoveBy({150, 0}, 3);
    Release();
    Run(0.05);
    Press(middle);
    const float scrollerTaken = scroller.Position();
    MoveBy({30, 0}, 1);
    MoveBy({-30, 0}, 1);
    EXPECT_LT(scrollerTaken, -0.1f);
    EXPECT_NEAR(scroller.Position(), scrollerTaken, 0.01f);
}

struct NoContext {};

// Keeps what the carousel last gave it, so a test can read which item the cell shows and where.
struct LetterCell : CarouselCell<char, NoContext> {
    void UpdateContent(const char& item) override { letter = item; }
    void UpdatePosition(float to) override { position = to; }
    char letter = 0;
    float position = 0;
};

struct LetterCarousel : Carousel<char, NoContext> {
    using Carousel::UpdateContents;

    void Initialize() override {
        // The scroller has to be on the same object before the carousel is added, as its changes
        // are what moves the cells.
        Owner().GetComponent<Scroller>()->onValueChanged.Add(this, &LetterCarousel::UpdatePosition);
    }
    GameObject& CellPrefab() const override { return *Owner().Find("Template"); }

    /// Each visible letter with its position in percent.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto* cell : Owner().GetComponentsInChildren<LetterCell>())
            shown.push_back(fmt::format("{}{:.0f}", cell->letter, cell->position * 100));
        return shown;
    }
};

TEST_F(InteractionTest, ACarouselSnapsToAnItemAndReusesItsCells) {
    GameObject& object = Add("{Scroller: {itemDistance: 200}, children: {Template: {active: false}}}");
    // The cell goes on the template before the carousel is added, since the cells are made from
    // it. The template stays inactive and so does not turn up in Shown.
    object.Child(0).AddComponent<LetterCell>();
    auto& carousel = object.AddComponent<LetterCarousel>();
    auto& scroller = Get<Scroller>(object);
    std::vector<int> selections;
    scroller.onSelectionChanged.Add([&](int index) { selections.push_back(index); });
    carousel.UpdateContents({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'});
    scroller.SetTotalCount(9);
    // Items are 200 units apart on a screen 1000 wide, so neighbours differ by 20 percent, and the
    // chosen one stands at 50.
    EXPECT_THAT(carousel.Shown(), UnorderedElementsAre("a50", "b70", "c90"));
    const int childCount = object.ChildCount();

    Press(middle);
    // 130 pixels are 260 units, or 1.3 items, so the nearest is item 1. Holding still for half a
    // second before the release takes the speed out of the drag, so no flick carries it further.
    MoveBy({-130, 0}, 5);
    Run(0.5);
    Release();
    EXPECT_THAT(selections, ElementsAre(1)) << "chosen as the finger lets go";
    Run(0.5);
    EXPECT_THAT(carousel.Shown(), UnorderedElementsAre("a30", "b50", "c70", "d90"));

    // There is no item 20, so the scroller stops at the last one, index 8.
    scroller.ScrollTo(20, 0.3f);
    Run(0.5);
    EXPECT_THAT(carousel.Shown(), UnorderedElementsAre("g10", "h30", "i50"));
    EXPECT_THAT(selections, ElementsAre(1, 8));
    // No cell was added on the way, although up to four letters were shown at once.
    EXPECT_EQ(object.ChildCount(), childCount);
}

TEST_F(InteractionTest, AScrollerMovesOneItemAWheelNotch) {
    auto& scroller = Get<Scroller>(Add("Scroller: {}"));
    scroller.SetTotalCount(9);
    Send(input::PointerMove{middle});
    // A mouse turns the wheel by whole notches, a touch pad by small parts of one.
    const std::tuple<float, int, float> cases[] = {{-1, 1, 1}, {-0.1f, 10, 2}, {0.25f, 4, 1}, {-0.3f, 3, 1}};
    for (const auto& [notches, events, item] : cases) {
        for (int i = 0; i < events; ++i) Send(input::Wheel{{0, notches}});
        Run(0.5);
        EXPECT_EQ(scroller.Position(), item) << events << " times " << notches;
    }
}

}  // namespace
}  // namespace engine
