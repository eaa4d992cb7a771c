/*
 * Checks the meshes that images and texts build and the overlay list that a frame draws from them.
 * Most tests add objects from YAML, call Draw or BuiltMesh, and compare bounds, vertex or index
 * counts, texture batches or opacity. The helpers at the top turn a mesh into an opacity at a
 * point, or into a weighted area with its centre, and a text layout into a plain string, so that
 * the expected values can be worked out by hand. The screen is 1000 by 2000 units at half a pixel
 * per unit, unless a test resizes the window.
 */
#include <utf8.h>

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using DrawingTest = UITest;

/// The opacity that a mesh of triangles that do not overlap shows at a point: its vertices', times that of
/// the picture where it has one, which is sampled as the graphics device does.
float OpacityAt(const VertexHelper& mesh, const Bitmap* picture, Vec2 point) {
    // The first triangle that holds the point decides, which is why the triangles must not
    // overlap.
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corner = [&](int n) { return mesh.Vertices()[mesh.Indices()[i + n]]; };
        const UIVertex a = corner(0), b = corner(1), c = corner(2);
        // The matrix has two sides of the triangle as columns, so its inverse turns the offset
        // from a into the weights of b and c; a gets the rest. A triangle without area has no
        // inverse and is passed over.
        const glm::mat2 sides(b.position - a.position, c.position - a.position);
        if (glm::determinant(sides) == 0) continue;
        const Vec2 weights = glm::inverse(sides) * (point - a.position);
        const float rest = 1 - weights.x - weights.y;
        // The small tolerance keeps a point on an edge shared by two triangles from being missed
        // by both through rounding.
        if (std::min({weights.x, weights.y, rest}) < -1e-4f) continue;
        const float opacity = a.color.a * rest + b.color.a * weights.x + c.color.a * weights.y;
        if (!picture) return opacity;
        // Taking off half a pixel puts the pixels' centres on whole numbers. In a picture 4 pixels
        // wide, u = 0.5 gives 1.5, so pixels 1 and 2 count half each.
        const Vec2 texel = (a.uv * rest + b.uv * weights.x + c.uv * weights.y) * Vec2(picture->size) - 0.5f;
        const auto at = [&](Vec2Int place) {
            // Past the border the nearest edge pixel is repeated, so a sample there never reads
            // outside the pixels.
            place = glm::clamp(place, Vec2Int(0), picture->size - 1);
            return picture->pixels[size_t(place.y) * picture->size.x + place.x].a / 255.0f;
        };
        const Vec2Int low = glm::floor(texel);
        const Vec2 t = texel - Vec2(low);
        return opacity * Lerp(Lerp(at(low), at(low + Vec2Int(1, 0)), t.x),
                              Lerp(at(low + Vec2Int(0, 1)), at(low + Vec2Int(1, 1)), t.x), t.y);
    }
    return 0;
}

/// The area that the mesh covers, weighted by its opacity, and the centre of that. A picture's opacity counts
/// too, and then the mesh is sampled every half unit.
std::pair<float, Vec2> Weigh(const VertexHelper& mesh, const Bitmap* picture = nullptr) {
    float area = 0;
    Vec2 moment;
    if (picture) {
        constexpr float STEP = 0.5f;
        const Rect box = mesh.Bounds();
        // Samples sit in the middle of their half-unit cells, so a cell's opacity times its area,
        // 0.25, is its share of the sum.
        for (float y = box.y + STEP / 2; y < box.Max().y; y += STEP) {
            for (float x = box.x + STEP / 2; x < box.Max().x; x += STEP) {
                const float part = OpacityAt(mesh, picture, {x, y}) * STEP * STEP;
                area += part;
                moment += Vec2(x, y) * part;
            }
        }
        return {area, moment / area};
    }
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corner = [&](int n) { return mesh.Vertices()[mesh.Indices()[i + n]]; };
        const UIVertex a = corner(0), b = corner(1), c = corner(2);
        // The determinant is twice the triangle's area, and the mean opacity is the sum of three
        // divided by 3, hence the 6 in all.
        const float part =
            std::abs(glm::determinant(glm::mat2(b.position - a.position, c.position - a.position))) *
            (a.color.a + b.color.a + c.color.a) / 6;
        area += part;
        // Adds the triangle's centroid, a third of the sum of its corners, times its share of the
        // area.
        moment += (a.position + b.position + c.position) * (part / 3);
    }
    return {area, moment / area};
}

