#pragma once
#include <functional>
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

enum class CharacterValidation {
    None = 0,
    Integer = 1,
    Decimal = 2,
    Alphanumeric = 3,
    Name = 4,
    EmailAddress = 5
};
enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };

// Text typed while it is selected, shown in `textComponent` (the placeholder while empty). Typed
// characters are checked against the validation and the character limit (in characters, 0: none);
// control characters never enter. Return submits a single line (onSubmit, then onEndEdit), Escape
// puts the text back as it was when editing began.
class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    EventBinding onValueChanged;
    EventBinding onEndEdit;
    EventBinding onSubmit;
    // Asked for each typed character (the text so far, the index it would take, the character): the
    // character to enter instead, or 0 to drop it. Runs before the validation and the limit.
    std::function<char32_t(const std::string& text, int index, char32_t added)> onValidateInput;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);
    CharacterValidation characterValidation() const {
        return static_cast<CharacterValidation>(characterValidation_);
    }
    void setCharacterValidation(CharacterValidation v) { characterValidation_ = static_cast<int>(v); }
    bool isFocused() const { return focused_; }
    void ActivateInputField() { Select(); }
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKeyInput(Key key) override;
    void OnTextInput(const std::string& utf8) override;

    static void describe(TypeBuilder<InputField>& t);

protected:
    void Start() override { show(); }

private:
    // The text with `c` appended, or nothing when `c` may not go there.
    bool accepts(const std::u32string& current, char32_t c) const;
    void change(std::string text, bool notify);
    void show();

    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    std::string text_;
    int characterLimit_ = 0;
    int characterValidation_ = 0;
    int lineType_ = 0;
    int inputType_ = 0;
    bool focused_ = false;
    std::string original_;
};

}  // namespace engine::ui
