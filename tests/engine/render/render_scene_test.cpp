/*
 * Checks what is decided on the processor before anything is drawn: which renderers enter a draw
 * list and in what order, and how overlay rectangles and textures are prepared for upload. The
 * scene tests spawn objects before a camera at the origin, call Look to fill the one DrawList that
 * they share, and read depths or batches from it. The overlay and texture tests need no world;
 * they fill an OverlayList or a Texture directly and inspect the indices, or the pixels handed to
 * an upload callback.
 */
#include <ranges>

#include "engine/core/random.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_manager.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// The same tolerance serves vectors of any length that glm::distance takes.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

/// Everything that happens before the graphics device has a part.
class RenderSceneTest : public support::WorldTest {
protected:
    RenderSceneTest() {
        assets->Add("Box", "{type: Mesh, shape: Box}");
        assets->Add("Glass", "{type: Material, blend: Alpha}");
        assets->Add("Under", "{type: Material, blend: Alpha, order: -1}");
    }

    // Collects the scene afresh for a portrait view of 540 by 960, debug lines included. The
    // result is the member list itself, so the next call overwrites what an earlier one returned.
    const DrawList& Look() {
        list.Begin(View(camera, {540, 960}));
        list.AddScene(camera.CullingMask());
        DebugDraw::Submit(list);
        list.End();
        return list;
    }

    // Reads the world z of each instance, the last number of the third matrix row, in the order of
    // drawing. Tests place their objects at different depths to tell them apart by it.
    std::vector<float> DrawnZ() {
        std::vector<float> depths;
        for (const MeshInstance& instance : Look().Instances()) depths.push_back(instance.toWorldRows[2].w);
        return depths;
    }

    ParticleSystem& Particles(const std::string& fields) {
        return *Spawn("ParticleSystem: {" + fields + "}").GetComponent<ParticleSystem>();
    }

    // Spawned before the body of the constructor runs. It stands at the origin and looks along +z.
    Camera& camera = *Spawn("Camera: {far: 100}").GetComponent<Camera>();
    DrawList list;
};

TEST_F(RenderSceneTest, DrawsOnlyWhatCanShowAndInOneBatch) {
    // Far comes first here but must be drawn last, as opaque things go from near to far. Peeping
    // has its centre to the side, but its near edge at x = 3.1 still shows. Beyond begins at
    // 101.5, past the far plane at 100. The last three are left out for their layer, their scale
    // of 0 and their tint without opacity.
    GameObject& root = Spawn(R"(
        children:
          Far: {position: [0, 0, 20], MeshRenderer: {mesh: $Box}}
          Near: {position: [0, 0, 5], MeshRenderer: {mesh: $Box}}
          Peeping: {position: [3.6, 0, 10], MeshRenderer: {mesh: $Box}}
          Beside: {position: [5, 0, 11], MeshRenderer: {mesh: $Box}}
          Behind: {position: [0, 0, -5], MeshRenderer: {mesh: $Box}}
          Beyond: {position: [0, 0, 102], MeshRenderer: {mesh: $Box}}
          Ui: {position: [0, 0, 6], layer: 5, MeshRenderer: {mesh: $Box}}
          Shrunk: {position: [0, 0, 7], scale: 0, MeshRenderer: {mesh: $Box}}
          Faded: {position: [0, 0, 8], MeshRenderer: {mesh: $Box, tint: "#fff0"}})");
    EXPECT_THAT(DrawnZ(), ElementsAre(5, 10, 20));
    EXPECT_EQ(list.OpaqueBatches().size(), 1u);

    root.Find("Far")->SetActive(false);
    Destroy(root.Find("Peeping"));
    // Destruction waits for the end of a step, whereas switching off works at once.
    Step();
    EXPECT_THAT(DrawnZ(), ElementsAre(5));
}

TEST_F(RenderSceneTest, BlendsByOrderAndThenFromFarToNear) {
    // C is the nearest but has the lowest order, so it goes first. D has no material of its own
    // and blends because its tint is half clear.
    Spawn(R"(
        children:
          A: {position: [0, 0, 5], MeshRenderer: {mesh: $Box, material: $Glass}}
          B: {position: [0, 0, 9], MeshRenderer: {mesh: $Box, material: $Glass}}
          C: {position: [0, 0, 3], MeshRenderer: {mesh: $Box, material: $Under}}
          D: {position: [0, 0, 7], MeshRenderer: {mesh: $Box, tint: "#fff8"}})");
    EXPECT_THAT(DrawnZ(), ElementsAre(3, 9, 7, 5));
    // A and B share a material, but D lies between them in depth. Joining the two would break the
    // order, so they stay apart.
    EXPECT_EQ(list.BlendedBatches().size(), 4u);
}