/// With "|" between the lines and "@" for a picture.
std::string Shown(Text& text) {
    std::string shown;
    for (const auto& line : text.Layout().Lines()) {
        for (const auto& glyph : line) utf8::append(glyph.piece.sprite ? U'@' : glyph.piece.character, shown);
        shown += '|';
    }
    // Drops the separator after the last line, so the layout must hold at least one line. An empty
    // last line still shows: "a", "b" and "" give "a|b|".
    shown.pop_back();
    return shown;
}

TEST_F(DrawingTest, ImagesCoverWhatTheyShould) {
    assets->Add("Wide", std::make_shared<Texture>(Bitmap({40, 20}, Pixel::From(WHITE))));
    assets->Add("Hollow", std::make_shared<Texture>(Bitmap({40, 20})));
    // The full square is 200 × 200 = 40000 about the origin, with y upwards. Three quarters filled
    // counterclockwise leave out the upper right quarter, so the centre moves to -(50 × 10000) /
    // 30000 = -16.7. A radius of 999 is held to 100, a circle of 31416; its stroke of 20 leaves π
    // × (100² - 80²) = 11310. A radius of 50 cuts (4 - π) × 50² = 2146 off the corners. The hollow
    // sprite draws only its border, 5 × 2 = 10 units wide: 200² - 180² = 7600.
    const std::tuple<const char*, float, Vec2> cases[] = {
        {"{fillAmount: 0.25}", 10000, {-75, 0}},
        {"{fillAmount: 0.5, fillMethod: FromTop}", 20000, {0, 50}},
        {"{fillAmount: 0.25, fillMethod: Clockwise}", 10000, {50, 50}},
        {"{fillAmount: 0.75, fillMethod: CounterClockwise}", 30000, {-16.7, -16.7}},
        {"{radius: 999}", 31416, {}},
        {"{radius: 50}", 37854, {}},
        {"{radius: 999, stroke: 20}", 11310, {}},
        {"{sprite: $Wide, keepAspect: true}", 20000, {}},
        {"{sprite: $Wide, border: 5, borderScale: 2}", 40000, {}},
        {"{sprite: $Wide, border: 5, borderScale: 100}", 40000, {}},
        {"{sprite: $Hollow, border: 5, borderScale: 2}", 7600, {}},
    };
    for (const auto& [fields, area, center] : cases) {
        GameObject& object = Add(std::string("{RectTransform: {size: 200}, Image: ") + fields + "}");
        // A rounded edge's picture counts, and a sprite's pixels do not.
        const OverlayList list = Draw();
        // Draw comes first to learn which texture the image ended up with. Only a coverage picture
        // shapes the edge, so any other texture is left out of the weighing.
        const Texture* texture = list.Batches().empty() ? nullptr : list.Batches()[0].texture;
        const std::optional<Bitmap> picture =
            texture && texture->IsCoverage() ? std::optional(texture->ToBitmap()) : std::nullopt;
        const auto [actualArea, actualCenter] =
            Weigh(Get<Image>(object).BuiltMesh(0.5f), picture ? &*picture : nullptr);
        EXPECT_NEAR(actualArea, area, area * 0.01f) << fields;
        EXPECT_LT(glm::distance(actualCenter, center), 0.5f) << fields;
        Destroy(&object);
        Step();
    }
}

