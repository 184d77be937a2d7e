#include "battle/flow/AvatarSpawn.h"

namespace game {

const std::vector<CFSM::FSMNode>* AvatarSpawn::sGetFSMNode(std::int64_t entityId) {
    const auto it = s_fsmNodes.find(entityId);
    return it == s_fsmNodes.end() ? nullptr : &it->second;
}

void AvatarSpawn::sSetFSMNode(std::int64_t entityId, std::vector<CFSM::FSMNode> nodes) {
    s_fsmNodes[entityId] = std::move(nodes);
}

void AvatarSpawn::sCleanFSMNode() {
    s_fsmNodes.clear();
}

}  // namespace game