TEST_F(RenderSceneTest, StretchesBetweenMarkersOfAnySpaceInEitherOrder) {
    // Bones is turned by -90 degrees about x, so a local y of -30 becomes a z of +30 in the space
    // of the holder.
    GameObject& hold = Spawn(R"(
        position: [0, 0, -20]
        SkinnedMeshRenderer: {mesh: $Box, start: Start, end: End}
        children:
          Bones: {rotation: [-90, 0, 0], children: {Start: {}, End: {}}})");
    const Renderer& renderer = *hold.GetComponent<Renderer>();
    EXPECT_THAT(renderer.GetBounds().Size(), IsNear(Vec3(1)));
    // Both markers still lie at z = -20, behind the camera.
    EXPECT_TRUE(Look().IsEmpty());

    hold.Find("Bones/End")->SetLocalPositionY(-30);
    // The end marker is now at -20 + 30 = 10, and half a box goes beyond it. The bounds must
    // follow the marker at once, without a step.
    EXPECT_THAT(renderer.GetBounds().Max(), IsNear(Vec3(0.5f, 0.5f, 10.5f)));
    EXPECT_FALSE(Look().IsEmpty());

    hold.Find("Bones/End")->SetLocalPositionY(4);
    // Now the end lies behind the start, at -24. The box covers -24.5 to -19.5, with a positive
    // size although the order has turned round.
    EXPECT_THAT(renderer.GetBounds().Min(), IsNear(Vec3(-0.5f, -0.5f, -24.5f)));
    EXPECT_THAT(renderer.GetBounds().Size(), IsNear(Vec3(1, 1, 5)));
}

TEST_F(RenderSceneTest, ATallerScreenSeesAsMuchToTheSides) {
    const Vec3 point(2, 2, 10);
    const Vec2 usual = *camera.WorldToViewportPoint(point, 9.0f / 16);
    const Vec2 tall = *camera.WorldToViewportPoint(point, 9.0f / 21);
    // Narrower than 9 to 16, the width seen stays the same and the view grows in height, which
    // moves the point nearer to the middle.
    EXPECT_NEAR(tall.x, usual.x, 1e-5f);
    EXPECT_LT(tall.y, usual.y);
    // On a wider screen it is the height that stays.
    EXPECT_NEAR(camera.WorldToViewportPoint(point, 0.75f)->y, usual.y, 1e-5f);
    // A point behind the camera has no place in the viewport, so the result is empty.
    EXPECT_FALSE(camera.WorldToViewportPoint(-point, 1));
}