TEST_F(DrawingTest, ASoftEdgeCutFromAPictureShowsWhatItsRingsWould) {
    constexpr float PIXELS_PER_UNIT = 0.5f;
    const RoundedRect cases[] = {
        {{0, 0, 1000, 200}, 44, 48, 24},  // A card's shade.
        {{0, 0, 200, 200}, 999, 0, 80},   // A blurred circle, whose corners meet.
        {{0, 0, 300, 160}, 10, 0, 30},    // Corners tighter than the fade.
        {{0, 0, 400, 400}, 100, 20, 12},  // A stroke thinner than the fade and the corners.
    };
    for (const RoundedRect& shape : cases) {
        VertexHelper rings, slices;
        shape.AddTo(rings, WHITE, PIXELS_PER_UNIT);
        // The same shape is built twice: as rings, whose opacity lies in the vertices alone, and
        // as slices, whose opacity also comes from the returned picture. The rings serve as the
        // measure for the slices.
        const std::shared_ptr<const Texture> picture = shape.AddSlicesTo(slices, WHITE, PIXELS_PER_UNIT);
        ASSERT_TRUE(picture) << shape.rect.width << "x" << shape.rect.height;
        // At most three by three slices, of two triangles each.
        EXPECT_LE(slices.Indices().size(), 9u * 6);
        const Rect box = slices.Bounds();
        // Wider all round, by less than the two pixels of the clear border.
        const Vec2 wider = rings.Bounds().Min() - box.Min();
        EXPECT_GE(std::min(wider.x, wider.y), 0);
        EXPECT_LT(std::max(wider.x, wider.y), 2 / PIXELS_PER_UNIT);

        // Every pixel and a half, off the pixels' centres.
        const Bitmap pixels = picture->ToBitmap();
        float worst = 0;
        Vec2 worstAt;
        for (float y = box.y + 0.3f; y < box.Max().y; y += 3.1f) {
            for (float x = box.x + 0.3f; x < box.Max().x; x += 3.1f) {
                const float miss =
                    std::abs(OpacityAt(slices, &pixels, {x, y}) - OpacityAt(rings, nullptr, {x, y}));
                // Keeps the place along with the worst difference, so that a failure says where in
                // the shape to look.
                if (miss > worst) std::tie(worst, worstAt) = std::pair(miss, Vec2(x, y));
            }
        }
        // The rings' chords round a corner account for most of the difference.
        EXPECT_LT(worst, 0.05f) << shape.rect.width << "x" << shape.rect.height << " at " << worstAt.x << ", "
                                << worstAt.y;
    }
}

TEST_F(DrawingTest, OnlyARectangleWithRoomForItsCornersIsCut) {
    // Half the first one's height is 20 units against a fade of 60. In the second the stroke of 50
    // alone reaches the middle of the height of 100. In the third the radius is held to half the
    // side, 1000 units, which makes a corner 500 pixels wide.
    const RoundedRect cases[] = {
        {{0, 0, 200, 40}, 10, 0, 60},      // The fade is wider than half of it.
        {{0, 0, 200, 100}, 40, 50, 20},    // The stroke and its fade reach past the middle.
        {{0, 0, 2000, 2000}, 999, 0, 40},  // So large a picture would take too much of a page.
    };
    for (const RoundedRect& shape : cases) {
        VertexHelper mesh;
        // A refusal returns null and must leave the mesh untouched, so that the same mesh can
        // still be filled in another way.
        EXPECT_EQ(shape.AddSlicesTo(mesh, WHITE, 0.5f), nullptr)
            << shape.rect.width << "x" << shape.rect.height;
        EXPECT_TRUE(mesh.IsEmpty());
    }
}

TEST_F(DrawingTest, EdgesAndTextShareTheGlyphAtlas) {
    // Edges that match at their scale share a picture.
    const auto firstUv = [](const RoundedRect& shape, float pixelsPerUnit) {
        VertexHelper mesh;
        shape.AddSlicesTo(mesh, WHITE, pixelsPerUnit);
        return mesh.Vertices()[0].uv;
    };
    const RoundedRect shade{{0, 0, 1000, 200}, 44, 48, 24};
    // The size and place of the rectangle do not matter, as only the middle slices stretch. The
    // scale and the radius do, because they change the corners' pixels.
    EXPECT_EQ(firstUv(shade, 0.5f), firstUv({{50, 50, 300, 140}, 44, 48, 24}, 0.5f));
    EXPECT_NE(firstUv(shade, 0.5f), firstUv(shade, 1));
    EXPECT_NE(firstUv(shade, 0.5f), firstUv({{0, 0, 1000, 200}, 40, 48, 24}, 0.5f));

    // So a button and its label take one draw call.
    Add("{RectTransform: {size: [600, 200]}, Image: {radius: 40}, children: {Label: {Text: {text: Go}}}}");
    const OverlayList list = Draw();
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_TRUE(list.Batches()[0].texture && list.Batches()[0].texture->IsCoverage());
    // Up to nine slices for the button and one quad for each of the two letters of "Go": no more
    // than 66 indices.
    EXPECT_LT(list.Indices().size(), 9u * 6 + 2 * 6 + 1);

    // A picture of its own, or an effect on the corners' colours, keeps the rings.
    assets->Add("Wide", std::make_shared<Texture>(Bitmap({40, 20}, Pixel::From(WHITE))));
    for (const std::string image :
         {"Image: {radius: 40, sprite: $Wide}", "Image: {radius: 40}, Shadow: {}"}) {
        GameObject& object = Add("{RectTransform: {size: [600, 200]}, " + image + "}");
        // Rings take many more triangles than slices, so more than twice the slices' 54 indices
        // tells them apart.
        EXPECT_GT(Get<Image>(object).BuiltMesh(0.5f).Indices().size(), 9u * 6 * 2) << image;
        Destroy(&object);
        Step();
    }
}

