/*
 * Connects the console's text fields to the code behind it through onInputValidate and
 * onInputSubmit. Text reaches SubmitInput by the submit event, the button or a typed newline, and
 * is kept in a bounded history before it is passed on. Up and Down in Update walk through that
 * history.
 */
#include "zelkan/console/console_gui.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"

namespace zelkan::console {

using namespace engine;

REGISTER_COMPONENT(ConsoleGUI);

void ConsoleGUI::Describe(Fields& fields) {
    fields("_canvasScaler", _canvasScaler);
    fields("_scrollRect", _scrollRect);
    fields("_outputField", _outputField);
    fields("_inputField", _inputField);
    fields("_buttonSubmit", _buttonSubmit);
}

void ConsoleGUI::Awake() {
    UpdateCanvasScale();
    _inputField->onValueChanged.Add(this, &ConsoleGUI::OnValueChanged);
    _inputField->onSubmit.Add(this, &ConsoleGUI::OnSubmitClick);
    _buttonSubmit->onClick.Add(this, &ConsoleGUI::OnSubmitClick);
}

void ConsoleGUI::Update() {
    const int move = Input::GetKeyDown(Key::Up) ? -1 : Input::GetKeyDown(Key::Down) ? 1 : 0;
    // An empty history must stop here, since the clamp below would get an upper bound of -1, under
    // its lower one.
    if (move == 0 || _inputCache.empty()) return;
    _inputCacheIndex = std::clamp(_inputCacheIndex + move, 0, static_cast<int>(_inputCache.size()) - 1);
    SetInput(_inputCache[_inputCacheIndex]);
}

void ConsoleGUI::UpdateCanvasScale() {
    const Vec2 screen = Screen::Size(), reference = _canvasScaler->ReferenceResolution();
    _canvasScaler->SetMatchWidthOrHeight(screen.x / screen.y > reference.x / reference.y ? 0 : 1);
}

void ConsoleGUI::SetInput(std::string text) {
    // Without the notification, OnValueChanged is not called again for text set from here.
    _inputField->SetTextWithoutNotify(std::move(text));
    _inputField->MoveTextEnd();
}

void ConsoleGUI::SetOutput(std::string text) {
    _outputField->SetText(std::move(text));
    // Laid out at once, so that the scroll position is set against the height of the new text.
    LayoutRebuilder::ForceRebuildLayoutImmediate(_scrollRect->Content());
    _scrollRect->SetVerticalNormalizedPosition(0);
}

void ConsoleGUI::FocusOnInput() {
    if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(&_inputField->Owner());
}

void ConsoleGUI::SubmitInput(const std::string& input) {
    if (input.empty()) return;
    if (_inputCache.size() == INPUT_CACHE_MAX_COUNT) _inputCache.pop_front();
    _inputCache.push_back(input);
    // One past the newest entry, so the first Up shows it: with 3 entries the index goes from 3 to
    // 2.
    _inputCacheIndex = static_cast<int>(_inputCache.size());
    onInputSubmit(input);
}

void ConsoleGUI::OnSubmitClick() {
    FocusOnInput();
    // A copy, since a command may change the line. One that throws leaves the line in place, to be mended.
    SubmitInput(std::string(_inputField->GetText()));
    SetInput("");
}

void ConsoleGUI::OnValueChanged(std::string input) {
    if (input.ends_with('\n')) {
        SetInput("");
        // Cuts the line ending: "help\r\n" has its last other character at 3, so 4 are kept. For a
        // lone newline npos + 1 wraps to 0, and SubmitInput ignores the empty text.
        SubmitInput(input.substr(0, input.find_last_not_of("\r\n") + 1));
    } else if (onInputValidate) {
        // Written back only when changed, since SetInput moves the caret to the end.
        if (std::string validated = onInputValidate(input); validated != input)
            SetInput(std::move(validated));
    }
}

}  // namespace zelkan::console
