/*
 * Looks up NPC rows and the current user for the NPC code.
 */
#include "battle/flow/npc/NpcLookups.h"

#include "data/DataAccessor.h"
#include "data/DataNpc.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"

namespace game {

std::shared_ptr<NpcInfo> findNpcRow(std::string_view npcId) {
    const auto npcs = DataAccessor::instance().npcGetData();
    if (!npcs) return nullptr;
    // A linear scan: null rows are skipped and the first match wins, so a duplicate key further on
    // is not reached.
    for (const auto& row : npcs->npcGet())
        if (row && row->npcId == npcId) return row;
    return nullptr;
}

std::int64_t localUserId() {
    const Player* player = Player::current();
    return player && player->user ? player->user->id() : 0;
}

}  // namespace game
