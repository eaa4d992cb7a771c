/*
 * Submits lines to the debug console, first by direct calls and then through its window with
 * posted key and pointer events. The commands registered at the top serve both kinds of test: a
 * line is split, its words are converted to the parameter types, and the echo and result are
 * appended to the output. ConsoleView extends the plain fixture with the application's assets and
 * an event system, which the window tests need for focus and clicks.
 */
#include "engine/bundle/shipped_assets.h"
#include "engine/host/application.h"
#include "engine/host/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_query.h"
#include "support/world_test.h"
#include "zelkan/console/debug_command_console.h"

namespace zelkan::console {
namespace {

using namespace engine;

// The factor's type sets the range that the console accepts: 256, -1 and 2.0 are refused as
// invalid parameters.
double Scale(double value, uint8_t factor) {
    return value * factor;
}
DESCRIBED_DEBUG_COMMAND("scale", "Multiplies.", Scale, "value", "factor");

std::string Echo(bool isLoud, char mark, const std::string& word) {
    return isLoud ? word + mark : word;
}
DEBUG_COMMAND("say_word", Echo, "isLoud", "mark", "word");

void Fail() {
    throw std::runtime_error("broken");
}
DEBUG_COMMAND("say_nothing", Fail);
// The name is taken by the command above, which stays in force; this one is only reported as a
// duplicate.
DEBUG_COMMAND("scale", Fail);

/// The console that "hide" closes while its own line runs.
DebugCommandConsole* shownConsole = nullptr;

void Hide() {
    // The command stays registered for the other tests, where no console is set.
    if (shownConsole) shownConsole->HideGUI();
}
DEBUG_COMMAND("hide", Hide);

std::string Green(const std::string& text) {
    return "<color=#00FF00>" + text + "</color>\n";
}

std::string Red(const std::string& text) {
    return "<color=#FF0000>" + text + "</color>\n";
}

struct Console : support::WorldTest {
    /// What the line adds to the output.
    std::string Submit(const std::string& line) {
        const size_t before = console.Output().size();
        console.HandleInputSubmit(line);
        return console.Output().substr(before);
    }

    DebugCommandConsole console;
};

TEST_F(Console, RunsCommandsWithConvertedArguments) {
    // Extra spaces and the thousands comma are accepted: -1,000.5e1 is -10005, and times 2 that
    // gives -20010. The echo keeps the line as it was typed.
    EXPECT_EQ(Submit(" scale  -1,000.5e1 +2"), Green(" scale  -1,000.5e1 +2") + "-20010\n");
    EXPECT_EQ(Submit("say_word TRUE ! hey"), Green("say_word TRUE ! hey") + "hey!\n");
    EXPECT_THAT(log.Lines(), testing::ElementsAre("DebugCommandConsole duplicate command: scale"));
}

TEST_F(Console, RefusesWhatItCannotRun) {
    for (const char* line :
         {"scale", "scale 1 2 3", "scale ten 2", "scale 1 256", "scale 1 -1", "scale 1 2.0"})
        EXPECT_EQ(Submit(line), Red(line) + Red("scale [value] [factor] Multiplies., invalid parameters"));
    // Command names are case-sensitive, and a trailing space keeps help from being recognised,
    // although leading spaces before scale do no harm.
    for (const std::string line : {"help ", "Scale 1 2"})
        EXPECT_EQ(Submit(line), Red(line) + Red("invalid command: " + line));
    EXPECT_EQ(Submit(" \t"), "");
    // A direct caller receives the command's exception.
    EXPECT_THROW(Submit("say_nothing"), std::runtime_error);
}

TEST_F(Console, HelpsClearsAndCompletes) {
    EXPECT_EQ(Submit("help"), Green("help") +
                                  "available commands:\n-scale [value] [factor] Multiplies.\n"
                                  "-say_word [isLoud] [mark] [word] \n-say_nothing \n-hide \n\n");
    // Submit can't be used here: clear leaves the output shorter than before, and substr throws
    // when its start lies past the end.
    console.HandleInputSubmit("clear");
    EXPECT_EQ(console.HandleInputValidate("sa"), "sa");
    // Tabs are removed even when no command matches.
    EXPECT_EQ(console.HandleInputValidate("x\t\t"), "x");
    EXPECT_EQ(console.Output(), Green("clear"));
    // Two commands begin with sa, so the text grows only to the part they share, say_. With sc
    // there is one match, and it is completed in full.
    EXPECT_EQ(console.HandleInputValidate("sa\t"), "say_");
    EXPECT_EQ(console.HandleInputValidate("sc\t"), "scale");
}

struct ConsoleView : Console {
    ConsoleView() {
        // The assets and the event system are in place before the window is shown, since later
        // typing goes to the object that the event system has selected.
        World::SetAssets(std::make_shared<ShippedAssets>(Application::AssetsFolder()));
        Spawn("{EventSystem: {}, StandaloneInputModule: {}}");
        console.ShowGUI();
        Step();
    }

