#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <boost/json/fwd.hpp>

#include "InventoryKit.h"
#include "protocol/social_activity/social_records.h"

namespace devserver::activeclaims {

// The day number of the server clock.
std::int64_t today();

// The player's record of an activity; created when the player has none.
std::shared_ptr<game::protocol::Active> activeOf(PlayerLedger& ledger, const std::string& no);

// The changed record goes into the change set, once.
void changed(PlayerLedger& ledger, const std::shared_ptr<game::protocol::Active>& active);

// Grants a reward key; false when the key has no rows or a row of something cannot be granted (the
// request is then refused, and what was granted before it goes back with the rest). A row of none of
// something grants nothing.
bool pay(const InventoryData& data, PlayerLedger& ledger, const std::string& reward);

// How finishing a quest ended.
enum class QuestFinish { Paid, Unknown, Done, Unmet };
// Pays a quest's reward and marks it completed, the quest record into the change set. `reached` counts
// the quest as at its target whatever its progress (a quest the request itself fulfils).
QuestFinish finishQuest(const InventoryData& data, PlayerLedger& ledger, const std::string& questNo,
                        bool reached = false);

// Adds to the progress of every quest of the record whose row is of a kind `gain` names (the quest
// table's "type": "fight", "win", "kill", "dailyfinish", ...); a quest already completed keeps its count.
// True when a count changed.
bool countQuests(const InventoryData& data, game::protocol::Quest& quest,
                 const std::function<std::int32_t(const std::string& type)>& gain);

// Counts what the request paid towards the spending activities that run now (rows of type "cost" and
// target "total"): each currency a step of the row names adds its amount to the record's "cost", the
// record into the change set.
void countSpending(const InventoryData& data, PlayerLedger& ledger);

const boost::json::object* activityRow(const InventoryData& data, const std::string& id);
std::string rowText(const boost::json::object* row, const char* key);

// A JSON member read from its own text when the data gives it as a string.
boost::json::value parsed(const boost::json::value* value);
// A record's option text as an object; an empty object when it holds none.
boost::json::object optionOf(const game::protocol::Active& record);
// An object member of `o`, also when given as text; an empty object when it holds none.
boost::json::object memberObject(const boost::json::object& o, const char* key);

}  // namespace devserver::activeclaims
