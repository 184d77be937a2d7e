/*
 * Turns typed text, keys and strings set by code into the stored UTF-8 text of a field. Added
 * characters pass one at a time through accepts, which judges them against the text kept so far;
 * change then stores the result, refreshes the display and raises onValueChanged. Selection drives
 * editing: OnSelect takes the focus and remembers the text for Escape, while OnDeselect drops the
 * focus and raises onEndEdit. Return on a submitting field and Escape therefore end editing by
 * giving up the selection.
 */
#include "engine/ui/InputField.h"

#include <string_view>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool isLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

}  // namespace

// Judges `c` only as an addition at the end of `cur`, so callers must feed characters in order.
// Under Decimal, "-1.5" passes, but a second '.' or a later '-' is refused.
bool InputField::accepts(const std::u32string& cur, char32_t c) const {
    const bool newline = c == U'\n' && static_cast<LineType>(lineType_) == LineType::MultiLineNewline;
    if ((c < 0x20 && !newline) || c == 0x7F) return false;
    // The text is UTF-32 here, so the limit counts code points: an accented letter of two UTF-8
    // bytes uses up one.
    if (characterLimit_ > 0 && cur.size() >= static_cast<std::size_t>(characterLimit_)) return false;
    switch (characterValidation()) {
        case CharacterValidation::None:
            return true;
        case CharacterValidation::Integer:
            return isDigit(c) || (c == U'-' && cur.empty());
        case CharacterValidation::Decimal:
            return isDigit(c) || (c == U'-' && cur.empty()) ||
                   (c == U'.' && cur.find(U'.') == std::u32string::npos);
        case CharacterValidation::Alphanumeric:
            return isDigit(c) || isLetter(c);
        case CharacterValidation::Name:
            // A space or apostrophe must follow a letter, so a name can neither start with one nor
            // hold two in a row.
            return isLetter(c) ||
                   ((c == U' ' || c == U'\'') && !cur.empty() && cur.back() != U' ' && cur.back() != U'\'');
        case CharacterValidation::EmailAddress:
            if (c == U'@') return cur.find(U'@') == std::u32string::npos;
            return isDigit(c) || isLetter(c) ||
                   std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) != std::u32string_view::npos;
    }
    return false;
}

void InputField::setText(std::string text) {
    // Text set by code obeys the same rules as typed text.
    std::u32string kept;
    // A refused character is skipped and the rest still tried: under Integer, "12-3" becomes
    // "123".
    for (char32_t c : decodeUtf8(text, false))
        if (accepts(kept, c)) kept.push_back(c);
    change(encodeUtf8(kept), true);
}

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Running the stored text through the rules again cuts it to the new limit: "hello" with a
    // limit of 3 becomes "hel".
    setText(text_);
}

void InputField::change(std::string text, bool notify) {
    // Unchanged text still refreshes the display but raises no event.
    if (text == text_) return show();
    text_ = std::move(text);
    show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::show() {
    if (Text* t = textComponent_.get()) {
        // What a field holds shows as typed: "<b>" in a name or a sign is text, never markup.
        t->setSupportRichText(false);
        t->setText(static_cast<InputType>(inputType_) == InputType::Password
                       ? std::string(decodeUtf8(text_, false).size(), '*')
                       : text_);
    }
    if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

void InputField::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) Select();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    focused_ = true;
    original_ = text_;
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    // Without this check a deselection that ends no editing would raise onEndEdit.
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::DeactivateInputField() {
    auto& events = EventSystem::current();
    // The selection is cleared only while this field holds it, so another object's selection
    // survives.
    if (events.currentSelectedGameObject() == gameObject()) events.SetSelectedGameObject(nullptr);
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused_ || !IsInteractable()) return;
    std::u32string now = decodeUtf8(text_, false);
    const std::size_t before = now.size();
    for (char32_t c : decodeUtf8(utf8, false)) {
        // The callback sees the characters already accepted from this same input, and its
        // replacement must still pass accepts.
        if (onValidateInput) c = onValidateInput(encodeUtf8(now), static_cast<int>(now.size()), c);
        if (c != 0 && accepts(now, c)) now.push_back(c);
    }
    // The loop can only append, so an equal length means an equal text.
    if (now.size() != before) change(encodeUtf8(now), true);
}

void InputField::OnKeyInput(Key key) {
    if (!focused_ || !IsInteractable()) return;
    switch (key) {
        case Key::Backspace: {
            std::u32string now = decodeUtf8(text_, false);
            if (!now.empty()) {
                now.pop_back();
                change(encodeUtf8(now), true);
            }
            return;
        }
        case Key::Return:
            if (static_cast<LineType>(lineType_) == LineType::MultiLineNewline) return OnTextInput("\n");
            // Listeners run while the field is still focused; onEndEdit follows through the
            // deselection.
            onSubmit.Invoke(text_);
            DeactivateInputField();
            return;
        case Key::Escape:
            // The old text goes back before the deselection, so onEndEdit reports the restored
            // text.
            change(original_, true);
            DeactivateInputField();
            return;
        default:
            return;
    }
}

void InputField::describe(TypeBuilder<InputField>& t) {
    t.inherit<Selectable>()
        .field("textComponent", &InputField::textComponent_)
        .field("placeholder", &InputField::placeholder_)
        .field("text", &InputField::text_)
        .field("characterLimit", &InputField::characterLimit_)
        .field("characterValidation", &InputField::characterValidation_)
        .field("lineType", &InputField::lineType_)
        .field("inputType", &InputField::inputType_)
        .field("onValueChanged", &InputField::onValueChanged)
        .field("onEndEdit", &InputField::onEndEdit)
        .field("onSubmit", &InputField::onSubmit);
}

}  // namespace engine::ui
