// How screens are made, stacked and used again, and the screens that the game drives rather than the player.

#include "drive/target_path.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/fields.h"
#include "engine/host/preferences.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_query.h"
#include "game/core/game.h"
#include "game/ui/creation/ui_config.h"
#include "game/ui/creation/ui_hierarchy.h"
#include "game/ui/dialog/toast_ui.h"
#include "game/ui/loading/level_loading_ui.h"
#include "game/ui/loading/loading_ui.h"
#include "game/ui/panel/settings_manager.h"
#include "game/ui/search/music_search_ui.h"
#include "play/play_test.h"
#include "zelkan/asset/asset_manager.h"
#include "zelkan/ui/ui_manager.h"

namespace play {
namespace {

using namespace engine;
using namespace game::ui;
using namespace testing;
using game::Game;

// Each test starts at the home screen with the tutorial done and without ads.
class ScreenStackTest : public PlayTest {
protected:
    void SetUp() override {
        GivenTutorialDone();
        GivenNoAds();
        ReachHome();
    }

    /// On the topmost layer.
    static GameObject& ShowPanel(const std::string& name) {
        // The panel is instantiated by its path under the Tutorial2 parent without going through
        // the UIManager, so a test hides it by its own buttons and shows it again with SetActive.
        return *Game::GetAssetManager().CreateAssetLoader().Instantiate(
            "Prefab/UI/Panel/" + name, &UIHierarchy::Instance().GetUIParent(UILayerType::Tutorial2), false);
    }

    // The window position is worked out once, before the first press, so the child must stay in
    // place while it is tapped several times. A count of zero or less taps nothing.
    void Tap(const GameObject& panel, std::string_view child, int times = 1) {
        const Vec2 at = Screen::ToWindowFraction(ui_query::ScreenCenter(*panel.Find(child)));
        while (times-- > 0) Step(child, fmt::format("press {} {} \n release", at.x, at.y));
    }

    static std::string DelayShown(const GameObject& panel) {
        return panel.Find("Delay")->GetComponent<Text>()->GetText();
    }

