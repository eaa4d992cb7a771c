#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class CanvasScaler;
class InputField;
class ScrollRect;
}  // namespace engine

namespace zelkan::console {

/// The console's view: an output pane, and an input line whose history the up and down keys walk through.
class ConsoleGUI : public engine::Component {
public:
    static constexpr size_t INPUT_CACHE_MAX_COUNT = 10;

    /// Given the input after each change; what it answers replaces it.
    std::function<std::string(const std::string&)> onInputValidate;
    engine::Event<const std::string&> onInputSubmit;

    /// Replaces the input line, and tells nobody.
    void SetInput(std::string text);
    /// Replaces the output, and scrolls to its end.
    void SetOutput(std::string text);
    void FocusOnInput();

    /// Adds a line that is not empty to the history, and raises `onInputSubmit`.
    void SubmitInput(const std::string& input);

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void Update() override;

    void UpdateCanvasScale();
    void OnSubmitClick();
    void OnValueChanged(std::string input);

    engine::Ref<engine::CanvasScaler> _canvasScaler;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::InputField> _outputField;
    engine::Ref<engine::InputField> _inputField;
    engine::Ref<engine::Button> _buttonSubmit;

    std::deque<std::string> _inputCache;  ///< Oldest first.
    int _inputCacheIndex = 0;
};

}  // namespace zelkan::console
