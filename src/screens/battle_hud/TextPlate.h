#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class Text;
}

namespace game {

// A dark plate under a centred battle text drawn over the scene (a number over a tank, the lock's
// distance, the clock): the text stays readable over sky and sand alike. The plate sits on an image
// placed before its text under the same parent; each frame it takes the text's place, scale and size
// plus `padding`, and shows only while the text shows something.
class TextPlate : public engine::Component {
public:
    engine::Ref<engine::ui::Text> text;
    glm::vec2 padding{16.0f, 4.0f};

    void LateUpdate() override;
    // Fits the plate to its text now.
    void fit();

    static void describe(engine::TypeBuilder<TextPlate>& t);
};

}  // namespace game
