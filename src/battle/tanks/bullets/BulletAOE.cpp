/*
 * Reports area hits to the room and runs a shot that ends by timer. The area bullet replaces the
 * base class's HitFinished: it walks the registered entities, keeps those the shooter can lock
 * within the radius, and sends their room ids in one report. The timed shot fires like any bullet,
 * then schedules its own return to the pool.
 */
#include "battle/tanks/bullets/BulletAOE.h"

#include <glm/geometric.hpp>

#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "core/Logger.h"
#include "engine/Transform.h"

namespace game {
namespace {

std::string text(const glm::vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

}  // namespace

void BulletAOE::describe(engine::TypeBuilder<BulletAOE>& t) {
    // The inherited "HitFinished" entry still reaches the override below, because a pointer to a
    // virtual method calls the object's own version.
    t.inherit<BulletBase>().method("msgFireAnimationFinished", &BulletAOE::msgFireAnimationFinished);
}

void BulletAOE::msgFireAnimationFinished(std::string text) {
    Logger::Log("msgFireAnimationFinished" + text, "white");
}

void BulletAOE::HitFinished() {
    if (!isPlayer) return;
    EntityManager* registry = EntityManager::instance();
    auto* shooter = registry ? dynamic_cast<TankAvatar*>(registry->getEntity(shooterId)) : nullptr;
    // A missing registry leaves `shooter` null, so this return also protects the loop over the
    // registry.
    if (!shooter) return;
    const glm::vec3 at = transform()->position();
    std::vector<std::int64_t> targets;
    for (const auto& entity : registry->entities()) {
        auto* avatar = dynamic_cast<Avatar*>(entity.get());
        if (!avatar || !shooter->canLockByPlayer(avatar, true) || !avatar->getTransform()) continue;
        const glm::vec3 position = avatar->getTransform()->position();
        // Distance is measured in three dimensions to the avatar's origin, and the edge counts:
        // with a radius of 5, a target exactly 5 away is hit.
        if (glm::length(position - at) > attackradius) continue;
        const auto id = roomIdOf(*avatar);
        if (!id) continue;
        const bool npc = avatar->chrGetType() == kNpcType;
        // The log names an NPC by its entity id, but the report carries the room id for every
        // target.
        Logger::Log(std::string(npc ? "hit npc id = " : "hit target id = ") +
                        std::to_string(npc ? avatar->entityId() : *id) + ", position = " + text(position) +
                        ", bulletId = " + bulletId,
                    "white");
        targets.push_back(*id);
    }
    // A shot that caught nobody is still reported, as the list {0}.
    if (targets.empty()) targets.push_back(0);
    sendHitReport(at, std::move(targets), 0);
}

void BulletSkillBall::describe(engine::TypeBuilder<BulletSkillBall>& t) {
    t.inherit<BulletBase>().method(kDestroyCall, &BulletSkillBall::manualDestroy);
}

void BulletSkillBall::Fire(std::int64_t shooter, const BulletTargetInfo& target, const glm::vec3& direction,
                           const std::string& equipNo, float flyTime) {
    BulletBase::Fire(shooter, target, direction, equipNo, flyTime);
    // The timer finds its method by name, so `kDestroyCall` must be the name registered in
    // describe. objDisable cancels the timer if the bullet is put away sooner.
    Invoke(kDestroyCall, destroyTime);
}

}  // namespace game
