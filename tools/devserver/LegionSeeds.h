#pragma once
#include <cstdint>
#include <map>
#include <memory>

namespace game::protocol {
class Legion;
}

namespace devserver {

// The legions the server starts with, led and filled by the social seed players, each with events and
// battle reports: 7001 lets anyone join, 7002 takes applications, 7003 takes nobody. Ids stay within
// 32 bits so that a search by number finds them.
std::map<std::int64_t, std::shared_ptr<game::protocol::Legion>> seedLegions(std::int32_t now);

}  // namespace devserver