    /// A number set on the screen's template.
    static float Tuning(Component& screen, std::string_view field) {
        // The value is read from the live component by its field name, so expectations follow the
        // template's settings instead of repeating their numbers. The field must exist and be a
        // float, because the result is dereferenced unchecked.
        return *Fields::Of(screen).Find(field)->As<float>();
    }
};

TEST_F(ScreenStackTest, EveryRowOfTheTableHasATemplateOfItsClass) {
    zelkan::asset::AssetLoader loader = Game::GetAssetManager().CreateAssetLoader();
    GameObject& shelf = GameObject::Create("Shelf");
    // The templates are instantiated under an inactive parent, so none of them is active in the
    // hierarchy while it is examined.
    shelf.SetActive(false);
    for (const auto& [name, define] : UIConfig::UIDefines()) {
        const GameObject* object = loader.Instantiate(define.path, &shelf, false);
        // This has to be an ASSERT, since the next line dereferences the component.
        ASSERT_TRUE(object && object->GetComponent<GameUIBase>()) << name;
        // The typeid of the dereferenced component gives its dynamic type, so a template that
        // carries a different subclass of GameUIBase fails here even though the lookup by base
        // class finds it.
        EXPECT_EQ(TypeName(typeid(*object->GetComponent<GameUIBase>())), name);
    }
    // The base class has no row of its own, and asking for its layer throws rather than falling
    // back to a default.
    EXPECT_THROW(UIConfig::GetUILayer(typeid(GameUIBase)), std::out_of_range);
}

TEST_F(ScreenStackTest, ScreensStackOnTheirLayerAndComeBackFromTheCacheOldestFirst) {
    zelkan::ui::UIManager& manager = Game::GetUIManager();
    MusicSearchUI& first = manager.Open<MusicSearchUI>();
    MusicSearchUI& second = manager.Open<MusicSearchUI>();
    EXPECT_EQ(first.Owner().Parent(), &UIHierarchy::Instance().GetUIParent(UILayerType::High));
    EXPECT_EQ(first.Owner().LocalPosition().z, -1);
    EXPECT_EQ(second.Owner().LocalPosition().z, -2);

    first.Close();
    EXPECT_FALSE(ui_query::IsVisible(first.Owner()));
    EXPECT_EQ(&manager.Open<MusicSearchUI>(), &first);
    // A screen from the cache takes the next depth, -3, not the -1 it had before, so it lands
    // beyond the second screen at -2.
    EXPECT_EQ(first.Owner().LocalPosition().z, -3);
    second.Close();
    first.Close();
    // The second screen was closed before the first, so it comes back first. A cache that handed
    // out the latest one closed would return the first here.
    EXPECT_EQ(&manager.Open<MusicSearchUI>(), &second);

    // The path leads to a real panel that has no ToastUI on it, so the error is about the missing
    // component and not about a missing template.
    EXPECT_THAT([&] { manager.OpenWithPath<ToastUI>("Prefab/UI/Panel/SettingsManager"); },
                ThrowsMessage<std::runtime_error>(StrEq("ui create error, missing component ToastUI")));
}

TEST_F(ScreenStackTest, TheUICameraIsLentOnceAndTakenBack) {
    Camera& camera = GameObject::Create("Level").AddComponent<Camera>();
    UIHierarchy::Instance().AddToCameraStack(camera, 0);
    UIHierarchy::Instance().AddToCameraStack(camera, 0);
    ASSERT_THAT(camera.Stack(), SizeIs(1));
    // The reference is taken while the camera is on the stack, because after the removal the stack
    // is empty and could not lead to it.
    const Camera& lent = *camera.Stack().front();
    EXPECT_EQ(lent.RenderType(), CameraRenderType::Overlay);
    UIHierarchy::Instance().RemoveFromCameraStack(camera);
    EXPECT_THAT(camera.Stack(), IsEmpty());
    EXPECT_EQ(lent.RenderType(), CameraRenderType::Base);
}

TEST_F(ScreenStackTest, TheLoadingBarFollowsOnlyItsLatestProgressBothWays) {
    LoadingUI& loading = Game::GetUIManager().Open<LoadingUI>();
    const auto dropped = loading.BindProgress();
    const auto progress = loading.BindProgress();
    // Binding a second time cuts off the first progress, so even a full value set on it starts no
    // animation.
    dropped->Set(1);
    EXPECT_TRUE(loading.IsAnimationDone());
    // Values outside 0 to 1 are clamped: 1.5 shows as 100% and -1 as 0%. The steps from 100% to
    // 50% and on to 0% make the bar run backwards.
    for (const auto& [value, shown] : {std::pair{1.5f, "100%"}, {0.5f, "50%"}, {-1.0f, "0%"}}) {
        progress->Set(value);
        EXPECT_FALSE(loading.IsAnimationDone());
        Step("let the bar catch up", "wait 2");
        EXPECT_THAT(Texts("LoadingUI"), ElementsAre(shown));
    }
}

TEST_F(ScreenStackTest, AToastRisesFromItsOwnHeightOrFromTheGivenPoint) {
    // The first message opens the toast; the others show on it while it is up.
    for (const std::optional<float> height : {std::optional<float>(), {300.0f}, {-250.0f}}) {
        SCOPED_TRACE(height.value_or(0));
        ToastUI* toast = Game::GetUIManager().Find<ToastUI>();
        std::optional<Vec3> point;
        // The height is local to the parent of the content and Show takes a point in world space,
        // hence the conversion; the check below reads the local height again. On the first pass
        // the height is empty, so the toast, which is not up yet, is not dereferenced.
        if (height) point = drive::FindTarget(*toast, "_content").Parent()->TransformPoint({0, *height, 0});
        ToastUI::Show("toast_ad_failed", point);

        toast = Game::GetUIManager().Find<ToastUI>();
        const GameObject& content = drive::FindTarget(*toast, "_content");
        const float start = height.value_or(Tuning(*toast, "_defaultPosY"));
        EXPECT_NEAR(content.LocalPosition().y, start, 0.01f);
        GetDriver().Wait(0.5);
        EXPECT_GT(content.LocalPosition().y, start + 0.01f) << "it rises";
        // Half a second must leave the toast short of its full offset, so this also checks that
        // the rise is gradual.
        EXPECT_LT(content.LocalPosition().y, start + Tuning(*toast, "_moveOffsetY"));
    }
}

TEST_F(ScreenStackTest, TheLevelLoadingOverlayFadesOutBeforeItCountsAsClosed) {
    LevelLoadingUI& overlay = LevelLoadingUI::Open("");
    const float duration = Tuning(overlay, "_closeDuration");
    const CanvasGroup& group = *drive::FindTarget(overlay, "_canvasGroup").GetComponent<CanvasGroup>();
    // The checks halfway through the fade need a duration long enough to be caught in the middle.
    ASSERT_GT(duration, 0.1f);
    // The second pass runs on the overlay reopened at the end of the first, so its opening check
    // proves that the alpha is back at 1 after a fade to 0.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(group.Alpha(), 1);
        overlay.Close();
        GetDriver().Wait(duration / 2);
        EXPECT_EQ(overlay.State(), zelkan::ui::UIState::Closing);
        EXPECT_THAT(group.Alpha(), AllOf(Gt(0), Lt(1)));
        // The two waits add up to the whole duration plus 0.05 s of margin for the last frame.
        GetDriver().Wait(duration / 2 + 0.05);
        EXPECT_EQ(overlay.State(), zelkan::ui::UIState::Closed);
        EXPECT_EQ(group.Alpha(), 0);
        EXPECT_EQ(&LevelLoadingUI::Open(""), &overlay) << "the overlay is used again, whole";
    }
}

TEST_F(ScreenStackTest, TheTwoPanelsShareADelayThatOnlyConfirmingStores) {
    GameObject& calibration = ShowPanel("RhythmCalibration");
    Tap(calibration, "Right", 25);
    EXPECT_EQ(DelayShown(calibration), "1000.00");
    EXPECT_LT(calibration.Find("Lane")->ChildCount(), 25) << "faded marks are used again";
    Tap(calibration, "Close");
    EXPECT_FALSE(Preferences::HasKey("MusicDelayValue"));
    // Closing has hidden the panel but not destroyed it, so the test shows the same object again.
    calibration.SetActive(true);
    // The panel still holds the unconfirmed 1000, and 15 taps of 50 each bring it down to 250, the
    // value that the settings panel shows below.
    Tap(calibration, "Left", 15);
    Tap(calibration, "Confirm");
    EXPECT_FALSE(calibration.IsActiveSelf());

    const GameObject& settings = ShowPanel("SettingsManager");
    EXPECT_EQ(DelayShown(settings), "250.0 ms");
    Tap(settings, "Sound");
    EXPECT_FALSE(Save().setting.isMasterOn);
    EXPECT_EQ(AudioListener::Volume(), 0);
    settings.GetComponent<SettingsManager>()->ResetSettingsToDefault();
    EXPECT_TRUE(Save().setting.isMasterOn);
    // The fallback of 1 tells a stored zero from a missing key, which would read as 1 and fail.
    EXPECT_EQ(Preferences::GetFloat("MusicDelayValue", 1), 0);
}

}  // namespace
}  // namespace play
