/*
 * Shows a pooled damage number at a hit and starts its animation. The label's scale is set first
 * because the later clamping needs it. The hit's screen point is then scattered, kept inside the
 * parent and written both as local position and as an offset from the anchors. finishPlay returns
 * the object to the pool, and objEnable resets its scale for the next use.
 */
#include "screens/battle_hud/DamagePop.h"

#include <algorithm>
#include <random>

#include "core/DelayDestroy.h"
#include "core/ObjectCachePool.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void DamagePop::describe(engine::TypeBuilder<DamagePop>& t) {
    t.field("damageLabel", &DamagePop::damageLabel)
        .field("animatorObj", &DamagePop::animatorObj)
        .field("delayObj", &DamagePop::delayObj)
        .method("finishPlay", &DamagePop::finishPlay);
}

void DamagePop::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1.0f));
}

void DamagePop::dmpSetDamage(const glm::vec3& position, int damage, bool critical) {
    // Damage 0 is never plain, so a ricochet gets the red, enlarged look even when critical is
    // false.
    const bool plain = damage != 0 && !critical;
    if (auto* label = damageLabel.get()) {
        label->setColor(plain ? glm::vec4(1.0f) : glm::vec4(1, 0, 0, 1));
        label->transform()->setLocalScale(glm::vec3(plain ? 1.0f : 1.5f));
        label->setText(damage > 0 ? "-" + std::to_string(damage) : Localization::Get("ui_bullet_ricochet"));
    }
    engine::Transform* own = transform();
    if (const engine::Camera* camera = engine::Camera::main()) {
        // The interface's world space is the screen's pixel space.
        const glm::vec3 screen = camera->WorldToScreenPoint(position);
        own->setPosition({screen.x, screen.y, own->position().z});
    }
    // One generator, seeded on first use, serves every number. The shift of up to 50 to either
    // side and 10 upward sets repeated hits on one point apart.
    static std::mt19937 spread{std::random_device{}()};
    std::uniform_real_distribution<float> across(-50, 50), up(0, 10);
    glm::vec3 at = own->localPosition() + glm::vec3(across(spread), up(spread), 0);
    // A hit at the screen's edge keeps its whole number on the screen.
    const auto* area = dynamic_cast<const engine::ui::RectTransform*>(own->parent());
    const engine::ui::Text* label = damageLabel.get();
    if (area && label && label->rectTransform()) {
        const glm::vec2 half = area->rect().size() * 0.5f;
        const glm::vec2 reach =
            label->rectTransform()->sizeDelta() * glm::vec2(label->transform()->localScale()) * 0.5f;
        // How far the label's centre may lie from the parent's origin: a parent 800 wide and a
        // label 200 wide at scale 1.5 leave 400 - 150 = 250 to each side. A label larger than the
        // parent gives 0, since a negative value would hand clamp a lower bound above its upper
        // one.
        const glm::vec2 room = glm::max(half - reach, glm::vec2(0.0f));
        at.x = std::clamp(at.x, -room.x, room.x);
        at.y = std::clamp(at.y, -room.y, room.y);
    }
    own->setLocalPosition(at);
    // A number just taken from the pool is placed by the next layout pass from its anchors: its offset
    // from them holds the place.
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(own); rect && area) {
        const engine::ui::Rect& room = area->rect();
        // The offset is measured from the pivot's point between the two anchors. In a parent
        // running from -400 to 400, anchors at 0.5 give 0, so x 100 stays 100; anchors at 0 give
        // -400, so it becomes 500.
        const glm::vec2 lo = room.min() + rect->anchorMin() * room.size();
        const glm::vec2 hi = room.min() + rect->anchorMax() * room.size();
        rect->setAnchoredPosition(glm::vec2(at) - (lo + (hi - lo) * rect->pivot()));
    }
    if (auto* animator = animatorObj.get()) animator->Play("DamagePop");
}

void DamagePop::finishPlay() {
    if (auto* pool = ObjectCachePool::instance()) pool->Store(engine::Ref<ObjectCache>(this), false);
}

}  // namespace game
