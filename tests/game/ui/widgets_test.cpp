/*
 * Drives UI components through spawned scene text, a stepped world and a simulated screen, then
 * reads back what they did to transforms and labels. The list tests record items as the list asks
 * for them and drop them as it gives them back, so the record mirrors what is on show. The counter
 * tests sample a label while an amount is being counted. The canvas tests set the window size or
 * the safe insets and check the scaler match or the anchors that follow.
 */
#include "engine/host/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/game.h"
#include "game/ui/component/prop_widget.h"
#include "game/ui/component/virtual_scroll_rect.h"
#include "game/ui/creation/canvas_scaler_updater.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using game::ui::PropWidget;
using game::ui::VirtualScrollRect;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

/// A list of 100 by 100 items behind a viewport of 220 by 220.
class VirtualListTest : public support::WorldTest {
protected:
    // Along the scrolling axis item n starts at 10 + 105 * n, from the padding of 10, the size of
    // 100 and the spacing of 5. The tests work out their positions from this. Braces are doubled
    // because fmt would read single ones as its own fields.
    void Make(bool isHorizontal, int count) {
        list = Spawn(fmt::format(R"(
            RectTransform: {{size: 220}}
            ScrollRect: {{content: Content, horizontal: {0}, vertical: {1}}}
            VirtualScrollRect: {{_scrollRect: ., _isHorizontal: {0}, _padding: [10, 20, 10, 20], _spacing: 5}}
            children:
              Content: {{RectTransform: {{anchor: TopLeft, size: 220}}}})",
                                 isHorizontal, !isHorizontal))
                   .GetComponent<VirtualScrollRect>();
        Fill(count);
    }

    void Fill(int count) {
        // Counts its calls, so that a test can tell whether scrolling asks for sizes again.
        const auto size = [this](int) {
            ++measured;
            return Vec2(100);
        };
        const auto make = [this](int index) -> RectTransform& {
            return *(shown[index] = &RectTransform::Of(GameObject::Create("Item")));
        };
        // Extracting removes the entry as it is checked, so `shown` holds just the items made and
        // not yet given back, and a returned item must be the one made for that index.
        list->Initialize(count, size, make, [this](int index, RectTransform& item) {
            EXPECT_EQ(shown.extract(index).mapped(), &item);
        });
    }

    void ScrollTo(Vec2 position) {
        list->Content().SetAnchoredPosition(position);
        Step();
    }

    Ref<VirtualScrollRect> list;
    std::map<int, RectTransform*> shown;
    int measured = 0;
};

TEST_F(VirtualListTest, ShowsOnlyTheItemsThatOverlapTheViewport) {
    Make(false, 3);
    // The spacing follows the last item too: 3 * 105 plus 30 of padding is 345.
    EXPECT_EQ(list->Content().Size().y, 345);
    ASSERT_THAT(shown, ElementsAre(Key(0), Key(1))) << "the third only touches the edge";
    // Along the scroll the position is the item's near edge, 10 + 105; across it, the item's
    // middle, 10 + 50.
    EXPECT_EQ(shown[1]->AnchoredPosition(), Vec2(60, -115));

    // Item 0 spans 10 to 110, so at 110 it has just left, while item 2 at 220 is well inside the
    // view of 110 to 330.
    ScrollTo({0, 110});
    EXPECT_THAT(shown, ElementsAre(Key(1), Key(2)));
    list->Clear();
    Step();
    EXPECT_THAT(shown, IsEmpty());
}

TEST_F(VirtualListTest, RunsSidewaysToo) {
    Make(true, 10);
    // Sideways the content moves to negative x. The view spans 430 to 650: item 3 ended at 425,
    // and item 6 starts at 640.
    ScrollTo({-430, 0});
    ASSERT_THAT(shown, ElementsAre(Key(4), Key(5), Key(6)));
    EXPECT_EQ(shown[4]->AnchoredPosition(), Vec2(430, -60));
}

TEST_F(VirtualListTest, JumpsThroughALongListWithoutMeasuringItAgain) {
    Make(false, 5000);
    // Initialize may measure as it likes; counting starts after it, so that what is left is the
    // cost of the jump.
    measured = 0;
    ScrollTo({0, 4000 * 105 + 10});
    EXPECT_THAT(shown, ElementsAre(Key(4000), Key(4001), Key(4002)));
    EXPECT_EQ(measured, 0);

    // No step follows, so Initialize itself has to move the far scrolled view back and swap the
    // items.
    Fill(2);
    EXPECT_THAT(shown, ElementsAre(Key(0), Key(1))) << "a list that has shrunk comes back into view";
}

TEST_F(VirtualListTest, KeepsUpWithAContentThatATweenMoves) {
    Make(false, 50);
    ScrollTo({0, 3000});
    TweenAnchoredPosition(list->Content(), Vec2(0), 0.3f);
    // Comparing on each step, not just at the end, catches a list that lags one step behind the
    // tween.
    for (int step = 0; step < 25; ++step) {
        Step();
        // The rows that overlap the viewport, from the place where the content is drawn this step.
        const float top = list->Content().AnchoredPosition().y;
        std::vector<int> expected;
        for (int row = 0; row < 50; ++row) {
            const float start = 10 + 105.0f * row;
            // Strict comparisons leave out a row that merely touches an edge. With the top at
            // 3000, row 28 spans 2950 to 3050 and row 30 starts at 3160, so rows 28 to 30 are
            // expected.
            if (start + 100 > top && start < top + 220) expected.push_back(row);
        }
        std::vector<int> rows;
        // A map iterates in key order, so the rows come out ascending like the expected ones.
        for (const auto& entry : shown) rows.push_back(entry.first);
        EXPECT_EQ(rows, expected) << "step " << step << " at " << top;
    }
}

