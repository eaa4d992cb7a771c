/*
 * Tests small helpers of the game: blocking of input, the review request, skeletal animation,
 * weighted draws and text conversion. The fixtures turn callbacks into plain values, such as a
 * click count, a list of opened addresses or a list of finished animations, which the tests then
 * compare. Most steps build on the state left by the step before, so their order matters.
 */
#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/host/settings.h"
#include "engine/services/review_service.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/app_review.h"
#include "game/core/input_manager.h"
#include "game/core/skeletal_anim_util.h"
#include "game/core/utilitys.h"
#include "game/core/weighted_random.h"
#include "game/core/white_list_input_module.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class InputBlockingTest : public support::WorldTest {
protected:
    InputBlockingTest() {
        canvas.Find("Panel/Button")->GetComponent<Button>()->onClick.Add([this] { ++_clicks; });
    }

    // Taps the middle of the screen, where the button lies. The count is set back to 0 as it is
    // read, so each call answers for its own tap.
    bool TapReachesButton() {
        Input::Post(input::PointerPress{Vec2(Screen::Size()) / 2.0f});
        Input::Post(input::PointerRelease{});
        Step(3);
        return std::exchange(_clicks, 0) > 0;
    }

    // Member initialisers run before the constructor's body, so the canvas exists by the time the
    // body looks for the button.
    GameObject& canvas = Spawn(R"(
        RectTransform: {}
        Canvas: {}
        GraphicRaycaster: {}
        children:
          Other: {RectTransform: {}}
          Panel:
            RectTransform: {}
            children:
              Button: {RectTransform: {size: 200}, Image: {}, Button: {}})");
    InputManager input{*Spawn("{EventSystem: {}, WhiteListInputModule: {}}").GetComponent<EventSystem>()};

private:
    int _clicks = 0;
};

TEST_F(InputBlockingTest, InputComesBackWithTheLastRelease) {
    // Only the addresses matter: each variable stands for one owner of a block, and their equal
    // values play no part.
    const int first = 0, second = 0, stranger = 0;
    input.Disable(&first);
    input.Disable(&first);
    input.Disable(&second);
    input.Enable(&second);
    // The first owner has disabled input twice and still holds it. The second has let go, and an
    // Enable from someone who never disabled changes nothing.
    input.Enable(&stranger);
    Input::Post(input::KeyPress{Key::A});
    EXPECT_FALSE(TapReachesButton());
    EXPECT_FALSE(input.GetKey(Key::A));

    // One Enable undoes both calls of the first owner, so owners are remembered, not counted.
    input.Enable(&first);
    EXPECT_TRUE(TapReachesButton());
    // The key was pressed while input was blocked and has not been released, so it reads as held
    // as soon as the block ends.
    EXPECT_TRUE(input.GetKey(Key::A));
}

TEST_F(InputBlockingTest, AWhiteListShutsOutEverythingElse) {
    WhiteListInputModule& module = *input.GetWhiteListInputModule();
    // With one entry in the list, everything outside it is shut out, the button included.
    module.AddToWhiteList(*canvas.Find("Other"));
    EXPECT_FALSE(TapReachesButton());
    module.AddToWhiteListWithChildren(*canvas.Find("Panel"));
    EXPECT_TRUE(TapReachesButton());
    module.RemoveFromWhiteListWithChildren(*canvas.Find("Panel"));
    EXPECT_FALSE(TapReachesButton());
    // Other is the last entry. Once it is destroyed and a Step has passed, the list no longer
    // holds anything back.
    Destroy(canvas.Find("Other"));
    Step();
    EXPECT_TRUE(TapReachesButton());
}

class AppReviewTest : public support::WorldTest {
protected:
    AppReviewTest() {
        Application::OnOpenUrl().Add([this](const std::string& url) { opened.push_back(url); });
    }

    std::vector<std::string> opened;
};

TEST_F(AppReviewTest, WithoutAReviewServiceTheStorePageOpensIfThereIsOne) {
    AppReview::Instance().RequestReview();
    Step();
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("storeUrl")));
    EXPECT_THAT(log.Lines(), Contains("request play store review error: Unavailable"));

    // The slash at the end is not doubled in the address that opens. Two requests made before the
    // Step open one page.
    Settings::Get().storeUrl = "https://store.example/";
    AppReview::Instance().RequestReview();
    AppReview::Instance().RequestReview();
    Step();
    EXPECT_THAT(opened, ElementsAre("https://store.example/store/apps/details?id=org.skipstone.game"));
}

TEST_F(AppReviewTest, AFlowThatLaunchesOpensTheStoreOnlyWhenItFails) {
    struct Store : ReviewService {
        std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
            return Done(ReviewErrorCode::NoError);
        }
        std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::string&) override {
            return Done(launchError);
        }
        static std::shared_ptr<ReviewOperation> Done(ReviewErrorCode error) {
            auto operation = std::make_shared<ReviewOperation>();
            operation->error = error;
            // The operation is complete before it is returned, so the whole flow runs inside
            // RequestReview and the test needs no Step.
            operation->Complete();
            return operation;
        }
        ReviewErrorCode launchError = ReviewErrorCode::NoError;
    };
    Store& store = ReviewService::Install(std::make_unique<Store>());
    Settings::Get().storeUrl = "https://store.example";

    AppReview::Instance().RequestReview();
    EXPECT_THAT(opened, IsEmpty());
    store.launchError = ReviewErrorCode::ErrorLaunchingFlow;
    AppReview::Instance().RequestReview();
    EXPECT_EQ(opened.size(), 1);
}