TEST_F(DrawingTest, AShapeThatKeepsChangingTakesRingsUntilItSettles) {
    GameObject& object = Add("{RectTransform: {size: [600, 200]}, Image: {radius: 40}}");
    const auto drawnIndices = [&] {
        Draw();
        return Get<Image>(object).BuiltMesh(0.5f).Indices().size();
    };
    const size_t slices = 9 * 6;
    // A shape drawn for the first time gets slices at once; only changes after that bring the
    // rings.
    EXPECT_EQ(drawnIndices(), slices);
    for (int step = 1; step <= 3; ++step) {
        Get(object).SetSize({600 + 10.0f * step, 200});
        Step();
        EXPECT_GT(drawnIndices(), slices) << step;
    }
    // Counted from the last change of size, the step in the loop above and these 30 make 31, and
    // the rings are still there. The next step, the 32nd, brings the slices back. A change to the
    // settling time has to move these counts.
    for (int step = 0; step < 30; ++step) Step();
    EXPECT_GT(drawnIndices(), slices);
    Step();
    EXPECT_EQ(drawnIndices(), slices);
}

TEST_F(DrawingTest, AMeshFollowsItsEffectsAndItsRectangle) {
    GameObject& object = Add("{RectTransform: {size: 100}, Image: {}, Shadow: {distance: [10, -20]}}");
    // The square spans -50 to 50 both ways and its shadow -40 to 60 across and -70 to 30 up, so
    // together they start at (-50, -70) and measure 110 by 120. Switching the shadow off or
    // resizing must show in the next BuiltMesh without a step between.
    EXPECT_EQ(Get<Image>(object).BuiltMesh().Bounds(), (Rect{-50, -70, 110, 120}));
    Get<Shadow>(object).SetEnabled(false);
    EXPECT_EQ(Get<Image>(object).BuiltMesh().Bounds(), (Rect{-50, -50, 100, 100}));
    Get(object).SetSize({20, 20});
    EXPECT_EQ(Get<Image>(object).BuiltMesh().Bounds(), (Rect{-10, -10, 20, 20}));
}

TEST_F(DrawingTest, OnlyAnUprightUntouchedGradientCoversTheScreen) {
    // The sprite's pixels are fully opaque, so in the cases below only the size, the rotation, the
    // effect or the kind of component can decide.
    assets->Add("Wash", std::make_shared<Texture>(Bitmap({2, 3}, {40, 60, 200, 255})));
    const std::string gradient = "GradientImage: {sprite: $Wash}";
    const std::pair<std::string, bool> cases[] = {
        {"{RectTransform: {size: [1000, 2000]}, " + gradient + "}", true},
        {"{RectTransform: {size: [1000, 2000]}, Image: {}}", false},
        {"{RectTransform: {size: [1000, 1990]}, " + gradient + "}", false},
        // Its box holds the screen, but its corners leave some uncovered.
        {"{rotation: [0, 0, 10], RectTransform: {size: [1000, 2000]}, " + gradient + "}", false},
        {"{RectTransform: {size: [1000, 2000]}, " + gradient + ", Shadow: {distance: [10, -20]}}", false},
    };
    for (const auto& [yaml, covers] : cases) {
        GameObject& object = Add(yaml);
        EXPECT_EQ(Draw().CoversTheViewport(), covers) << yaml;
        Destroy(&object);
        Step();
    }
}

