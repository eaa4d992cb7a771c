/*
 * Lays out small scenes written in YAML and compares the boxes with numbers worked out by hand. At
 * the fixture's window size one canvas unit is half a pixel, so object positions and screen
 * rectangles are in pixels, while sizes, margins and anchored positions are in canvas units. A
 * resized window or a child switched off takes effect at the next Step, and new text at a forced
 * rebuild.
 */
#include "engine/ui/layout.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"
#include "engine/ui/ui_tweens.h"

namespace engine {
namespace {

using LayoutTest = UITest;

/// The bottom left corner and the size, in canvas units.
void ExpectBox(const RectTransform& rect, Rect box) {
    // The factor 2 undoes the canvas scale of 0.5. It holds only while the window is 500 pixels
    // wide, so after a resize to another width compare pixels instead.
    EXPECT_THAT(rect.ScreenRect().Min() * 2.0f, IsAt(box.x, box.y)) << rect.Owner().Name();
    EXPECT_THAT(rect.ScreenRect().Size() * 2.0f, IsAt(box.width, box.height)) << rect.Owner().Name();
}

TEST_F(LayoutTest, ShorthandsPlaceTheRectangle) {
    // Four margins run left, right, top, bottom: [10, 20, 30, 40] leaves a width of 1000 - 10 - 20
    // = 970, starting at y = 40. An anchor brings its own pivot unless one is given: pivot 0.5 on
    // Left centres the box on the edge, at x = -50.
    const std::pair<const char*, Rect> cases[] = {
        {"{}", {0, 0, 1000, 2000}},
        {"{margin: [10, 20, 30, 40]}", {10, 40, 970, 1930}},
        {"{size: [200, 100], position: [50, -50]}", {450, 900, 200, 100}},
        {"{anchor: TopRight, size: 100, margin: [10, 20]}", {890, 1880, 100, 100}},
        {"{anchor: StretchBottom, size: 150, margin: 25}", {25, 25, 950, 150}},
        {"{anchor: StretchTop, size: 100, margin: [40, 10, 0, 0], pivot: [0, 1]}", {40, 1900, 950, 100}},
        {"{anchor: Left, size: 100, pivot: 0.5}", {-50, 950, 100, 100}},
        {"{anchorMin: [0.5, 0], anchorMax: [1, 0.25]}", {500, 0, 500, 500}},
    };
    for (const auto& [fields, box] : cases) {
        SCOPED_TRACE(fields);
        ExpectBox(Get(Add(std::string("RectTransform: ") + fields)), box);
    }
}

TEST_F(LayoutTest, AResizeReachesThroughPlainAndInactiveObjects) {
    GameObject& plain =
        Add("children: {Corner: {active: false, RectTransform: {anchor: TopRight, size: 100}}}");
    Screen::SetWindowSize({250, 600});
    Step();
    EXPECT_THAT(plain.Child(0).Position(), IsAt(250, 600));
    plain.Child(0).SetActive(true);
    // 250 pixels for 1000 units make the scale 0.25, so 100 units are 25 pixels: 250 - 25 = 225
    // and 600 - 25 = 575.
    EXPECT_THAT(Get(plain, "Corner").ScreenRect().Min(), IsAt(225, 575));
}

TEST_F(LayoutTest, MovingTheObjectMovesTheRectangleForGood) {
    GameObject& object = Add("RectTransform: {anchor: Top, size: 100}");
    object.SetPosition({300, 900, 0});
    // The anchor lies at pixel (250, 1000), so the object is (50, -100) pixels away from it, or
    // (100, -200) units.
    EXPECT_THAT(Get(object).AnchoredPosition(), IsAt(100, -200));
    EXPECT_THAT(Get(Instantiate(object, root)).AnchoredPosition(), IsAt(100, -200));

    Screen::SetWindowSize({500, 1200});
    Step();
    EXPECT_THAT(object.Position(), IsAt(300, 1100));

    TweenAnchoredPositionX(Get(object), 0, 0.1f);
    Run(0.2);
    EXPECT_THAT(object.Position(), IsAt(250, 1100));
}

TEST_F(LayoutTest, ANewParentKeepsEitherTheAnchoredOrTheWorldPosition) {
    GameObject& box = Add("RectTransform: {anchor: BottomLeft, size: 400}");
    GameObject& anchored = Add("RectTransform: {anchor: TopRight, size: 100}");
    // The copy is made before the original moves, so both start in the same corner of the canvas.
    GameObject& staying = Instantiate(anchored, root);
    anchored.SetParent(&box, false);
    staying.SetParent(&box, true);
    ExpectBox(Get(anchored), {300, 300, 100, 100});
    ExpectBox(Get(staying), {900, 1900, 100, 100});
}

TEST_F(LayoutTest, ARowSharesOutItsRoomAndFollowsItsChildren) {
    GameObject& row = Add(R"(
        RectTransform: {anchor: StretchBottom, size: 200}
        HorizontalLayoutGroup: {spacing: 20, padding: 10}
        children:
          Fixed: {RectTransform: {size: 100}}
          Loose: {LayoutElement: {flexible: 1}}
          Apart: {RectTransform: {}, LayoutElement: {ignore: true}}
          Last: {LayoutElement: {width: 60}})");
    ExpectBox(Get(row, "Fixed"), {10, 50, 100, 100});
    // Padding of 20, two gaps of 20 and the widths 100 and 60 leave 1000 - 220 = 780 for the
    // flexible child.
    ExpectBox(Get(row, "Loose"), {130, 10, 780, 180});
    ExpectBox(Get(row, "Apart"), {0, 0, 1000, 200});
    ExpectBox(Get(row, "Last"), {930, 10, 60, 180});

    row.Find("Loose")->SetActive(false);
    Step();
    // With no flexible child left, the 180 units of content are centred in 980: 10 + 400 = 410.
    ExpectBox(Get(row, "Fixed"), {410, 50, 100, 100});
}

TEST_F(LayoutTest, AGridWrapsAndItsFitterGrows) {
    GameObject& grid = Add(R"(
        RectTransform: {anchor: StretchTop}
        GridLayoutGroup: {cellSize: [400, 100], spacing: [20, 10], padding: 5}
        ContentSizeFitter: {height: true}
        children: {A: {}, B: {}, C: {}})");
    // Two cells and their gap take 820 of the 990 units inside, so C wraps and the height is 5 +
    // 100 + 10 + 100 + 5 = 220. The columns are centred together, from 5 + 170 / 2 = 90, and C
    // stays in the first.
    ExpectBox(Get(grid), {0, 1780, 1000, 220});
    ExpectBox(Get(grid, "B"), {510, 1895, 400, 100});
    ExpectBox(Get(grid, "C"), {90, 1785, 400, 100});
}

TEST_F(LayoutTest, ABubbleFitsItsTextAndWrapsItAtTheGreatestWidth) {
    GameObject& bubble = Add(R"(
        RectTransform: {size: 0}
        VerticalLayoutGroup: {padding: 10}
        ContentSizeFitter: {width: true, height: true, max: [400, 1000]}
        children: {Label: {Text: {text: Hi there, wrap: true}}})");
    Text& label = Get<Text>(bubble, "Label");
    EXPECT_THAT(Get(bubble).Size(), IsAt(label.PreferredWidth() + 20, 70));
    EXPECT_EQ(label.Layout().Lines().size(), 1u);

    label.SetText("A message that needs two lines");
    LayoutRebuilder::ForceRebuildLayoutImmediate(Get(bubble));
    // The width stops at 400, and two lines of 50 with the padding of 20 make 120.
    EXPECT_THAT(Get(bubble).Size(), IsAt(400, 120));
}

}  // namespace
}  // namespace engine
