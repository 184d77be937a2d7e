#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class InputField;
}

namespace game {

// Keeps characters outside the basic multilingual plane (emoji and the like) out of an input field:
// what would reach it as UTF-16 surrogate units is dropped, everything else passes unchanged.
class InputFieldHelper : public engine::Component {
public:
    engine::Ref<engine::ui::InputField> inputObj;

    // The filter's answer for one typed character: 0 (dropped) for a surrogate, else the character.
    static char32_t filter(char32_t c);

    static void describe(engine::TypeBuilder<InputFieldHelper>& t);

protected:
    void Start() override;
};

}  // namespace game
