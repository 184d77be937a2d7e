#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

// Switches a rectangle between listed scales (bound to toggles and animation events).
class TransformHelper : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> target;
    std::vector<glm::vec3> scaleList;

    // An index outside the list changes nothing.
    void onSetScale(int index);

    static void describe(engine::TypeBuilder<TransformHelper>& t);
};

}  // namespace game
