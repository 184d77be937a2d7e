/*
 * Turns the hit arrow toward the shooter and drives its alpha with two coroutines, one that fades
 * and one that waits and then starts the fade-out. A new fade stops the one before it, so two
 * never write the colour against each other, and a new hit restarts the wait. Awake has to store
 * the transform before Show can rotate it.
 */
#include "screens/battle_hud/DamageDirHelper.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"

namespace game {

void DamageDirHelper::describe(engine::TypeBuilder<DamageDirHelper>& t) {
    t.field("damageDir", &DamageDirHelper::damageDir).method("Hide", &DamageDirHelper::Hide);
}

void DamageDirHelper::Awake() {
    mTrans = transform();
}

void DamageDirHelper::Start() {
    fadeTo(0, 0.1f);
}

// The dot product gives the size of the angle, the cross product's y its side. Forward (0,0,1)
// with a shooter along (1,0,0) gives cosine 0 and y 1, so -90.
float DamageDirHelper::arrowAngle(const glm::vec3& playerForward, const glm::vec3& toShooter) {
    const float lengths = glm::length(playerForward) * glm::length(toShooter);
    // A zero vector has no direction and would make the division below fail.
    if (lengths <= 0) return 0;
    // Rounding can push the quotient slightly past 1, where acos returns NaN.
    const float cosine = std::clamp(glm::dot(playerForward, toShooter) / lengths, -1.0f, 1.0f);
    const float angle = glm::degrees(std::acos(cosine));
    const float up = glm::cross(playerForward, toShooter).y;
    return up > 0 ? -angle : angle;
}

void DamageDirHelper::Show(engine::Transform* target, engine::Transform* player) {
    if (!target || !player) return;
    if (hide_) StopCoroutine(hide_);
    const float angle = arrowAngle(player->forward(), target->position() - player->position());
    mTrans->setLocalRotation(glm::quat(glm::radians(glm::vec3(0, 0, angle))));
    fadeTo(1, 0.5f);
    hide_ = StartCoroutine(hideLater());
}

void DamageDirHelper::Hide() {
    fadeTo(0, 0.2f);
}

engine::Routine DamageDirHelper::hideLater() {
    co_await engine::WaitForSecondsRealtime{1.5f};
    Hide();
}

void DamageDirHelper::fadeTo(float alpha, float seconds) {
    if (fade_) StopCoroutine(fade_);
    fade_ = StartCoroutine(fading(alpha, seconds));
}

// Fades count real time: a slowed battle does not hold the arrow.
engine::Routine DamageDirHelper::fading(float alpha, float seconds) {
    auto* image = damageDir.get();
    if (!image) co_return;
    const auto& clock = engine::Engine::current().clock();
    const double start = clock.realtimeSinceStartup();
    // Starting from the present alpha avoids a jump when a fade is cut short: a Show at alpha 0.4
    // passes 0.7 halfway to 1.
    const float from = image->color().a;
    for (;;) {
        const float f =
            seconds > 0 ? static_cast<float>((clock.realtimeSinceStartup() - start) / seconds) : 1.0f;
        glm::vec4 c = image->color();
        c.a = from + (alpha - from) * std::min(1.0f, f);
        image->setColor(c);
        if (f >= 1) co_return;
        co_await engine::NextFrame{};
    }
}

}  // namespace game
