#pragma once
#include <glm/vec3.hpp>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Animator;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class DelayDestroy;

// A floating damage number over a hit tank: "-" and the damage in white, or red and half again as
// large for a critical hit; a ricochet (damage 0) shows its text in red at that size.
class DamagePop : public ObjectCache {
public:
    engine::Ref<engine::ui::Text> damageLabel;
    engine::Ref<engine::Animator> animatorObj;
    engine::Ref<DelayDestroy> delayObj;
    glm::vec3 offset{0.0f};

    void dmpSetDamage(const glm::vec3& position, int damage, bool critical);
    void finishPlay();
    void objEnable() override;

    static void describe(engine::TypeBuilder<DamagePop>& t);
};

}  // namespace game
