// The battle panel's assist badge and its edge pointer toward a world position.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "helpers/TankUtils.h"
#include "screens/battle_hud/BattlePVPPanel.h"
#include "screens/battle_hud/BattlePanelUi.h"

namespace game {

using namespace battle_panel;

// Clears what killOther may have left on the shared badge before using it for an assist.
void BattlePVPPanel::killhelp() {
    for (const auto& icon : killiconfronts) show(icon, false);
    enable(revengeText, false);
    setText(killing, "");
    killvoiceValue = "room_kill_assists";
    engine::Ref<BattlePVPPanel> self(this);
    TankUtils::tkuGetSpriteHolderRes(
        "kill", "badge_assists",
        [self](const TankUtils::SpritePtr& sprite) {
            // The Ref guards against a panel destroyed before the sprite arrives.
            if (!self || !sprite || !self->killIcon) return;
            self->killIcon->setSprite(sprite->name);
            if (self->animator) self->animator->Play("Kill");
            self->CancelInvoke("HidKillIcon");
            self->Invoke("HidKillIcon", 1.5);
        },
        false);
}

// Ahead of the turret the marker follows the target's screen position; behind it, the marker
// slides along the bottom edge.
void BattlePVPPanel::ResetPos(engine::Transform* noticeTrans, const glm::vec3& tarPos) {
    auto* own = dynamic_cast<TankAvatar*>(PlayerAvatar::current());
    auto* marker = dynamic_cast<engine::ui::RectTransform*>(noticeTrans);
    const engine::Camera* camera = engine::Camera::main();
    engine::Transform* turret = own ? own->getTurretTransform() : nullptr;
    if (!marker || !camera || !turret) return;
    const glm::vec2 halfScreen{screenSizeX / 2, screenSizeY / 2};
    const glm::vec2 halfMarker = marker->sizeDelta() / 2.0f;
    // A 1000 high screen and a 100 high marker give limits of 450 and -450, which keep the whole
    // marker visible.
    const float top = halfScreen.y - halfMarker.y, bottom = halfMarker.y - halfScreen.y;

    const glm::vec3 toTarget = tarPos - turret->position();
    const glm::vec3 flat{toTarget.x, 0, toTarget.z};
    const float d = glm::length(flat);
    // With distances 10 and 110 and maxScale 0.5, a target 60 away gives scale 0.75; from 110 on
    // it stays 0.5.
    const float s =
        1 - std::min(1.0f, (d - minScaleDistance) / (maxScaleDistance - minScaleDistance)) * maxScale;
    marker->setLocalScale(glm::vec3(s));
    const float ease = moveSpeed * static_cast<float>(engine::Engine::current().clock().deltaTime());
    // Read before setPosition replaces it, because the vertical easing starts from here.
    const float lastY = marker->localPosition().y;

    if (glm::dot(turret->forward(), toTarget) > 0) {
        glm::vec3 screen = camera->WorldToScreenPoint(tarPos);
        screen.z = marker->position().z;
        marker->setPosition(screen);
        // Forces a new side scale the next time the target falls behind.
        maxDistance = 0;
        glm::vec3 at = marker->localPosition();
        at.y = lastY + (std::clamp(at.y, bottom, top) - lastY) * ease;
        marker->setLocalPosition(at);
        return;
    }
    // Behind: along the bottom edge, as far out as the target lies to the side.
    const glm::vec3 ahead{turret->forward().x, 0, turret->forward().z};
    const float heading = glm::length(ahead) > 0 ? std::atan2(ahead.x, ahead.z) : 0;
    // Turning by the negative heading puts the turret's facing on +z, so x is the sideways offset:
    // a target 20 behind and 5 aside gives 5.
    const float a = std::abs((glm::angleAxis(-heading, glm::vec3(0, 1, 0)) * flat).x);
    const float localX = marker->localPosition().x;
    // Fixed once on falling behind so the marker does not jump: half width 500, x 250 and offset
    // 30 give 60, and 500 * 30 / 60 is 250 again.
    if (maxDistance == 0)
        maxDistance =
            localX == 0 || halfScreen.x == 0 ? 1 : std::max(1.0f, a / (std::abs(localX) / halfScreen.x));
    // Facing +z, a target toward +x gives a positive y and goes right.
    const bool right = glm::cross(turret->forward(), toTarget).y > 0;
    const float x = halfScreen.x * std::min(maxDistance, a) / maxDistance;
    marker->setLocalPosition({right ? x : -x, lastY + (-halfScreen.y - lastY) * ease, 0});
}

}  // namespace game
