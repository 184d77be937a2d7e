#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "protocol/account_items/enter_game.h"

namespace boost::json {
class object;
}  // namespace boost::json

namespace devserver {

// The once-only claims of a player: the periods (day, level, tier...) claimed, by key.
using Claims = std::map<std::string, std::set<std::int64_t>>;

// The records that decide whether something may be paid again (activities, quests, mail, the friend
// gifts sent and the claims), as the account file keeps them beside the currencies, so that a restart pays
// nothing twice.
void writeClaimRecords(const game::protocol::EnterGameResponse::Data& data, const Claims& claims,
                       boost::json::object& inventory);
// Lays the kept records over the seeded ones; a record kind the inventory does not hold keeps its seed.
void readClaimRecords(const boost::json::object& inventory, game::protocol::EnterGameResponse::Data& data,
                      Claims& claims);
// A mail id of `prefix` and a number that none of the player's mail has, kept mail of earlier runs too.
std::string freshMailId(const game::protocol::EnterGameResponse::Data& data, const std::string& prefix);

}  // namespace devserver
