#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "battle/flow/ICFSM.h"

namespace game {

// The spawn points of computer tanks in local rooms keep, per tank id, the state-machine nodes the
// tank runs; the tank reads them when its model is first assembled.
class AvatarSpawn {
public:
    // The stored nodes of the tank, or null.
    static const std::vector<CFSM::FSMNode>* sGetFSMNode(std::int64_t entityId);
    static void sSetFSMNode(std::int64_t entityId, std::vector<CFSM::FSMNode> nodes);
    static void sCleanFSMNode();

private:
    static inline std::map<std::int64_t, std::vector<CFSM::FSMNode>> s_fsmNodes;
};

}  // namespace game