TEST_F(DrawingTest, WhatCannotBeSeenIsNotDrawn) {
    // The last brace closes the object that the string is put into, so the callers open one brace
    // that they do not close. The masked case needs two more for its extra level.
    const std::string children = "children: {A: {Image: {}}, B: {Text: {text: Hello}}}}";
    Add("{Canvas: {enabled: false}, " + children);
    Add("{CanvasGroup: {alpha: 0}, " + children);
    // Moved 1100 units to the right on a screen 1000 wide. The next one is on the screen, but its
    // child lies 300 units from the centre of a mask that reaches only 25.
    Add("{RectTransform: {position: [1100, 0]}, " + children);
    Add("{RectTransform: {size: 50}, RectMask: {}, children: {Far: {RectTransform: {position: 300}, " +
        children + "}}");
    EXPECT_TRUE(Draw().Vertices().empty());

    Add("{CanvasGroup: {alpha: 0.5}, children: {A: {CanvasGroup: {alpha: 0.4}, Image: {}}}}");
    const OverlayList list = Draw();
    ASSERT_EQ(list.Vertices().size(), 4u);
    // The groups' opacities multiply: 0.5 × 0.4 × 255 = 51. The four vertices are this one
    // image's, so the objects added before still draw nothing.
    EXPECT_EQ(list.Vertices()[0].color.a, 51);
}

TEST_F(DrawingTest, TextIsWrappedCutAndParsed) {
    // The markup names only "coin", and the sprite is found under this folder.
    assets->Add("UI/Icon/Common/coin", std::make_shared<Texture>());
    // A box 210 units wide takes five W, so a longer word is broken inside. With a minimum size
    // the text shrinks to fit before anything is cut. Tags that are unknown, unfinished or name a
    // missing sprite stay as plain text, and so does all markup when rich text is off.
    const std::pair<const char*, const char*> cases[] = {
        {"text: one two three four, wrap: true", "one two|three four"},
        {"text: WWWWWWWW, wrap: true", "WWWWW|WWW"},
        {"text: i WWWWWW, wrap: true", "i|WWWWW|W"},
        // Blanks that open a line are no word of their own to leave behind.
        {R"(text: "a\n WWWWWWWW", wrap: true)", "a| WWWWW|WWW"},
        {"text: ' WWWWWWWW', wrap: true, overflow: Ellipsis", " WWWWW|WWW"},
        {"text: one two three four, overflow: Ellipsis", "one two t…"},
        {"text: one two three four five six, wrap: true, overflow: Ellipsis", "one two|three fou…"},
        {"text: one two three, minSize: 20, overflow: Ellipsis", "one two three"},
        {R"(text: "a\nb\r\n")", "a|b|"},
        {R"(text: '<color=#f00>a</color> <sprite name="coin">')", "a @"},
        {R"(text: '1 < 2 <b> <sprite name="no"> <color=x')", R"(1 < 2 <b> <sprite name="no"> <color=x)"},
        {"text: '<color=#f00>a', richText: false", "<color=#f00>a"},
    };
    for (const auto& [fields, shown] : cases) {
        GameObject& object = Add(std::string("{RectTransform: {size: [210, 110]}, Text: {") + fields + "}}");
        EXPECT_EQ(Shown(Get<Text>(object)), shown);
    }
}

TEST_F(DrawingTest, TextSurvivesBadBytesAndMissingGlyphs) {
    Text& text = Get<Text>(Add("Text: {outline: 4, shadow: 3}"));
    // The lone byte \xff gives one replacement character. The last two bytes begin a three-byte
    // character that never ends, and they give one each.
    text.SetText("a\xff音\xe2\x82");
    EXPECT_EQ(Shown(text), "a\uFFFD音\uFFFD\uFFFD");
    EXPECT_FALSE(Draw().Vertices().empty());
    EXPECT_THROW(Font::Decode("not a font"), DataError);
}

