#include "zelkan/console/debug_command_console.h"

#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "zelkan/console/console_gui.h"

namespace zelkan::console {

using namespace engine;

namespace {

using Commands = DebugCommandConsole::Commands;

std::string Colored(bool isSuccess, std::string_view text) {
    using Console = DebugCommandConsole;
    return fmt::format("<color={}>{}</color>",
                       isSuccess ? Console::TEXT_COLOR_SUCCESS : Console::TEXT_COLOR_FAILURE, text);
}

const DebugCommandInfo* FindCommand(const Commands& commands, std::string_view name) {
    const auto found =
        std::ranges::find_if(commands, [&](auto* info) { return info->attribute.Name == name; });
    return found == commands.end() ? nullptr : *found;
}

/// What the names of one or more commands all begin with.
std::string GetLongestCommonString(const Commands& commands) {
    std::string common = commands.front()->attribute.Name;
    for (const DebugCommandInfo* info : commands)
        common.erase(std::ranges::mismatch(common, info->attribute.Name).in1, common.end());
    return common;
}

}  // namespace

bool DebugCommandConsole::IsShowGUI() const {
    return _consoleGUI && _consoleGUI->Owner().IsActiveSelf();
}

void DebugCommandConsole::ShowGUI() {
    CommandCollect();
    if (!_consoleGUI) {
        _consoleGUI = CreateGUIInstance();
        _consoleGUI->onInputValidate = [self = Ref(this)](const std::string& input) {
            return self ? self->HandleInputValidate(input) : input;
        };
        _consoleGUI->onInputSubmit.Add(this, &DebugCommandConsole::HandleInputSubmit);
    }
    _consoleGUI->Owner().SetActive(true);
    SetGUIOutput();
    _consoleGUI->FocusOnInput();
}

void DebugCommandConsole::HideGUI() {
    if (!_consoleGUI) return;
    _consoleGUI->SetInput("");
    _consoleGUI->Owner().SetActive(false);
}

void DebugCommandConsole::Dispose() {
    if (ConsoleGUI* view = std::exchange(_consoleGUI, nullptr)) Destroy(&view->Owner());
}

ConsoleGUI& DebugCommandConsole::CreateGUIInstance() {
    GameObject& object = Instantiate(World::Assets().Load<Prefab>("Resources/ConsoleGUI"));
    object.SetName("[ConsoleGUI]");
    DontDestroyOnLoad(object);
    return *Ref(object.GetComponent<ConsoleGUI>());
}

const Commands& DebugCommandConsole::CommandCollect() {
    if (_commands) return *_commands;
    Commands& commands = _commands.emplace();
    for (const DebugCommandInfo& info : RegisteredDebugCommands()) {
        if (FindCommand(commands, info.attribute.Name)) {
            Log::Warning("DebugCommandConsole duplicate command: {}", info.attribute.Name);
        } else {
            commands.push_back(&info);
        }
    }
    return commands;
}

void DebugCommandConsole::HandleInputSubmit(const std::string& input) {
    if (util::Trim(input).empty()) return;
    const auto [isSuccess, result] = Execute(input);
    ++_runCount;
    _hasLastRunSucceeded = isSuccess;
    AppendOutputLine({Colored(isSuccess, input), result});
}

DebugCommandConsole::Outcome DebugCommandConsole::Execute(const std::string& input) {
    if (input == BUILD_IN_COMMAND_HELP) return {true, GetCommandsDisplayString(CommandCollect())};
    if (input != BUILD_IN_COMMAND_CLEAR) return TryExecuteCommand(input);
    _output.clear();
    return {true, ""};
}

DebugCommandConsole::Outcome DebugCommandConsole::TryExecuteCommand(const std::string& input) {
    std::vector<std::string_view> words = util::Split(input, ' ');
    std::erase(words, "");

    const DebugCommandInfo* command = FindCommand(CommandCollect(), words.front());
    if (!command) return {false, Colored(false, "invalid command: " + input)};
    if (auto result = command->invoke(std::span(words).subspan(1))) return {true, *std::move(result)};
    return {false, Colored(false, GetCommandDisplayString(*command) + ", invalid parameters")};
}

std::string DebugCommandConsole::HandleInputValidate(const std::string& input) {
    if (!input.ends_with('\t')) return input;
    const std::string typed = input.substr(0, input.find_last_not_of('\t') + 1);

    Commands matches = CommandCollect();
    std::erase_if(matches, [&](auto* info) { return !info->attribute.Name.starts_with(typed); });
    if (matches.empty()) return typed;
    AppendOutputLine({GetCommandsDisplayString(matches)});
    return GetLongestCommonString(matches);
}

std::string DebugCommandConsole::GetCommandDisplayString(const DebugCommandInfo& info) {
    std::string text = info.attribute.Name;
    for (const std::string& parameter : info.parameterNames) text += " [" + parameter + "]";
    return text + " " + info.attribute.Desc;
}

std::string DebugCommandConsole::GetCommandsDisplayString(const Commands& commands) {
    std::string text = "available commands:\n";
    for (const DebugCommandInfo* info : commands) text += "-" + GetCommandDisplayString(*info) + "\n";
    return text;
}

void DebugCommandConsole::AppendOutputLine(std::initializer_list<std::string_view> values) {
    for (const std::string_view value : values) {
        if (!value.empty()) _output.append(value).push_back('\n');
    }
    SetGUIOutput();
}

void DebugCommandConsole::SetGUIOutput() {
    if (IsShowGUI()) _consoleGUI->SetOutput(_output);
}

}  // namespace zelkan::console