    void Type(const std::string& text, Key key) {
        if (!text.empty()) Input::Post(input::Text{text});
        Input::Post(input::KeyPress{key});
        // Stepping until the queue is empty means that one call's text and key are handled before
        // the next call posts its own.
        Input::Post(input::KeyRelease{key});
        while (Input::HasPendingEvents()) Step();
    }

    GameObject& Focused() { return *Ref(EventSystem::Current()->CurrentSelectedGameObject()); }
    std::string Line() { return Focused().GetComponent<InputField>()->GetText(); }
};

TEST_F(ConsoleView, TakesALineByKeyboardAndButton) {
    Type("sc", Key::Tab);
    // The text lands behind the completed word. End is a key that doesn't submit, so the line can
    // be read before the click.
    Type(" 2 3", Key::End);
    EXPECT_EQ(Line(), "scale 2 3");

    const GameObject& panel = *Focused().Parent();
    const auto clickSubmit = [&] {
        Input::Post(input::PointerPress{ui_query::ScreenCenter(*panel.Find("Submit"))});
        Input::Post(input::PointerRelease{});
        Step(3);
    };
    clickSubmit();
    const Text& output = *panel.Find("Scroll/Output")->GetComponent<Text>();
    EXPECT_THAT(output.GetText(), testing::EndsWith(Green("scale 2 3") + "6\n"));
    EXPECT_EQ(Line(), "");

    // A command that throws is logged, echoes nothing and keeps its line.
    Type("say_nothing", Key::End);
    clickSubmit();
    EXPECT_THAT(output.GetText(), testing::EndsWith(Green("scale 2 3") + "6\n"));
    EXPECT_EQ(Line(), "say_nothing");
    // Through the window the exception ends up in the log instead of reaching the caller.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("broken"));
}

TEST_F(ConsoleView, ALineWhoseCommandEmptiesItIsStillEchoedAndRemembered) {
    shownConsole = &console;
    Type("hide", Key::End);
    const GameObject& panel = *Focused().Parent();
    Input::Post(input::PointerPress{ui_query::ScreenCenter(*panel.Find("Submit"))});
    Input::Post(input::PointerRelease{});
    Step(3);
    // The console dies with this test, but the command and this pointer outlive it.
    shownConsole = nullptr;

    EXPECT_FALSE(console.IsShowGUI());
    EXPECT_THAT(console.Output(), testing::EndsWith(Green("hide")));
    console.ShowGUI();
    // Hiding empties the input line while its command still runs, so finding the line again shows
    // that it was remembered in spite of that.
    Type("", Key::Up);
    EXPECT_EQ(Line(), "hide");
}

TEST_F(ConsoleView, RemembersTheLastTenLinesWhileHidden) {
    for (int line = 1; line <= 11; ++line) Type(std::to_string(line), Key::Enter);
    console.HideGUI();
    EXPECT_FALSE(console.IsShowGUI());
    console.ShowGUI();

    Type("", Key::Up);
    Type("", Key::Down);
    // Down at the newest line stays there.
    EXPECT_EQ(Line(), "11");
    // Eleven lines were entered and ten are kept, 2 to 11. Nine presses go from 11 to 2, and the
    // remaining three stay at the oldest line instead of wrapping round.
    for (int press = 0; press < 12; ++press) Type("", Key::Up);
    EXPECT_EQ(Line(), "2");
}

}  // namespace
}  // namespace zelkan::console