/// A coin counter over the game's models, which start with no coins.
class PropWidgetTest : public support::WorldTest {
protected:
    PropWidgetTest() {
        // Init comes before the widget is spawned, so the game's models are set up by the time the
        // widget exists.
        game::Game::Init(*Spawn("{EventSystem: {}, WhiteListInputModule: {}}").GetComponent<EventSystem>());
        widget = Spawn(R"(
            RectTransform: {}
            Image: {}
            Button: {}
            PropWidget: {_propType: Coin, _icon: ., _text: Amount, _button: .}
            children:
              Amount: {RectTransform: {}, Text: {}})")
                     .GetComponent<PropWidget>();
    }

    Text& Label() const { return *widget->Owner().Find("Amount")->GetComponent<Text>(); }
    // std::stoi throws on text that is no number, so call this only once PlayAmount has replaced
    // such a label.
    int Shown() const { return std::stoi(Label().GetText()); }

    Ref<PropWidget> widget;
};

TEST_F(PropWidgetTest, CountsUpFromTheNumberShownAndJumpsFromAnyOtherLabel) {
    // "120" can be read as a number and gives the start. The other two labels cannot, so the
    // counter has to stand at 500 from the first reading.
    for (const auto& [label, start] : {std::pair{"120", 120}, {"many", 500}, {"", 500}}) {
        SCOPED_TRACE(label);
        Label().SetText(label);
        widget->PlayAmount(500, 1);
        // Read before any step: PlayAmount must write the starting number at once. That makes 61
        // readings, and index 30 is the one after 30 steps.
        std::vector<int> counted{Shown()};
        for (int step = 0; step < 60; ++step) {
            Step();
            counted.push_back(Shown());
        }
        EXPECT_EQ(counted.front(), start);
        EXPECT_TRUE(std::ranges::is_sorted(counted));
        EXPECT_EQ(counted.back(), 500);
        if (start == 120) {
            EXPECT_THAT(counted[30], testing::AllOf(testing::Gt(120), testing::Lt(500))) << "halfway";
        }
    }

    Label().SetText("120");
    widget->PlayAmount(500, 1);
    // Hides the counter midway. The further second would have been enough to reach 500, so an
    // unchanged number below 500 shows that hiding stopped it.
    Run(0.5);
    widget->Owner().SetActive(false);
    const int stopped = Shown();
    Run(1);
    EXPECT_EQ(Shown(), stopped) << "a hidden counter stops counting";
    EXPECT_LT(stopped, 500);
}

using CanvasFitTest = support::WorldTest;

TEST_F(CanvasFitTest, MatchesTheHeightOnlyOfAScreenWiderThanTheReference) {
    Screen::SetWindowSize({1080, 1920});
    // The screen's width over height is 0.5625. Against 1080 by 2400, which is 0.45, it is wider
    // and the match becomes 1; an equal or wider reference gives 0. The match starts at 0.5, so
    // both results have to be written by the updater.
    for (const auto& [height, match] : {std::pair{2400, 1}, {1920, 0}, {1600, 0}}) {
        const GameObject& canvas = Spawn(fmt::format(R"(
            Canvas: {{}}
            CanvasScaler: {{referenceResolution: [1080, {}], match: 0.5}}
            CanvasScalerUpdater: {{_canvasScaler: .}})",
                                                     height));
        EXPECT_EQ(canvas.GetComponent<CanvasScaler>()->MatchWidthOrHeight(), match) << height;
    }
}

TEST_F(CanvasFitTest, ASafeAreaMovesOnlyItsChosenEdgesAndFollowsTheDevice) {
    Screen::SetWindowSize({1000, 2000});
    // The second inset is the bottom and the fourth the top, as the anchors show: 100 / 2000 gives
    // the lower 0.05, and 200 / 2000 takes the upper anchor down to 0.9.
    Screen::SetSafeInsets({100, 100, 100, 200});
    const GameObject& canvas = Spawn(R"(
        Canvas: {}
        children:
          Top: {RectTransform: {}, SafeArea: {alignment: 1}}
          All: {RectTransform: {}, SafeArea: {}})");
    const RectTransform& top = RectTransform::Of(*canvas.Find("Top"));
    const RectTransform& all = RectTransform::Of(*canvas.Find("All"));
    EXPECT_EQ(top.AnchorMin(), Vec2(0));
    EXPECT_EQ(top.AnchorMax(), Vec2(1, 0.9f));
    EXPECT_EQ(all.AnchorMin(), Vec2(0.1f, 0.05f));

    // With one of the two areas destroyed, the other must still hear of the new insets: a bottom
    // of 500 gives 500 / 2000, and the remaining edges return to the full canvas.
    Destroy(&top.Owner());
    Step();
    Screen::SetSafeInsets({0, 500, 0, 0});
    Step();
    EXPECT_EQ(all.AnchorMin(), Vec2(0, 0.25f));
    EXPECT_EQ(all.AnchorMax(), Vec2(1));
}

}  // namespace
