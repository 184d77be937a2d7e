#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/GameAvatarControl.h"
#include "battle/tanks/model/AnimationCaster.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class AudioTrigger;
class LockPoint;
class ParticleTrigger;

// A skill row as a spell task reads it.
struct NpcSpell {
    std::string asset;  // the template's bundle and asset name
    float castTime = 0;
    float duration = 0;
    std::vector<std::string> hardPoints;
};

// The template one spell fire uses, and whether that fire took it from the library (which counts one
// reference on the spell's bundle that the fire must drop).
struct SpellTake {
    engine::Ref<engine::GameObject> templ;
    bool taken = false;
};

// A non-player object the room places (a building, a bomber, a prop, a boss), set up from a room record
// of type NPCTYPE: its model loads under part ids 101 upward, an avatar control places it, and the
// model's first animator, sound and effect triggers are kept.
template <class NPCTYPE>
class NPC : public Avatar {
public:
    static constexpr int kFirstModelPart = 101;

    GameAvatarControl gameAvatarCtrl_;
    engine::Ref<engine::GameObject> seo;
    engine::Ref<engine::Animator> animation;
    engine::Ref<AudioTrigger> audioTrigger;
    engine::Ref<ParticleTrigger> particleTrigger;
    std::unique_ptr<AnimationCaster> hAnimation;

    void setPosition(const glm::vec3& position) override { gameAvatarCtrl_.destPosition = position; }
    void setDirection(const glm::vec3& direction) override { gameAvatarCtrl_.destDirection = direction; }
    glm::vec3 position() const override;

    void FixedUpdate() override { npcPhysicsStep(); }
    virtual void npcPhysicsStep() {}
    // Loads one model per path, the first as part 101; `cbModelLoadFinished` runs once all arrived.
    virtual void npcLoadAsset(const std::vector<std::string>& paths);
    virtual void cbModelLoadFinished();

    void npcAwake();
    void lockPointInit(const std::vector<engine::Ref<LockPoint>>& points);
    void setControlEnable(bool enable) { gameAvatarCtrl_.setControlEnable(enable); }

    // The skill row of a spell; none (logged) when the table lacks it.
    static std::optional<NpcSpell> readSpell(const std::string& spellId);

protected:
    // The shared start of a spell: the animator's bool of the spell on, the template loaded once into
    // `spellPrefabs_`, then the cast time waited out. `take` holds the template afterwards (null when
    // it did not load).
    engine::Routine spellCast(std::string spellId, NpcSpell spell, std::shared_ptr<SpellTake> take);
    // After the fire's objects are made (each holds its own count): drops the count of the fire's take,
    // so a fire from the kept template takes nothing from the objects still alive.
    static void spellRelease(const NpcSpell& spell, const SpellTake& take);

    std::map<std::string, engine::Ref<engine::GameObject>> spellPrefabs_;
};

}  // namespace game
