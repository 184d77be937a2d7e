#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/flow/ICFSM.h"
#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

// A spawn point of the level: puts a computer tank of its PvE row and team into the local room at its
// own place when one of its events, a state-machine trigger or the room's start asks for it, at most
// `maxSpawnCount` times. The class also keeps, per tank id, the state-machine nodes the tank runs; the
// tank reads them when its model is first assembled.
class AvatarSpawn : public engine::Component {
public:
    enum class AvatarType { Tank = 0 };

    // Level fields.
    int avatarType = static_cast<int>(AvatarType::Tank);
    float delayTime = 0;
    std::string pveNpcId;
    std::string teamId = "0";
    int maxSpawnCount = 1;
    bool spawnWhenInRoom = false;
    std::vector<std::string> messageTrigger;
    std::vector<std::string> messageFSMTrigger;

    engine::Transform* mTrans = nullptr;
    int curSpawnCount = 0;
    std::int64_t spawnAvatarId = 0;

    AvatarSpawn();
    void Awake() override;
    void OnDestroy() override;

    void msgRoomInitFinished();
    // A spawn request: at once, or after `delayTime` seconds (each request its own call).
    void onSpawn();
    // The state machine's spawn trigger naming this point's object.
    void FSM_TRIGGER_SPAWN(std::string param);
    void onSpawnNow();

    static void describe(engine::TypeBuilder<AvatarSpawn>& t);

    // The stored nodes of the tank, or null. The store belongs to the running engine.
    static const std::vector<CFSM::FSMNode>* sGetFSMNode(std::int64_t entityId);
    static void sSetFSMNode(std::int64_t entityId, std::vector<CFSM::FSMNode> nodes);
    static void sCleanFSMNode();

private:
    void listen(bool on);
    void spawnTank();

    Callback<> spawn_, initFinished_;
    Callback<std::string> fsmIgnored_;
    bool listening_ = false;
};

// A waypoint of the level: its place at start joins the ground list (computer tanks wander between
// them) or, for a fly point, the fly list. The lists are shared by all levels of the engine; a node
// leaving takes one equal entry out again.
class PathNode : public engine::Component {
public:
    bool isFlyPoint = false;

    void Start() override;
    void OnDestroy() override;

    // Empty while no engine runs.
    static const std::vector<glm::vec3>& GetAllNodes();
    static std::size_t GetNodeCount() { return GetAllNodes().size(); }
    static const std::vector<glm::vec3>& GetAllFlyNodes();
    static std::size_t GetFlyNodeCount() { return GetAllFlyNodes().size(); }

    static void describe(engine::TypeBuilder<PathNode>& t);

private:
    bool registered_ = false;
    bool registeredFly_ = false;
    glm::vec3 registeredAt_{0.0f};
};

}  // namespace game
