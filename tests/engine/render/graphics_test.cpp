/*
 * Draws small scenes into an offscreen window and checks single pixels, and follows how textures
 * and materials are prepared, kept and let go of. A test spawns objects or adds a `Sketch`, calls
 * `Draw` for one frame and looks at the bitmap that it returns. Tests of warming up count the
 * calls until `Graphics` reports that it is done. The list of newly loaded materials is shared
 * beyond the fixture, so those tests empty it first to start from a known state.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "support/world_test.h"

namespace engine {
namespace {

MATCHER_P3(IsColor, r, g, b, "") {
    *result_listener << fmt::format("which is {}, {}, {}", arg.r, arg.g, arg.b);
    // The channels are compared as integers, so a difference below zero does not wrap. Three steps
    // either way allow for rounding in blends.
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

// Calls `draw` for each frame, so what a test captures by reference can change between frames.
// `draw` must be set before the first frame, as calling an empty `std::function` throws.
class Sketch : public Overlay {
public:
    const Camera* OverlayCamera() const override { return camera; }
    void DrawOverlay(OverlayList& list) override { draw(list); }

    const Camera* camera = nullptr;
    std::function<void(OverlayList&)> draw;
};

/// Draws offscreen: 100 pixels square, ten to a unit, beside a margin.
class GraphicsTest : public support::WorldTest {
protected:
    // Pixels count from the top left of the viewport, without the margin. With the camera at the
    // middle, a point (x, y) of the world lands on pixel (50 + 10x, 50 - 10y): (-3, 3) on (20,
    // 20).
    Bitmap Draw() {
        graphics.DrawFrame(window.PixelSize(), {{20, 0}, {100, 100}});
        return graphics.ReadFrame();
    }

    Sketch& AddSketch(std::function<void(OverlayList&)> draw) {
        Sketch& sketch = GameObject::Create("Sketch").AddComponent<Sketch>();
        sketch.draw = std::move(draw);
        return sketch;
    }

    // Declared before `graphics`, so the window is built before it and destroyed after it.
    Window window{Window::Kind::Offscreen, Vec2Int(140, 100)};
    Graphics graphics;
    Camera& camera = *Spawn("{position: [0, 0, -10], Camera: {orthographic: true, clearColor: '#004'}}")
                          .GetComponent<Camera>();
};

TEST_F(GraphicsTest, DrawsDepthBlendsLightAndFogWithEveryAntiAliasing) {
    Spawn(R"(
        Environment: {sunDirection: [0, 0, -1], sunColor: "#400", ambientAbove: "#040", ambientBelow: "#040",
                      fogColor: "#00f", fogStart: 20, fogEnd: 40}
        children:
          Front: {position: [-3, 3, 0], MeshRenderer: {mesh: {shape: Quad, size: 2, color: "#f00", glow: 1}}}
          Back: {position: [-3, 3, 1], MeshRenderer: {mesh: {shape: Quad, size: 3}}}
          Glass: {position: [0, 3, 0], MeshRenderer: {mesh: {shape: Quad, size: 2}, tint: "#ff000080", material: {lit: false}}}
          Glow: {position: [3, 3, 0], MeshRenderer: {mesh: {shape: Quad, size: 2}, material: {lit: false, blend: Additive, color: "#f00"}}}
          Lit: {position: [-3, 0, 0], scale: [-1, 1, 1], MeshRenderer: {mesh: {shape: Quad, size: 2}}}
          Foggy: {position: [0, 0, 20], MeshRenderer: {mesh: {shape: Quad, size: 2, color: "#f00", glow: 1}}}
          Away: {position: [3, 0, 0], rotation: [0, 180, 0], MeshRenderer: {mesh: {shape: Quad, size: 2}}})");
    for (const auto kind : {AntiAliasing::None, AntiAliasing::EdgeFilter, AntiAliasing::Multisample}) {
        graphics.SetAntiAliasing(kind);
        Graphics::DropCachedState();
        const Bitmap frame = Draw();
        // Back is larger, white and listed later, but lies one unit behind Front.
        EXPECT_THAT(frame.At(20, 20), IsColor(255, 0, 0));
        // The tint's alpha of 128/255 gives 128 red and leaves about half of the clear colour's 68
        // blue.
        EXPECT_THAT(frame.At(50, 20), IsColor(128, 0, 34));
        EXPECT_THAT(frame.At(80, 20), IsColor(255, 0, 68));
        // White lit by 68 red from the sun and 68 green from the ambient light. The scale of -1
        // mirrors the quad, which must not turn its face or its light away.
        EXPECT_THAT(frame.At(20, 50), IsColor(68, 68, 0));
        // From the camera at -10 to 20 is 30 units, halfway between the fog's start and end, so
        // red and fog mix evenly.
        EXPECT_THAT(frame.At(50, 50), IsColor(128, 0, 128));
        // This quad shows its back, which is not drawn, so the clear colour remains.
        EXPECT_THAT(frame.At(80, 50), IsColor(0, 0, 68));
    }
}

TEST_F(GraphicsTest, AntiAliasingSoftensASlantedEdge) {
    Spawn("{rotation: [0, 0, 20], MeshRenderer: {mesh: {shape: Quad, size: 6, glow: 1}}}");
    const auto softPixels = [&](AntiAliasing kind) {
        graphics.SetAntiAliasing(kind);
        return std::ranges::count_if(Draw().pixels,
                                     [](Pixel pixel) { return pixel.r > 20 && pixel.r < 235; });
    };
    EXPECT_EQ(softPixels(AntiAliasing::None), 0);
    EXPECT_GT(softPixels(AntiAliasing::EdgeFilter), 100);
    EXPECT_GT(softPixels(AntiAliasing::Multisample), 100);
}

TEST_F(GraphicsTest, TheEdgeFilterLeavesEdgesAlongTheAxesWhereTheyAre) {
    // Bands from top to bottom, on whole pixels, one of them against the side of the picture. Only corners
    // would give the filter something to soften.
    Spawn(R"(
        children:
          Middle: {MeshRenderer: {mesh: {shape: Quad, size: [4, 12], color: "#f80", glow: 1}}}
          Side: {position: [-4.5, 0, 0], MeshRenderer: {mesh: {shape: Quad, size: [1, 12], glow: 1}}})");
    graphics.SetAntiAliasing(AntiAliasing::None);
    const Bitmap plain = Draw();
    graphics.SetAntiAliasing(AntiAliasing::EdgeFilter);
    const Bitmap filtered = Draw();
    // Both bands are 120 pixels tall in a picture of 100, which keeps their corners out of sight.
    // `ASSERT` ends the test at the first pixel that differs.
    for (int y = 0; y < plain.size.y; ++y) {
        for (int x = 0; x < plain.size.x; ++x) {
            ASSERT_THAT(filtered.At(x, y), IsColor(plain.At(x, y).r, plain.At(x, y).g, plain.At(x, y).b))
                << "at " << x << ", " << y;
        }
    }
}

TEST_F(GraphicsTest, AStretchedMeshKeepsItsRoundEndsBeforeTheSky) {
    Spawn(R"(
        Environment: {sky: [[0, "#0f0"], [0, "#00f"]]}
        SkinnedMeshRenderer: {mesh: {shape: Quad, size: 4, radius: 2, glow: 1}, start: A, end: B, axis: X}
        children: {A: {position: [2, 0, 0]}, B: {position: [-2, 0, 0]}})");
    // A disc of radius 2 pulled apart between x = -2 and x = 2 reaches to 4 on either side. Pixel
    // (87, 33) is the point (3.7, 1.7), about 2.4 from the right-hand centre, so the sky shows
    // past the round end. The two sky colours share one height, which makes a hard edge with blue
    // above and green below.
    const Bitmap frame = Draw();
    EXPECT_THAT(frame.At(30, 33), IsColor(255, 255, 255));
    EXPECT_THAT(frame.At(87, 50), IsColor(255, 255, 255));
    EXPECT_THAT(frame.At(87, 33), IsColor(0, 0, 255));
    EXPECT_THAT(frame.At(87, 67), IsColor(0, 255, 0));
}

TEST_F(GraphicsTest, TexturesStandUprightAndFollowChangesAndReplacement) {
    Material& material = *Spawn("MeshRenderer: {mesh: {shape: Quad, size: 10}, material: {lit: false}}")
                              .GetComponent<Renderer>()
                              ->SharedMaterial();
    for (const uint8_t green : {50, 200}) {
        // Letting go of the old texture first means that the new one can get its address. A copy
        // remembered by address would then show the green of the round before.
        material.SetTexture("_MainTex", nullptr);
        material.SetTexture("_MainTex", std::make_shared<Texture>(Bitmap({2, 2}, {0, green, 0, 255})));
        EXPECT_THAT(Draw().At(10, 90), IsColor(0, green, 0));
        // Rows of a bitmap count from the top, so (0, 1) is the lower left quarter. Pixel (10, 90)
        // lies there, further out than the texel's centre at (25, 75) and clear of the blend with
        // its neighbours.
        material.texture->Write({0, 1}, Bitmap({1, 1}, {255, 0, 0, 255}));
        EXPECT_THAT(Draw().At(10, 90), IsColor(255, 0, 0));
    }
    EXPECT_THROW(material.SetFloat("_MainTex", 1), std::invalid_argument);
}

TEST_F(GraphicsTest, AMaterialGivenAnotherTextureIsPreparedAgain) {
    Material material;
    const auto texture = std::make_shared<Texture>(Bitmap({3, 3}));
    // Empties the list, so that later checks see what the calls below add.
    Material::TakeNewlyLoaded();
    const auto isWaiting = [&] {
        // Taking the list also empties it, so each call answers for the time since the last one.
        // Being listed twice would fail as well.
        return std::ranges::count(Material::TakeNewlyLoaded(), &material, &Ref<const Material>::Get) == 1;
    };
    material.SetTexture("_MainTex", texture);
    EXPECT_TRUE(isWaiting());
    material.SetTexture("_MainTex", texture);
    EXPECT_FALSE(isWaiting());
    material.SetColor("_Color", WHITE);
    EXPECT_FALSE(isWaiting());
}

/// How many more frames `WarmUp` keeps going for.
int FramesOfWarmingUp(Graphics& graphics) {
    int frames = 0;
    // The first call is not counted: if the third call finishes the work, the result is 2, and if
    // the first one does, 0. The limit of 100 keeps warming up that never ends from hanging the
    // test.
    for (graphics.WarmUp(); Graphics::IsWarmingUp() && frames < 100; graphics.WarmUp()) ++frames;
    return frames;
}

TEST_F(GraphicsTest, WarmingUpLastsUntilWhatItPreparesForHasBeenDrawn) {
    Material::TakeNewlyLoaded();
    EXPECT_GT(FramesOfWarmingUp(graphics), 0);
    EXPECT_FALSE(Graphics::IsWarmingUp());

    // The frame that loads a material leaves it for the next.
    Spawn("MeshRenderer: {mesh: {shape: Quad}, material: {lit: false, blend: Additive}}");
    // The first call finds the new material but leaves it waiting; the second prepares it and is
    // done.
    graphics.WarmUp();
    EXPECT_TRUE(Graphics::IsWarmingUp());
    graphics.WarmUp();
    EXPECT_FALSE(Graphics::IsWarmingUp());
}

TEST_F(GraphicsTest, AnExpectedSceneIsPreparedForOnce) {
    Material::TakeNewlyLoaded();
    EXPECT_GT(FramesOfWarmingUp(graphics), 1);
    EXPECT_EQ(FramesOfWarmingUp(graphics), 0);

    Graphics::ExpectScene();
    EXPECT_GT(FramesOfWarmingUp(graphics), 1);
    // Expecting a scene again, once it has been prepared for, must add no work.
    Graphics::ExpectScene();
    EXPECT_EQ(FramesOfWarmingUp(graphics), 0);
}

TEST_F(GraphicsTest, TheFirstScenePreparesForOthersWhenNoneWasExpected) {
    Material::TakeNewlyLoaded();
    FramesOfWarmingUp(graphics);
    Spawn("MeshRenderer: {mesh: {shape: Quad, size: 2}}");
    // Drops the scene's own material from the list, so that the warming up counted below must come
    // from having drawn a scene.
    Material::TakeNewlyLoaded();
    Draw();
    EXPECT_GT(FramesOfWarmingUp(graphics), 1);
}

TEST_F(GraphicsTest, AWhitePictureTakesColourWhenPaintedOn) {
    Material& material = *Spawn("MeshRenderer: {mesh: {shape: Quad, size: 10}, material: {lit: false}}")
                              .GetComponent<Renderer>()
                              ->SharedMaterial();
    material.SetTexture("_MainTex", std::make_shared<Texture>(Bitmap({2, 2}, {255, 255, 255, 255})));
    // Makes sure that the test starts from a texture known to be white, since the change away from
    // that is what it is about.
    ASSERT_TRUE(material.texture->IsWhite());
    EXPECT_THAT(Draw().At(10, 90), IsColor(255, 255, 255));
    material.texture->Write({0, 1}, Bitmap({1, 1}, {255, 0, 0, 255}));
    EXPECT_FALSE(material.texture->IsWhite());
    EXPECT_THAT(Draw().At(10, 90), IsColor(255, 0, 0));
}

TEST_F(GraphicsTest, APictureLetGoOfComesBackWhenDrawnAgain) {
    GameObject& quad = Spawn("MeshRenderer: {mesh: {shape: Quad, size: 10}, material: {lit: false}}");
    Material& material = *quad.GetComponent<Renderer>()->SharedMaterial();
    // Decoded from PNG bytes, unlike the bitmaps of the tests above, so there is a file to read
    // the picture from again.
    material.SetTexture("_MainTex", Texture::Decode(Bitmap({2, 2}, {0, 200, 0, 255}).ToPng()));
    EXPECT_THAT(Draw().At(10, 90), IsColor(0, 200, 0));

    // Still drawn in the frame after, it keeps its copy; unseen for a frame, it is read from its file again.
    material.texture->LetGoOfDeviceCopy();
    EXPECT_THAT(Draw().At(10, 90), IsColor(0, 200, 0));
    // Being drawn has called off the letting go.
    EXPECT_TRUE(material.texture->IsDeviceCopyWanted());
    for (const bool prefetches : {false, true}) {
        material.texture->LetGoOfDeviceCopy();
        quad.SetActive(false);
        Draw();
        Draw();
        quad.SetActive(true);
        // Without this, the draw itself has to bring the picture back; both ways must show it in
        // the first frame.
        if (prefetches) material.texture->Prefetch();
        EXPECT_THAT(Draw().At(10, 90), IsColor(0, 200, 0)) << prefetches;
    }
}

TEST_F(GraphicsTest, APictureLetGoOfKeepsItsCopyThroughWarmingUpBeforeTheFrameThatDrawsIt) {
    const std::shared_ptr<Texture> picture = Texture::Decode(Bitmap({2, 2}, {0, 200, 0, 255}).ToPng());
    // The list gets a bare pointer, so `picture` must outlive the frames. Overlay rectangles count
    // up from the bottom left, which puts this one around pixel (5, 95).
    AddSketch([&](OverlayList& list) { list.AddRect({.texture = picture.get()}, {0, 0, 10, 10}, WHITE); });
    FramesOfWarmingUp(graphics);
    Draw();
    // The sketch draws last, so its picture's copy is bound after a frame; a mark tells that copy from a new
    // one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    const auto markOfCopy = [] {
        // Reads whichever texture is bound, so it must directly follow a frame. OpenGL gives a new
        // texture 1000 here, and -1 would mean that the query failed.
        GLint level = -1;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &level);
        return level;
    };

    // A screen that closes lets go of it while another still shows it, and the frame after has warming up
    // with something to prepare before it.
    picture->LetGoOfDeviceCopy();
    Graphics::ExpectScene();
    graphics.WarmUp();
    ASSERT_TRUE(Graphics::IsWarmingUp());
    EXPECT_THAT(Draw().At(5, 95), IsColor(0, 200, 0));
    EXPECT_EQ(markOfCopy(), 0) << "the copy was dropped and made again from the file";
}

TEST_F(GraphicsTest, APictureDrawnSmallKeepsOnlyTheLevelsThatItShows) {
    // Pixels of black and white by turns, which are grey from the second level on.
    Bitmap checks({64, 64});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            checks.At(x, y) = (x + y) % 2 ? Pixel{255, 255, 255, 255} : Pixel{0, 0, 0, 255};
    }
    // Adds up four bytes a pixel from the given side down to 1: from 16, 4 * (256 + 64 + 16 + 4 +
    // 1) = 1364, and from 64, 21844.
    const auto bytesFrom = [](int side) {
        size_t bytes = 0;
        for (; side >= 1; side /= 2) bytes += size_t(side) * side * 4;
        return bytes;
    };
    // Decoded whole, from the level that it is drawn with, or from a smaller one, which it is decoded whole
    // again for.
    for (const int expected : {0, 2, 3}) {
        const std::shared_ptr<Texture> picture = Texture::Decode(checks.ToPng());
        // Level 2 of a picture 64 wide is 16 wide, just what the sketch draws at first; level 3,
        // at 8, is too small for it.
        picture->Prefetch(expected);
        float side = 16;
        Sketch& sketch = AddSketch([&](OverlayList& list) {
            list.AddRect({.texture = picture.get()}, {0, 0, side, side}, WHITE);
        });

        EXPECT_THAT(Draw().At(8, 92), IsColor(128, 128, 128)) << expected;
        EXPECT_EQ(graphics.Stats().textureBytes, bytesFrom(16)) << expected;

        side = 64;
        const Bitmap large = Draw();
        // At 64 pixels each texel covers one pixel, so neighbours are black and white; a smaller
        // level stretched to this size would be grey.
        EXPECT_GT(std::abs(large.At(30, 60).r - large.At(31, 60).r), 200) << expected;
        EXPECT_EQ(graphics.Stats().textureBytes, bytesFrom(64)) << expected;
        side = 16;
        EXPECT_THAT(Draw().At(8, 92), IsColor(128, 128, 128)) << expected;
        EXPECT_EQ(graphics.Stats().textureBytes, bytesFrom(64)) << "once drawn larger, it keeps every level";
        // The sketch refers to this round's `side` and `picture`, so it has to go before they do.
        Destroy(&sketch.Owner());
        Draw();
    }
}

TEST_F(GraphicsTest, OverlaysClipAndShowModelsInTheirTurn) {
    // Far outside the camera's view, so the model can reach the picture through the overlay alone.
    // In the list it covers x from 25 to 75 and the upper half.
    const GameObject& model = Spawn(R"(
        {layer: 5, position: [300, 200, 0], scale: 50, children: {
          Top: {position: [0, 0.5, 0], MeshRenderer: {mesh: {shape: Quad, color: "#0f0", glow: 1}}}}})");
    AddSketch([&](OverlayList& list) {
        list.AddRect({.clip = Rect{0, 0, 50, 100}}, {0, 0, 100, 100}, {1, 0, 0});
        list.AddModel({.root = &model, .rect = {0, 0, 100, 100}});
        list.AddRect({.isAdditive = true}, {0, 70, 100, 30}, {0, 0, 1});
    });
    const Bitmap frame = Draw();
    EXPECT_THAT(frame.At(45, 70), IsColor(255, 0, 0));
    EXPECT_THAT(frame.At(55, 70), IsColor(0, 0, 68));
    EXPECT_THAT(frame.At(45, 40), IsColor(0, 255, 0));
    // Green over red, then blue added: the model was drawn after the first rectangle and before
    // the second.
    EXPECT_THAT(frame.At(45, 20), IsColor(0, 255, 255));
}

TEST_F(GraphicsTest, AScreenThatFillsTheViewportLeavesTheWorldUndrawn) {
    Spawn("MeshRenderer: {mesh: {shape: Quad, size: 10, color: '#f00', glow: 1}, material: {lit: false}}");
    Color cover{0, 1, 0};
    AddSketch([&](OverlayList& list) { list.AddRect({.fillsItsBox = true}, {0, 0, 100, 100}, cover); });
    EXPECT_THAT(Draw().At(50, 50), IsColor(0, 255, 0));
    // An opaque rectangle over the whole viewport hides the world, so the one call left is its
    // own.
    EXPECT_EQ(graphics.Stats().drawCalls, 1);

    // Half transparent, the same rectangle lets the world through, which must be drawn again
    // although `fillsItsBox` is still set.
    cover.a = 0.5f;
    EXPECT_THAT(Draw().At(50, 50), IsColor(128, 128, 0));
    EXPECT_EQ(graphics.Stats().drawCalls, 3) << "the world, its way into the window and the screen";
}

TEST_F(GraphicsTest, AnOverlayCameraDrawsOnlyFromAStack) {
    Camera& ui = *Spawn("Camera: {renderType: Overlay, cullingMask: 0}").GetComponent<Camera>();
    // The sketch belongs to `ui`, whose culling mask of 0 leaves out the world's objects. Until
    // `ui` joins the stack of `camera`, the sketch must not show.
    AddSketch([](OverlayList& list) { list.AddRect({}, {0, 0, 50, 100}, WHITE); }).camera = &ui;
    EXPECT_THAT(Draw().At(10, 10), IsColor(0, 0, 68));

    camera.Stack().emplace_back(ui);
    EXPECT_THAT(Draw().At(10, 10), IsColor(255, 255, 255));
    EXPECT_THAT(Draw().At(90, 10), IsColor(0, 0, 68));
}

}  // namespace
}  // namespace engine