TEST_F(DrawingTest, GlyphPixelsAreScreenPixelsAtAnyWindowSize) {
    Add("{RectTransform: {position: [3.3, 7.7]}, Text: {text: '<color=#f00>H</color>', size: 61}}");
    for (const Vec2Int& size : {Vec2Int(500, 1000), Vec2Int(777, 1501)}) {
        Screen::SetWindowSize(size);
        const OverlayList list = Draw();
        ASSERT_EQ(list.Vertices().size(), 4u);
        // Vertices 0 and 2 are opposite corners of the glyph's quad, so their differences give its
        // size, on the screen and in the atlas.
        const OverlayList::Vertex first = list.Vertices()[0], opposite = list.Vertices()[2];
        const Vec2 texels = glm::abs(opposite.uv - first.uv) * Vec2(list.Batches()[0].texture->Size());
        // One texel must fall on exactly one pixel, and the corner on a whole pixel, although the
        // text is placed at a fraction of a unit. Otherwise the glyph would be blurred by sampling
        // between pixels.
        EXPECT_THAT(opposite.position - first.position, IsNearVec2(texels));
        EXPECT_THAT(first.position, IsNearVec2(glm::round(first.position)));
        EXPECT_EQ(first.color, (Pixel{255, 0, 0, 255}));
    }
}

TEST_F(DrawingTest, ATextThatBouncesTakesGlyphsOfItsNewSizeOnceItHoldsStill) {
    GameObject& object = Add("{RectTransform: {}, Text: {text: H, size: 80}}");
    const auto glyphTexels = [&] {
        const OverlayList list = Draw();
        const Vec2 uv = list.Vertices()[2].uv - list.Vertices()[0].uv;
        // The height of the drawn glyph in the atlas, in texels, which shows the size it was made
        // at whatever scale it is drawn at.
        return std::abs(uv.y) * static_cast<float>(list.Batches()[0].texture->Height());
    };
    // First drawn in the middle of a pop, it takes the glyphs of the size that it comes to rest at.
    object.SetLocalScale(1.7f);
    const float atRest = glyphTexels();
    // No scale but 1, the one it rests at, comes twice running, so the glyphs must stay the same
    // throughout.
    for (const float scale : {1.5f, 1.35f, 1.2f, 1.0f, 1.0f, 1.7f, 1.35f}) {
        object.SetLocalScale(scale);
        EXPECT_EQ(glyphTexels(), atRest) << scale;
    }
    object.SetLocalScale(2);
    // The first draw at the new scale still uses the old glyphs. The second finds the scale
    // unchanged and takes new ones, about twice as high; 1.8 leaves room for rounding.
    EXPECT_EQ(glyphTexels(), atRest);
    EXPECT_GT(glyphTexels(), 1.8f * atRest);
}

TEST_F(DrawingTest, AFullAtlasPageIsLetGoOf) {
    const auto find = [](float size) { return GlyphAtlas::Get().Find({*Font::Default(), U'W', size, 0, 0}); };
    // Only a weak pointer is kept, so the test itself does not hold the page, and it expires once
    // the atlas lets go of it.
    const std::weak_ptr<const Texture> firstPage = find(300).page;
    EXPECT_FALSE(firstPage.expired());
    // Nineteen more sizes of a large W are more than fit beside the first, so the atlas has to
    // move on to another page.
    for (int size = 301; size < 320; ++size) EXPECT_NE(find(static_cast<float>(size)).page, nullptr);
    EXPECT_TRUE(firstPage.expired());
}

TEST_F(DrawingTest, PicturesOfManyHeightsFillAPage) {
    const auto add = [](const std::string& name, Vec2Int size) {
        return GlyphAtlas::Get()
            .FindPicture(name, size, [size] { return std::vector<uint8_t>(size_t(size.x) * size.y, 255); })
            .page;
    };
    // Four rounds of ten heights, each 100 pixels wide with its margin: 63 % of the page. Rows of one height
    // each would need 1,670 of its 1,024 rows.
    const std::shared_ptr<const Texture> page = add("first", {98, 28});
    for (int round = 0; round < 4; ++round) {
        for (int height = 30; height <= 300; height += 30) {
            // The round is part of the name, so each picture is a new one that needs room, not one
            // found again.
            const std::string name = std::to_string(round) + "/" + std::to_string(height);
            // With its margin of 2 a picture takes 100 by the full height. The heights of a round
            // add up to 1650, so four rounds take 660,000 of the page's 1,048,576 pixels, and all
            // must land on the first page.
            EXPECT_EQ(add(name, {98, height - 2}), page) << name;
        }
    }
    const std::shared_ptr<const Texture> next = add("too wide for what is left", {1000, 300});
    EXPECT_NE(next, page);
    EXPECT_NE(next, nullptr);
}

}  // namespace
}  // namespace engine
