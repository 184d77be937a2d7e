#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

namespace game {

struct NpcInfo;

// The NPC row of that key, null when the table (or the row) is missing.
std::shared_ptr<NpcInfo> findNpcRow(std::string_view npcId);
// The logged-in user's id, 0 without one: the client that drives an NPC whose controller it is.
std::int64_t localUserId();

}  // namespace game
