#include "ui/InputFieldHelper.h"

#include "engine/ui/InputField.h"

namespace game {

void InputFieldHelper::describe(engine::TypeBuilder<InputFieldHelper>& t) {
    t.field("inputObj", &InputFieldHelper::inputObj);
}

char32_t InputFieldHelper::filter(char32_t c) {
    // Above the basic plane a character takes two surrogate units; a lone unit is a surrogate too.
    const bool surrogate = c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF);
    return surrogate ? 0 : c;
}

void InputFieldHelper::Start() {
    if (auto* field = inputObj.get())
        field->onValidateInput = [](const std::string&, int, char32_t c) { return filter(c); };
}

}  // namespace game
