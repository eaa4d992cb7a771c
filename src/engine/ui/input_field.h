#pragma once

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

/// One line of UTF-8 text that the player edits. It takes the keyboard while it is the selected object; a tap
/// selects it. The tab key types a tab character. A read-only one just shows its text, as its label is set
/// up.
class InputField : public Selectable, public ISelectHandler {
public:
    InputField() { _pressedTint = WHITE; }

    Event<const std::string&> onValueChanged;
    /// The return key.
    Event<const std::string&> onSubmit;
    /// It lost the keyboard.
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    /// In characters from the start.
    int CaretPosition() const;
    void SetCaretPosition(int position);
    void MoveTextEnd() { SetCaretPosition(static_cast<int>(_text.size())); }

    bool IsFocused() const { return _isFocused; }
    void ActivateInputField() { Select(); }
    void DeactivateInputField();

    /// The label that shows the text, and the object shown instead while the text is empty.
    Text* TextComponent() const { return _label; }
    GameObject* Placeholder() const { return _placeholder; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    bool OnUpdateSelected() override;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Insert(std::string_view typed);
    void Replace(size_t begin, size_t end, std::string_view text);
    void MoveCaret(size_t offset);
    void ShowText();
    void ShowCaret();
    float CaretX() const;

    std::string _text;
    Ref<Text> _label;
    Ref<GameObject> _placeholder;
    int _characterLimit = 0;
    bool _isReadOnly = false;

    Ref<RectTransform> _caretMark;
    size_t _caret = 0;  ///< In bytes.
    float _scroll = 0;  ///< How far the label is pushed left to keep the caret in view.
    double _blinkStart = 0;
    bool _isFocused = false;
};

}  // namespace engine
