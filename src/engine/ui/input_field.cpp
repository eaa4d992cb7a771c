/*
 * Edits a line of UTF-8 text whose caret is kept in bytes and offered to callers in characters.
 * While it is focused, `OnUpdateSelected` passes typing and keys to `Insert` and `Replace`, which
 * change the text, refresh the label, move the caret and notify. `LateUpdate` places the caret
 * mark and scrolls the label.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/host/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"

namespace engine {

REGISTER_COMPONENT(InputField);

namespace {

constexpr double BLINK_PERIOD = 1;
constexpr float CARET_WIDTH = 0.08f, CARET_HEIGHT = 1.1f;  // In font sizes.

// Bytes of the form 10xxxxxx continue a character, and others begin one.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

/// Where the character of that number begins; the end of the text when there are not so many.
size_t OffsetOf(std::string_view text, int character) {
    // The count falls only where a character starts: in "aé", character 1 stops at offset 1 and
    // character 2 at the end, 3. Zero or less gives 0.
    size_t offset = 0;
    while (offset < text.size() && !(StartsCharacter(text[offset]) && character-- <= 0)) ++offset;
    return offset;
}

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", _text);
    fields("label", _label);
    fields("placeholder", _placeholder);
    fields("characterLimit", _characterLimit);
    fields("readOnly", _isReadOnly);
}

void InputField::SetText(std::string text) {
    if (text == _text) return;
    SetTextWithoutNotify(text);
    onValueChanged(text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    // Counted in characters before the text goes, since the old byte offset might lie inside a
    // character of the new text or past its end.
    const int caret = CaretPosition();
    _text = std::move(text);
    ShowText();
    SetCaretPosition(caret);
}

int InputField::CaretPosition() const {
    return CharacterCount(std::string_view(_text).substr(0, _caret));
}

void InputField::SetCaretPosition(int position) {
    // Out of range positions stop at either end, so `MoveTextEnd` can pass the byte count, which
    // is never below the character count.
    MoveCaret(OffsetOf(_text, position));
}

void InputField::DeactivateInputField() {
    EventSystem* events = EventSystem::Current();
    if (events && events->CurrentSelectedGameObject() == &Owner()) events->SetSelectedGameObject(nullptr);
    // Covers a field that was not the selected object; if clearing the selection has already
    // called it, the second call does nothing.
    OnDeselect();
}

void InputField::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!_isFocused || !_label) return;
    const float x = _label->GetRectTransform().ScreenToLocal(event.position).x;
    const TextLayout::Line& line = _label->Layout().Lines().front();
    // The caret goes before the first glyph whose middle lies right of the pointer: for origin 10
    // and advance 8, x = 13 lands before it and x = 15 after.
    const auto after =
        std::ranges::find_if(line, [&](const auto& glyph) { return x < glyph.origin.x + glyph.advance / 2; });
    MoveCaret(after == line.end() ? _text.size() : after->piece.offset);
}

void InputField::OnSelect() {
    if (_isReadOnly || !IsInteractable()) return;
    _isFocused = true;
    MoveTextEnd();
}

void InputField::OnDeselect() {
    if (!std::exchange(_isFocused, false)) return;
    // One more `LateUpdate` hides the caret mark, and then turns updating off.
    SetUpdating(true);
    onEndEdit(std::string(_text));
}

bool InputField::OnUpdateSelected() {
    if (!_isFocused || !IsInteractable()) return false;
    Insert(Input::TypedText());
    if (Input::GetKeyTyped(Key::Tab)) Insert("\t");
    // At the start, position -1 gives offset 0, and `Replace` ignores the empty range. After "aé"
    // it removes bytes 1 to 3, the whole character.
    if (Input::GetKeyTyped(Key::Backspace)) Replace(OffsetOf(_text, CaretPosition() - 1), _caret, {});
    if (Input::GetKeyTyped(Key::Delete)) Replace(_caret, OffsetOf(_text, CaretPosition() + 1), {});
    if (Input::GetKeyTyped(Key::Left)) SetCaretPosition(CaretPosition() - 1);
    if (Input::GetKeyTyped(Key::Right)) SetCaretPosition(CaretPosition() + 1);
    if (Input::GetKeyTyped(Key::Home)) SetCaretPosition(0);
    if (Input::GetKeyTyped(Key::End)) MoveTextEnd();
    if (Input::GetKeyDown(Key::Enter)) onSubmit(std::string(_text));
    return true;
}

void InputField::OnEnable() {
    if (_label && !_isReadOnly) {
        _label->SetRichText(false);
        // The caret code reads only the first line of the layout.
        _label->SetWraps(false);
        if (GameObject* area = _label->Owner().Parent()) area->GetOrAddComponent<RectMask>();
    }
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::LateUpdate() {
    if (_label && !_isReadOnly) ShowCaret();
    SetUpdating(_isFocused);
}

void InputField::Insert(std::string_view typed) {
    std::string text(typed);
    // Unsigned, because bytes of multi-byte characters could otherwise be negative and be dropped
    // with the control characters.
    std::erase_if(text, [](unsigned char byte) { return byte < ' ' && byte != '\t'; });
    // Keeps what still fits: with a limit of 5 and "abc" present, two characters. When full,
    // nothing is left and `Replace` returns early.
    if (_characterLimit > 0) text.resize(OffsetOf(text, _characterLimit - CharacterCount(_text)));
    Replace(_caret, _caret, text);
}

void InputField::Replace(size_t begin, size_t end, std::string_view text) {
    if (begin == end && text.empty()) return;
    _text.replace(begin, end - begin, text);
    ShowText();
    MoveCaret(begin + text.size());
    onValueChanged(std::string(_text));
}

void InputField::MoveCaret(size_t offset) {
    _caret = offset;
    // Starting the blink again keeps the caret visible just after it moves.
    _blinkStart = Time::UnscaledNow();
    SetUpdating(true);
}

void InputField::ShowText() {
    if (_label) _label->SetText(_text);
    if (_placeholder) _placeholder->SetActive(_text.empty());
}

float InputField::CaretX() const {
    const TextLayout::Line& line = _label->Layout().Lines().front();
    if (line.empty()) return _label->GetRectTransform().GetRect().x;
    const auto after =
        std::ranges::find_if(line, [&](const auto& glyph) { return glyph.piece.offset >= _caret; });
    return after == line.end() ? line.back().origin.x + line.back().advance : after->origin.x;
}

void InputField::ShowCaret() {
    if (!_caretMark && !_isFocused) return;
    if (!_caretMark) {
        auto& image = GameObject::Create("Caret", &_label->Owner()).AddComponent<Image>();
        image.SetColor(_label->GetColor());
        image.SetRaycastTarget(false);
        _caretMark = image.GetRectTransform();
        _caretMark->SetAnchors({0, 0.5f}, {0, 0.5f});
        _caretMark->SetPivot({0, 0.5f});
        _caretMark->SetSize(Vec2(CARET_WIDTH, CARET_HEIGHT) * _label->FontSize());
    }
    RectTransform& label = _label->GetRectTransform();
    // The mark is anchored to the label's left edge, so its position is measured from there.
    const float x = CaretX() - label.GetRect().x;
    _caretMark->SetAnchoredPosition({x, 0});
    // Shown in the first half of each period: 0.3 seconds after a move it is visible, at 0.7
    // hidden.
    _caretMark->Owner().SetActive(_isFocused && std::fmod(Time::UnscaledNow() - _blinkStart, BLINK_PERIOD) <
                                                    BLINK_PERIOD / 2);

    const float room = std::max(label.Size().x - _caretMark->Size().x, 0.0f);
    const float overflow = std::max(_label->Layout().Size().x - room, 0.0f);
    // Scrolls just enough to keep the caret within the room, and no further than the text
    // overflows. With room 96, caret and text end at 150 and no scroll yet, it becomes 54.
    const float scroll = std::min(std::clamp(_scroll, x - room, x), overflow);
    // Moves the label by the change in scroll alone, which preserves the position it was laid out
    // at.
    label.SetAnchoredPositionX(label.AnchoredPosition().x + std::exchange(_scroll, scroll) - scroll);
}

}  // namespace engine
