#pragma once
#include <memory>
#include <string_view>

namespace game {

struct NpcInfo;

// The NPC row of that key, null when the table (or the row) is missing.
std::shared_ptr<NpcInfo> findNpcRow(std::string_view npcId);

}  // namespace game
