/*
 * Finds an NPC row by its key, scanning the table in order, skipping null rows and returning the
 * first match.
 */
#include "battle/flow/npc/NpcRows.h"

#include "data/DataAccessor.h"
#include "data/DataNpc.h"

namespace game {

std::shared_ptr<NpcInfo> findNpcRow(std::string_view npcId) {
    const auto npcs = DataAccessor::instance().npcGetData();
    if (!npcs) return nullptr;
    for (const auto& row : npcs->npcGet())
        if (row && row->npcId == npcId) return row;
    return nullptr;
}

}  // namespace game