TEST_F(RenderSceneTest, TheActiveScenesLastEnabledEnvironmentCounts) {
    const auto themes = std::static_pointer_cast<Prefab>(assets->Add("Themes", R"(
        children:
          Day: {Environment: {fogEnd: 1}}
          Night: {active: false, Environment: {fogEnd: 2}})"));
    Scene& scene = SceneManager::Get().LoadScene(themes, LoadSceneMode::Additive);
    SceneManager::Get().SetActiveScene(*camera.Owner().GetScene());
    // The camera's scene has no environment, so the defaults count, although another scene with
    // one is loaded.
    EXPECT_EQ(Environment::Current().fogEnd, Atmosphere().fogEnd);

    SceneManager::Get().SetActiveScene(scene);
    EXPECT_EQ(Environment::Current().fogEnd, 1);
    scene.Root().Find("Night")->SetActive(true);
    // Day is still enabled; the one enabled last wins, and switching it off gives the place back
    // to Day.
    EXPECT_EQ(Environment::Current().fogEnd, 2);
    scene.Root().Find("Night")->SetActive(false);
    EXPECT_EQ(Environment::Current().fogEnd, 1);
}

TEST_F(RenderSceneTest, SceneryKeepsAheadOfTheCameraBothWays) {
    GameObject& loop =
        Spawn("{SceneryLoop: {period: 10, copies: 3, behind: 5}, children: {Post: {position: [0, 0, 2]}}}");
    // Moves the loop along with the camera, so the posts must hold their places in the world
    // against their own parent. Depths come in the order of the children, not sorted, which shows
    // which copy has moved.
    const auto postsAt = [&](float cameraZ) {
        camera.Owner().SetPositionZ(cameraZ);
        loop.SetPositionZ(cameraZ);
        Step();
        std::vector<float> posts;
        for (const auto& post : loop.Children()) posts.push_back(post->Position().z);
        return posts;
    };
    EXPECT_THAT(postsAt(0), ElementsAre(2, 12, 22));
    // The first post, at 2, lies more than 5 behind the camera at 8 and goes on by three periods
    // of 10, to 32. The others stay.
    EXPECT_THAT(postsAt(8), ElementsAre(32, 12, 22));
    // A long jump must work in one step: the copies go on by different numbers of whole turns of
    // 30, and each keeps its place in the cycle.
    EXPECT_THAT(postsAt(1000), ElementsAre(1022, 1002, 1012));
    EXPECT_THAT(postsAt(0), ElementsAre(2, 12, 22));
}

TEST_F(RenderSceneTest, SceneryRisesOverTheFarEndOfItsLoop) {
    GameObject& loop =
        Spawn("{SceneryLoop: {period: 10, copies: 3, behind: 5, rise: 8}, children: {Post: {}}}");
    camera.Owner().SetPositionZ(-1);
    Step();
    EXPECT_EQ(loop.Child(1).LocalScale(), Vec3(1));
    // The loop reaches from 5 behind the camera over three periods, from -6 to 24. This copy, at
    // 20, is 4 of the 8 units of the rise inside the far end and so has half its height. The copy
    // at 10 is 14 inside and is full-grown.
    EXPECT_EQ(loop.Child(2).LocalScale(), Vec3(1, 0.5f, 1));
}

TEST_F(RenderSceneTest, AShadowStaysOnTheGroundShrinksAndGoesWithAFall) {
    GameObject& ball = Spawn("{position: [1, 0, 9], BlobShadow: {groundY: -2, size: 2, height: 4}}");
    const Bounds shadow = ball.GetComponent<BlobShadow>()->GetBounds();
    EXPECT_NEAR(shadow.center.y, -2, 0.02f);
    // The ball is 2 above the ground, half the height at which the shadow ends, and the shadow has
    // lost a quarter of its size of 2.
    EXPECT_THAT(shadow.Size(), IsNear(Vec3(1.5f, 0, 1.5f)));
    EXPECT_FALSE(Look().IsEmpty());
    // Below the ground at -2 there is nothing left to cast a shadow on.
    ball.SetPositionY(-3);
    EXPECT_TRUE(Look().IsEmpty());
}

TEST_F(RenderSceneTest, ADebugLineLastsUntilTheNextStep) {
    DebugDraw::Line({0, 0, 5}, {1, 0, 5});
    EXPECT_FALSE(Look().IsEmpty());
    Step();
    EXPECT_TRUE(Look().IsEmpty());
}

TEST_F(RenderSceneTest, ParticlesAreBornAndDieOnTime) {
    // Without a lifetime of its own a particle lives for one second. The looped bursts fall at
    // 0.25, 0.75 and 1.25 seconds, which makes 3 * 2 = 6. A rate of 10 with a life of 2 seconds
    // holds 20, and prewarm has them there from the start. Odd times such as 20.05 keep the count
    // away from the moment of a birth.
    const struct {
        const char* fields;
        double seconds;
        int count;
        bool isPlaying;
    } cases[] = {
        {"burst: 7", 0.5, 7, true},
        {"burst: 7", 1.1, 0, false},
        {"burst: 7, delay: 1", 0.5, 0, true},
        {"burst: 7, playOnAwake: false", 0.5, 0, false},
        {"burst: 70, maxParticles: 9", 0.5, 9, true},
        {"bursts: [{time: 0.25, count: 2}], duration: 0.5, loop: true, lifetime: 9", 1.5, 6, true},
        {"rate: 10, duration: 1.05, lifetime: 9", 3, 10, true},
        {"rate: 10, loop: true", 20.05, 10, true},
        {"rate: 10, loop: true, prewarm: true, lifetime: 2", 0.05, 20, true},
    };
    for (const auto& entry : cases) {
        const ParticleSystem& system = Particles(entry.fields);
        Run(entry.seconds);
        EXPECT_EQ(system.ParticleCount(), entry.count) << entry.fields;
        EXPECT_EQ(system.IsPlaying(), entry.isPlaying) << entry.fields;
    }
}

TEST_F(RenderSceneTest, ParticlesFlyByGravityAndDragInTheirSpace) {
    const std::string one = "burst: 1, lifetime: 9, velocity: [2, 0, 0], ";
    const ParticleSystem& thrown = Particles(one + "gravity: 10");
    const ParticleSystem& braked = Particles(one + "drag: 1");
    const ParticleSystem& left = Particles(one + "space: World");
    // Sixty steps are one second. The owners move only afterwards, so a change in z shows whose
    // particles follow them.
    Step(60);
    thrown.Owner().SetPositionZ(3);
    left.Owner().SetPositionZ(3);
    // One second of flight gives x = 2 * 1 and y = -10 / 2, and the particle has followed its
    // owner to z = 3.
    EXPECT_THAT(thrown.GetBounds().center, IsNear(Vec3(2, -5, 3)));
    // Drag makes the speed decay as exp(-t), so the way covered is its integral, about 1.26
    // instead of 2.
    EXPECT_THAT(braked.GetBounds().center, IsNear(Vec3(2 * (1 - std::exp(-1.0f)), 0, 0)));
    EXPECT_THAT(left.GetBounds().center, IsNear(Vec3(2, 0, 0)));
}

TEST_F(RenderSceneTest, PlayAndStopReachChildrenAndAPooledEffectStartsAfresh) {
    // A copy of the shared generator, to be compared at the end: effects must not use up numbers
    // from the stream that others draw on.
    Random untouched = Random::Shared();
    // Group has no particle system of its own, so playing and stopping must pass through it to
    // reach Sparks.
    GameObject& effect = Spawn(R"(
        ParticleSystem: {playOnAwake: false}
        children: {Group: {children: {Sparks: {ParticleSystem: {burst: 5, loop: true, playOnAwake: false}}}}})");
    auto& root = *effect.GetComponent<ParticleSystem>();
    const auto& sparks = *effect.Find("Group/Sparks")->GetComponent<ParticleSystem>();
    for (int use = 0; use < 2; ++use) {
        effect.SetActive(true);
        root.Play();
        Step(2);
        root.Stop();
        EXPECT_FALSE(sparks.IsEmitting());
        // Stopping ends the births but leaves the living. On the second use 10 would mean that the
        // first burst was still there.
        EXPECT_EQ(sparks.ParticleCount(), 5);
        effect.SetActive(false);
        EXPECT_FALSE(sparks.IsPlaying());
    }
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST(OverlayListTest, BatchesByTextureAndByClipsThatCut) {
    const Texture a, b;
    const Rect clip{0, 0, 50, 50};
    OverlayList list;
    list.Reset({100, 100});
    // The next three add nothing: one is clear, one lies outside the viewport and one outside its
    // clip. The last lies wholly within its clip, which cuts nothing, so it joins the first: one
    // batch of 2 * 6 indices.
    list.AddRect({&a}, {0, 0, 10, 10}, WHITE);
    list.AddRect({&b}, {0, 0, 10, 10}, CLEAR);
    list.AddRect({&b}, {200, 0, 10, 10}, WHITE);
    list.AddRect({&b, clip}, {60, 0, 10, 10}, WHITE);
    list.AddRect({&a, clip, true}, {10, 10, 10, 10}, WHITE);
    EXPECT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Indices().size(), 12u);

    // Reaches from 45 to 55 and is cut at 50, so it needs a batch with that clip, and the one
    // after it needs a batch without.
    list.AddRect({&a, clip}, {45, 0, 10, 10}, WHITE);
    list.AddRect({&a}, {60, 0, 10, 10}, WHITE);
    EXPECT_EQ(list.Batches().size(), 3u);
}

TEST(OverlayListTest, AnOpaqueFillOfTheViewportDropsWhatCameBefore) {
    const Texture solid, seenThrough(Bitmap({1, 1}, {255, 255, 255, 128}));
    const Rect whole{0, 0, 100, 100}, beyond{-10, -10, 120, 120};
    // The first two cover everything. Each of the others misses a single condition: the promise to
    // fill its box, full opacity, the whole height, a clip that cuts nothing, plain blending or an
    // opaque texture.
    const std::tuple<OverlayStyle, Rect, Color, bool> cases[] = {
        {{.fillsItsBox = true}, whole, WHITE, true},
        {{.texture = &solid, .clip = beyond, .fillsItsBox = true}, beyond, WHITE, true},
        {{}, whole, WHITE, false},
        {{.fillsItsBox = true}, whole, WHITE.WithAlpha(0.99f), false},
        {{.fillsItsBox = true}, {0, 0, 100, 99}, WHITE, false},
        {{.clip = Rect{0, 0, 50, 100}, .fillsItsBox = true}, whole, WHITE, false},
        {{.isAdditive = true, .fillsItsBox = true}, whole, WHITE, false},
        {{.texture = &seenThrough, .fillsItsBox = true}, whole, WHITE, false},
    };
    for (const auto& [style, rect, color, covers] : cases) {
        OverlayList list;
        list.Reset({100, 100});
        list.AddRect({}, {10, 10, 10, 10}, WHITE);
        list.AddRect(style, rect, color);
        list.AddRect({}, {10, 10, 10, 10}, BLACK);
        EXPECT_EQ(list.CoversTheViewport(), covers) << rect.width << " " << color.a;
        // A covering fill leaves itself and the rectangle after it, 2 * 6 indices; otherwise all
        // three remain.
        EXPECT_EQ(list.Indices().size(), covers ? 12u : 18u);
    }
}

TEST(OverlayListTest, GroupsWhatOverlapsNothingBetweenAndKeepsTheOrderOfWhatDoes) {
    const Texture text, icon;
    OverlayList list;
    list.Reset({100, 100});
    // Two cards side by side, each a plate, an icon and a caption on it; then a badge over the first icon.
    for (const float x : {0.0f, 50.0f}) {
        list.AddRect({}, {x, 0, 40, 40}, WHITE);
        list.AddRect({&icon}, {x + 5, 5, 10, 10}, WHITE);
        list.AddRect({&text}, {x + 5, 20, 30, 10}, WHITE);
    }
    list.AddRect({}, {10, 10, 10, 10}, BLACK);
    EXPECT_EQ(list.Batches().size(), 7u);
    // A copy, since the order before the grouping is needed for comparison afterwards.
    const std::vector<uint32_t> added(list.Indices().begin(), list.Indices().end());

    list.Group();
    // The badge cannot join the plates, which are drawn before the icon that it covers.
    const auto textures = list.Batches() | std::views::transform(&OverlayList::Batch::texture);
    EXPECT_THAT(std::vector(textures.begin(), textures.end()), ElementsAre(nullptr, &icon, &text, nullptr));
    EXPECT_EQ(list.Batches()[0].indexCount, 12u);
    EXPECT_EQ(list.Batches()[3].indexCount, 6u);
    // Each group holds its rectangles in the order of adding: six indices a rectangle.
    std::vector<uint32_t> expected;
    // Rectangles by their number in adding: 0 to 2 are the first card, 3 to 5 the second and 6 is
    // the badge. Plates, icons and captions pair up across the cards.
    for (const int rect : {0, 3, 1, 4, 2, 5, 6})
        expected.insert(expected.end(), added.begin() + rect * 6, added.begin() + rect * 6 + 6);
    EXPECT_THAT(list.Indices(), ElementsAreArray(expected));
}

TEST(TextureTest, SurvivesPngAndRefusesEveryTruncation) {
    Bitmap picture({3, 2}, {200, 100, 50, 255});
    picture.At(2, 1) = {255, 0, 0, 128};
    const std::string png = picture.ToPng();
    EXPECT_EQ(Bitmap::FromPng(png).pixels, picture.pixels);

    const auto texture = Texture::Decode(png);
    for (int upload = 0; upload < 2; ++upload) {
        Pixel last;
        texture->Upload(true, [&](Texture::Rows rows) {
            // Index 5 is the last pixel of the 3 by 2 picture, the one set above. Smaller levels
            // may come too and are passed over.
            if (rows.level == 0) last = static_cast<const Pixel*>(rows.data)[5];
        });
        // Colours arrive multiplied by their opacity: 255 * 128 / 255 = 128.
        EXPECT_EQ(last, (Pixel{128, 0, 0, 128}));
    }
    // Once the device has the pixels, a question about them reads the picture again.
    EXPECT_FALSE(texture->IsClear({0, 0}, {3, 2}));
    // Two pixels from x = 2 would end at 4, past the width of 3.
    EXPECT_THROW(texture->Write({2, 0}, Bitmap({2, 1})), std::out_of_range);
    // Eight bytes before the name IEND lie the checksum of the chunk before and the length of the
    // last one. Stopping there means that each prefix lacks at least one byte of data.
    for (size_t length = 0; length < png.find("IEND") - 8; ++length)
        EXPECT_THROW(Texture::Decode(png.substr(0, length)), DataError) << length;
}

TEST(TextureTest, ADecodedPictureBringsItsMipmapsWithItsFirstUpload) {
    Bitmap picture({5, 2}, {0, 0, 0, 255});
    picture.At(1, 0) = picture.At(1, 1) = {200, 100, 40, 255};
    picture.At(4, 0) = {255, 255, 255, 255};
    const auto texture = Texture::Decode(picture.ToPng());
    std::vector<std::pair<int, std::vector<Pixel>>> levels;
    texture->Upload(true, [&](Texture::Rows rows) {
        // The width halves with each level, rounding down, and stays at least 1: 5, 2, 1.
        const int width = std::max(texture->Width() >> rows.level, 1);
        const auto* pixels = static_cast<const Pixel*>(rows.data);
        levels.emplace_back(rows.level, std::vector(pixels, pixels + size_t(width) * rows.count));
    });
    // Two by two to one; an odd last column is left out, as a device leaves it.
    ASSERT_EQ(levels.size(), 3u);
    // Two black pixels and two of 200, 100, 40 average to 100, 50, 20. The white pixel in column 4
    // belongs to no pair and must leave no trace.
    EXPECT_EQ(levels[1], (std::pair(1, std::vector<Pixel>{{100, 50, 20, 255}, {0, 0, 0, 255}})));
    EXPECT_EQ(levels[2], (std::pair(2, std::vector<Pixel>{{50, 25, 10, 255}})));

    // Once they have gone, a later change leaves the device to make them.
    int uploads = 0;
    texture->Write({0, 0}, Bitmap({1, 1}));
    // Any smaller level would add 100, so a sum of 1 means a single call, for level 0.
    texture->Upload(true, [&](Texture::Rows rows) { uploads += rows.level == 0 ? 1 : 100; });
    EXPECT_EQ(uploads, 1);
}

TEST(TextureTest, DecodesOnAThreadAndShowsAWholeButDamagedPictureClear) {
    Bitmap picture({3, 2}, {200, 100, 50, 255});
    std::string png = picture.ToPng();
    // The data begins 4 bytes after the start of the name, and 2 more skip the header of the
    // compressed stream. The chunks stay whole, so the size can be read and only the decoding
    // fails.
    png[png.find("IDAT") + 6] ^= 0x55;

    support::LogCapture log;
    const auto texture = Texture::Decode(png);
    EXPECT_EQ(texture->Size(), Vec2Int(3, 2));
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()) << "a picture that is not asked for is not decoded";
    // The first question about pixels; it brings the failure to light, as one logged error instead
    // of an exception.
    EXPECT_FALSE(texture->IsOpaque());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot decode a picture")));
    EXPECT_TRUE(texture->IsClear({0, 0}, {3, 2}));
}