class SkeletalAnimUtilTest : public support::WorldTest {
protected:
    SkeletalAnimUtil::OnComplete NoteCompletion() {
        return [this](const SkeletalAnimUtil::Entry& entry) {
            // An empty entry means that nothing was played, and is noted as "none".
            calls.push_back(entry ? entry->AnimationName() : "none");
        };
    }

    SkeletonGraphic& star = *Spawn(R"(
        SkeletonGraphic:
          clips:
            Rise: {tracks: {Bone: {position.y: [[0, 5], [0.2, 9]]}}, events: [[0.1, Flash]]}
            Shine: {length: 0.2, events: [[0.1, Flash]]}
        children: {Bone: {}})")
                                 .GetComponent<SkeletonGraphic>();
    std::vector<std::string> calls;
};

TEST_F(SkeletalAnimUtilTest, EachCallbackRunsOnce) {
    const std::vector<std::string> names{"Rise", "", "Shine"};
    SkeletalAnimUtil::PlayAnimationsOnEvent(
        &star, names, "Flash", [&] { calls.push_back("Flash"); }, false, NoteCompletion());
    Run(1);
    SkeletalAnimUtil::PlayAnimation(&star, "Shine", true, NoteCompletion());
    Run(1);
    // Both clips hold the Flash event and the looped Shine, 0.2 long, goes round about five times
    // in the last second, yet one call of each kind is noted.
    EXPECT_THAT(calls, ElementsAre("Flash", "Shine"));
}

TEST_F(SkeletalAnimUtilTest, WhatCannotPlayCompletesAtOnce) {
    SkeletalAnimUtil::PlayAnimation(nullptr, "Rise", false, NoteCompletion());
    SkeletalAnimUtil::PlayAnimations(&star, {}, false, NoteCompletion());
    SkeletalAnimUtil::PlayAnimation(&star, "Unknown", false, NoteCompletion());
    // No time passes between the calls and this check, so all three completions came within the
    // calls. Two of the three cases also log an error.
    EXPECT_THAT(calls, ElementsAre("none", "none", "none"));
    EXPECT_EQ(log.TakeErrors().size(), 2);
}

TEST_F(SkeletalAnimUtilTest, APoseCanBeShownWithoutAStep) {
    const GameObject& bone = *star.Owner().Find("Bone");
    SkeletalAnimUtil::SetAnimationImmediately(&star, 1, "Rise", false);
    // The first key of Rise puts the bone at 5 without a Step; the reset takes it back to 0.
    EXPECT_EQ(bone.LocalPosition().y, 5);
    SkeletalAnimUtil::ResetSkeleton(star);
    EXPECT_EQ(bone.LocalPosition().y, 0);
}

using UtilitiesTest = support::WorldTest;

TEST_F(UtilitiesTest, ItemsAreDrawnByWeight) {
    WeightedRandom<char> items;
    // The two weights of b add up to 3 against 1 for a. Taking out c removes its 50 from the draw,
    // and d with weight 0 is not drawn.
    for (const auto& [item, weight] : {std::pair{'a', 1}, {'b', 1}, {'c', 50}, {'d', 0}, {'b', 2}})
        items.Add(item, weight);
    items.Remove('c');
    std::map<char, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[items.Next()];
    EXPECT_EQ(drawn.size(), 2);
    // The chance of b is 3 in 4, so 3000 of 4000 draws are expected. The standard deviation is
    // about 27, which puts the tolerance of 120 beyond four of them.
    EXPECT_NEAR(drawn['b'], 3000, 120);

    items.Clear();
    EXPECT_THAT([&] { items.Next(); }, testing::ThrowsMessage<std::logic_error>("Item is empty"));
}

TEST_F(UtilitiesTest, TextsBecomeSpritesAndColours) {
    Text& label = *Spawn("{RectTransform: {}, Text: {}}").GetComponent<Text>();
    Utilitys::SetSpriteStr(label, "9");
    Utilitys::SetSpriteStr(label, "×2");
    // The second call replaces the 9. The × takes two bytes in UTF-8 but gets a single tag, so the
    // text is split by character.
    EXPECT_EQ(label.GetText(), R"(<sprite name="×"><sprite name="2">)");

    // The pairs of digits are red, green, blue and alpha, in either case: FF, 00, ff, 00 give 1,
    // 0, 1, 0. Six digits without alpha are refused.
    EXPECT_EQ(Utilitys::HexToColor("FF00ff00"), (Color{1, 0, 1, 0}));
    EXPECT_THROW(Utilitys::HexToColor("ff00ff"), std::invalid_argument);
}

}  // namespace
