#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

// The hit-direction arrow: when the own tank takes damage it turns around the screen centre toward
// the shooter, fades in, and fades out 1.5 s after the last hit.
class DamageDirHelper : public engine::Component {
public:
    engine::Ref<engine::ui::Image> damageDir;
    engine::Transform* mTrans = nullptr;

    void Show(engine::Transform* target, engine::Transform* player);
    void Hide();
    // The arrow's rotation about the screen's normal, in degrees: negative for a shooter on the right.
    static float arrowAngle(const glm::vec3& playerForward, const glm::vec3& toShooter);

    void Awake() override;
    void Start() override;

    static void describe(engine::TypeBuilder<DamageDirHelper>& t);

private:
    void fadeTo(float alpha, float seconds);
    engine::Routine fading(float alpha, float seconds);
    engine::Routine hideLater();

    engine::RoutineHandle fade_, hide_;
};

}  // namespace game
