/*
 * Checks how queued input events are spread over steps, so that no press or release is lost when
 * several arrive within one frame. Watch posts a batch, steps the world until the queue is used
 * up, and returns one line of text for each step, which the tests compare. The last test turns to
 * the screen and its conversion between window and game coordinates.
 */
#include "engine/host/input.h"

#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "support/world_test.h"

namespace engine {
namespace {

using namespace input;
using testing::ElementsAre;

class InputTest : public support::WorldTest {
protected:
    /// Posts the events at once, and describes each step until one after the last of them is seen.
    std::vector<std::string> Watch(std::vector<InputEvent> events,
                                   const std::function<std::string()>& describe) {
        for (InputEvent& event : events) Input::Post(std::move(event));
        std::vector<std::string> steps;
        for (bool isLast = false; !isLast;) {
            // Read before the step, so one more step runs after the queue is empty and shows the
            // state that remains.
            isLast = !Input::HasPendingEvents();
            Step();
            steps.push_back(describe());
        }
        return steps;
    }

    static std::string Pointer() {
        return fmt::format("{}{}{}{}", Input::GetPointerDown() ? "down " : "",
                           Input::GetPointer() ? "held " : "", Input::GetPointerUp() ? "up " : "",
                           Input::PointerPosition().x);
    }
};

TEST_F(InputTest, ADoubleClickWithinOneFrameIsSeenEdgeByEdgeWhereItHappened) {
    // Each press and each release gets a step of its own, while the move shares the step of the
    // release after it. The last release has no press to end, so it shows no "up".
    EXPECT_THAT(Watch({PointerPress{{1, 0}}, PointerMove{{-2, 0}}, PointerRelease{}, PointerPress{{3, 0}},
                       PointerRelease{}, PointerRelease{}},
                      Pointer),
                ElementsAre("down held 1", "up -2", "down held 3", "up 3", "3", "3"));
}

TEST_F(InputTest, TheFirstFingerIsThePointerAndOthersNeedMultiTouch) {
    using enum TouchPhase;
    const std::vector<InputEvent> events{Finger{7, {1, 0}, Began}, Finger{8, {5, 0}, Began},
                                         Finger{7, {2, 0}, Moved}, Finger{8, {6, 0}, Ended},
                                         Finger{7, {3, 0}, Ended}};
    const auto describe = [] { return fmt::format("{} x{}", Pointer(), Input::Touches().size()); };
    // Once multi-touch is off, finger 8 is left out, and finger 7's move and end fall into one
    // step.
    EXPECT_THAT(Watch(events, describe), ElementsAre("down held 1 x1", "held 2 x2", "up 3 x2", "3 x0"));
    Input::SetMultiTouchEnabled(false);
    EXPECT_THAT(Watch(events, describe), ElementsAre("down held 1 x1", "up 3 x1", "3 x0"));
}

TEST_F(InputTest, TextAndEditingKeysKeepTheirOrder) {
    const auto describe = [] {
        return Input::TypedText() + (Input::GetKeyTyped(Key::Backspace) ? "<" : "") +
               (Input::GetKeyDown(Key::Backspace) ? "down" : "") +
               (Input::GetKeyUp(Key::Backspace) ? "up" : "");
    };
    // Text that follows a key waits for a later step, so "b" cannot land before the deletion. The
    // second press without a release between is a repeat: typed again, but not down again.
    EXPECT_THAT(Watch({KeyPress{Key::A}, Text{"a"}, Text{"é"}, KeyPress{Key::Backspace},
                       KeyPress{Key::Backspace}, KeyRelease{Key::Backspace}, Text{"b"}},
                      describe),
                ElementsAre("aé", "<down", "<up", "b", ""));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    Watch({KeyPress{Key::A}, Finger{0, {1, 0}, TouchPhase::Began}}, Pointer);
    Application::NotifyFocus(false);
    // Nothing new is posted here. The release comes from the loss of focus itself.
    EXPECT_THAT(Watch({}, Pointer), ElementsAre("up 1", "1"));
    EXPECT_FALSE(Input::GetKey(Key::A));
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, AWideWindowShowsACentredPortraitAndANarrowOneIsFilled) {
    Screen::SetWindowSize({1000, 640});
    // The view is 9:16, so 640 high gives 360 wide, with (1000 - 360) / 2 = 320 left on each side.
    // Heights count from the bottom, so a quarter down the window is 480.
    EXPECT_EQ(Screen::Viewport(), (Rect{320, 0, 360, 640}));
    EXPECT_EQ(Screen::FromWindowFraction({0, 0.25f}), Vec2(-320, 480));
    EXPECT_EQ(Screen::ToWindowFraction({180, 480}), Vec2(0.5f, 0.25f));

    Screen::SetWindowSize({300, 700});
    Screen::SetSafeInsets({0, 10, 0, 40});
    // The view fills this window, and the insets leave 700 - 10 - 40 = 650 of its height.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 10, 300, 650}));
}

}  // namespace
}  // namespace engine
