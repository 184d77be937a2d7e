#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

enum class FollowArrow { H = 0, V = 1 };

// Mirrors another rectangle's position along one axis whenever a scroll view moves.
class FollowScrollRect : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> moveobj;
    engine::Ref<engine::ui::RectTransform> targetobj;
    FollowArrow arrow = FollowArrow::H;

    void ScorllRectChange(glm::vec2 ignored);
    void onScrollChanged() { ScorllRectChange({0, 0}); }

    static void describe(engine::TypeBuilder<FollowScrollRect>& t);
};

}  // namespace game
