#include "play/PlayTyping.h"

#include "engine/ui/EventHandlers.h"
#include "engine/ui/InputField.h"

namespace game {

void typeInto(engine::ui::InputField& field, const std::string& text) {
    field.ActivateInputField();
    // One backspace per byte is enough: each takes at least one byte away.
    for (std::size_t left = field.text().size(); left > 0 && !field.text().empty(); --left)
        field.OnKeyInput(engine::ui::Key::Backspace);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t next = at + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        field.OnTextInput(text.substr(at, next - at));
        at = next;
    }
    field.DeactivateInputField();
}

}  // namespace game
