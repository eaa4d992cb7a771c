#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "zelkan/console/debug_command.h"

namespace zelkan::console {

class ConsoleGUI;

/// The in-game console of debug builds. It runs the functions marked with DEBUG_COMMAND, and knows "help" and
/// "clear" itself. Its output and history outlast hiding it.
class DebugCommandConsole : public engine::Object {
public:
    static constexpr std::string_view TEXT_COLOR_SUCCESS = "#00FF00";
    static constexpr std::string_view TEXT_COLOR_FAILURE = "#FF0000";
    static constexpr std::string_view BUILD_IN_COMMAND_HELP = "help";
    static constexpr std::string_view BUILD_IN_COMMAND_CLEAR = "clear";

    using Commands = std::vector<const DebugCommandInfo*>;

    bool IsShowGUI() const;
    /// Makes the view when there is none, and gives its input line the keyboard.
    void ShowGUI();
    void HideGUI();
    /// Destroys the view.
    void Dispose();

    /// Everything written so far, with its colour tags.
    const std::string& Output() const { return _output; }
    /// How many lines have run, and whether the last one succeeded. The output cannot tell, since "clear"
    /// may leave it as it was.
    int RunCount() const { return _runCount; }
    bool HasLastRunSucceeded() const { return _hasLastRunSucceeded; }
    /// Adds each text that is not empty as a line.
    void AppendMessage(std::initializer_list<std::string_view> values) { AppendOutputLine(values); }

    /// Runs a line, and writes it and its result. An exception from the command reaches the caller.
    void HandleInputSubmit(const std::string& input);
    /// For an input that ends with a tab: lists the commands that begin so, and completes it as far as they
    /// agree.
    std::string HandleInputValidate(const std::string& input);

    /// "name [parameter] description".
    static std::string GetCommandDisplayString(const DebugCommandInfo& info);
    static std::string GetCommandsDisplayString(const Commands& commands);

private:
    struct Outcome {
        bool isSuccess;
        std::string result;
    };

    static ConsoleGUI& CreateGUIInstance();

    /// Collects them on first use.
    const Commands& CommandCollect();
    Outcome Execute(const std::string& input);
    Outcome TryExecuteCommand(const std::string& input);
    void AppendOutputLine(std::initializer_list<std::string_view> values);
    void SetGUIOutput();

    std::optional<Commands> _commands;
    engine::Ref<ConsoleGUI> _consoleGUI;
    std::string _output;
    int _runCount = 0;
    bool _hasLastRunSucceeded = false;
};

}  // namespace zelkan::console