TEST(TextureTest, ACoverageTextureKeepsOpacitiesAloneAndShowsWhite) {
    const auto texture = Texture::Coverage({4, 3});
    const std::vector<uint8_t> glyph = {0, 255, 128, 0};
    texture->WriteCoverage({1, 1}, {2, 2}, glyph);
    // The glyph starts in row 1, so row 0 is still clear.
    EXPECT_TRUE(texture->IsClear({0, 0}, {4, 1}));
    EXPECT_FALSE(texture->IsClear({0, 0}, {4, 3}));

    std::vector<uint8_t> uploaded;
    texture->Upload(false, [&](Texture::Rows rows) {
        // Only the rows written to are handed over, at their full width of 4, one byte a pixel.
        EXPECT_EQ(rows.first, 1);
        const auto* bytes = static_cast<const uint8_t*>(rows.data);
        uploaded.assign(bytes, bytes + rows.count * 4);
    });
    EXPECT_EQ(uploaded, (std::vector<uint8_t>{0, 0, 255, 0, 0, 128, 0, 0}));

    const Bitmap picture = texture->ToBitmap();
    EXPECT_EQ(picture.At(2, 1), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(picture.At(1, 2), (Pixel{255, 255, 255, 128}));
    // Without coverage the colour is zero as well, not a clear white.
    EXPECT_EQ(picture.At(0, 0), (Pixel{0, 0, 0, 0}));
    EXPECT_FALSE(texture->IsOpaque() || texture->HasMipmaps());
    // The glyph would pass both the right and the lower edge.
    EXPECT_THROW(texture->WriteCoverage({3, 2}, {2, 2}, glyph), std::out_of_range);
    EXPECT_THROW(texture->Write({0, 0}, Bitmap({1, 1})), std::logic_error);
}

}  // namespace
}  // namespace engine
