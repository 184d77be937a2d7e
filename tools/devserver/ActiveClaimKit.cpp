/*
 * Works on a player's quest and activity records, whose progress is kept as JSON text inside
 * protocol objects. The functions parse that text, change the result and write it back into the
 * ledger's own data. The client's copy is separate: an altered record also has to be put into
 * ledger.change(), by changed() for activities and by finishQuest() for the quest record, after
 * the last edit. countQuests() leaves that step to its caller.
 */
#include "ActiveClaimKit.h"

#include <algorithm>
#include <vector>

#include <boost/json.hpp>

#include "Replies.h"
#include "protocol/codec/change_sets.h"
#include "protocol/social_activity/SocialRecordTexts.h"

namespace devserver::activeclaims {

namespace json = boost::json;
using game::protocol::Active;

// Whole days by integer division, so the number moves on at each multiple of 86400 seconds: 172799
// gives 1 and 172800 gives 2.
std::int64_t today() {
    return nowSeconds() / 86400;
}

// Returns the ledger's own record, not a copy, so edits through the pointer change the player's
// data. An unknown number adds a record, so call it only when there is something to store.
std::shared_ptr<Active> activeOf(PlayerLedger& ledger, const std::string& no) {
    for (const auto& active : ledger.data().active())
        if (active->activeno() == no) return active;
    auto active = std::make_shared<Active>();
    active->set_activeno(no);
    active->set_rewardnum(0);
    ledger.data().active().push_back(active);
    return active;
}

// Puts a copy into the change set, replacing an earlier one with the same number so that each
// activity is listed once. Edits made after this call are not in it until it is called again.
void changed(PlayerLedger& ledger, const std::shared_ptr<Active>& active) {
    auto& list = ledger.change()->active();
    for (auto& entry : list)
        if (entry->activeno() == active->activeno()) {
            *entry = *active;
            return;
        }
    list.push_back(std::make_shared<Active>(*active));
}

bool pay(const InventoryData& data, PlayerLedger& ledger, const std::string& reward) {
    const auto rows = rewardRows(data, reward);
    if (rows.empty()) return false;
    // Read once, so that all rows of a reward are granted as of the same moment.
    const std::int64_t now = nowSeconds();
    for (const RewardRow& row : rows)
        if (!ledger.grant(row.type, row.count, row.life, now) && row.count != 0) return false;
    return true;
}

namespace {

// A chain's next step opens once the step before it is claimed, with the count reached so far.
void openNextStep(const InventoryData& data, game::protocol::Quest& quest, const json::object* row,
                  const std::string& questNo, std::int64_t done,
                  const std::vector<game::protocol::SocialRecordTexts::Progress>& progress,
                  const std::vector<std::string>& completed) {
    // Only the first id of the list is followed. A step that already has progress or is completed
    // is left alone, so its count is not overwritten.
    const auto next = listOf(field(row, "nextid"));
    if (next.empty()) return;
    const std::string nextNo = textOf(next.front());
    const bool known =
        std::any_of(progress.begin(), progress.end(), [&](const auto& p) { return p.questNo == nextNo; }) ||
        std::find(completed.begin(), completed.end(), nextNo) != completed.end();
    if (nextNo == questNo || known || !data.row("quest", nextNo)) return;
    // Built anew from the progress read before the claim, plus the next step: a chain claimed at 7
    // opens its next step at 7, not at 0.
    json::object schedule;
    for (const auto& p : progress) schedule[p.questNo] = p.count;
    schedule[nextNo] = done;
    quest.set_schedule(json::serialize(schedule));
}

}  // namespace

// With `reached` the caller vouches that the target is met and the recorded count is not tested. A
// quest already completed returns Done before anything is paid, so a repeated claim earns nothing.
QuestFinish finishQuest(const InventoryData& data, PlayerLedger& ledger, const std::string& questNo,
                        bool reached) {
    using game::protocol::SocialRecordTexts;
    const json::object* row = data.row("quest", questNo);
    const auto& quest = ledger.data().quest();
    if (!row || !quest) return QuestFinish::Unknown;
    std::vector<SocialRecordTexts::Progress> progress;
    std::vector<std::string> completed;
    try {
        progress = SocialRecordTexts::questProgress(text(quest->schedule()));
        completed = SocialRecordTexts::completedQuests(text(quest->completed()));
    } catch (const std::exception&) {
        return QuestFinish::Unknown;
    }
    if (std::find(completed.begin(), completed.end(), questNo) != completed.end()) return QuestFinish::Done;
    std::int64_t done = 0;
    for (const auto& p : progress)
        if (p.questNo == questNo) done = p.count;
    if (!reached && done < number(field(row, "target"))) return QuestFinish::Unmet;
    const auto rewards = listOf(field(row, "reward"));
    // Paid before the quest is marked completed: a reward that cannot be paid leaves it open to
    // claim.
    if (rewards.empty() || !pay(data, ledger, textOf(rewards.front()))) return QuestFinish::Unknown;
    completed.push_back(questNo);
    std::string list;
    // Builds the inside of a JSON array of strings: the ids 11 and 12 become "11","12".
    for (const auto& no : completed) list += (list.empty() ? "\"" : ",\"") + no + "\"";
    quest->set_completed("[" + list + "]");
    openNextStep(data, *quest, row, questNo, done, progress, completed);
    // A finished daily quest counts towards the quests of all the day's quests.
    if (rowText(row, "showtype") == "daily")
        countQuests(data, *quest, [](const std::string& type) { return type == "dailyfinish" ? 1 : 0; });
    // Copied last, so that the change holds the completed list, the opened step and the daily
    // count together.
    ledger.change()->set_quest(std::make_shared<game::protocol::Quest>(*quest));
    return QuestFinish::Paid;
}

// Adds what `gain` returns for a quest's type to each open quest and tells whether any count
// moved. Counts are not capped at the target.
bool countQuests(const InventoryData& data, game::protocol::Quest& quest,
                 const std::function<std::int32_t(const std::string& type)>& gain) {
    using game::protocol::SocialRecordTexts;
    std::vector<SocialRecordTexts::Progress> progress;
    std::vector<std::string> completed;
    try {
        progress = SocialRecordTexts::questProgress(text(quest.schedule()));
        completed = SocialRecordTexts::completedQuests(text(quest.completed()));
    } catch (const std::exception&) {
        return false;  // a record this server cannot read is left as it is
    }
    bool changedAny = false;
    json::object schedule;
    for (auto& p : progress) {
        const json::object* row = data.row("quest", p.questNo);
        const bool done = std::find(completed.begin(), completed.end(), p.questNo) != completed.end();
        // Completed quests and those without a table row gain nothing, and a gain of 0 or less is
        // ignored. Their counts still go into the new schedule below, or they would be lost from
        // it.
        if (const std::int32_t add = row && !done ? gain(rowText(row, "type")) : 0; add > 0) {
            p.count += add;
            changedAny = true;
        }
        schedule[p.questNo] = p.count;
    }
    if (changedAny) quest.set_schedule(json::serialize(schedule));
    return changedAny;
}

// Adds everything in ledger.paid() to the running activities that total spending. Calling it again
// with the same payments would add them twice.
void countSpending(const InventoryData& data, PlayerLedger& ledger) {
    if (ledger.paid().empty()) return;
    const json::object* rows = data.table("active");
    if (!rows) return;
    for (const auto& [id, row] : *rows) {
        if (!row.is_object()) continue;
        const json::object* o = &row.as_object();
        if (rowText(o, "type") != "cost" || rowText(o, "targettype") != "total") continue;
        const std::string no(id);
        if (!data.activityRuns(no)) continue;
        const json::value extr = parsed(field(o, "extr"));
        std::vector<std::pair<std::string, std::int64_t>> gains;
        for (const json::value& step :
             listOf(extr.is_object() ? extr.as_object().if_contains("cost") : nullptr))
            if (step.is_object())
                for (const auto& pair : step.as_object()) {
                    const std::string type(pair.key());
                    const auto paid = ledger.paid().find(PlayerLedger::currencyKey(type));
                    // A currency may stand in several steps but is counted once: with steps at 100
                    // and 500 of one currency, a payment of 50 adds 50, not 100.
                    const bool counted = std::any_of(gains.begin(), gains.end(),
                                                     [&](const auto& gain) { return gain.first == type; });
                    if (paid != ledger.paid().end() && !counted) gains.emplace_back(type, paid->second);
                }
        // Left before activeOf(), which would otherwise add an empty record for an activity the
        // payment does not touch.
        if (gains.empty()) continue;
        const auto record = activeOf(ledger, no);
        json::object option = optionOf(*record);
        json::object spent = memberObject(option, "cost");
        // Adds to the total stored under the currency's name as the step spells it: 30 from before
        // and 50 now make 80.
        for (const auto& [type, amount] : gains) spent[type] = number(spent.if_contains(type)) + amount;
        option["cost"] = std::move(spent);
        record->set_optioninfo(json::serialize(option));
        changed(ledger, record);
    }
}

const json::object* activityRow(const InventoryData& data, const std::string& id) {
    return data.row("active", id);
}

std::string rowText(const json::object* row, const char* key) {
    const json::value* v = field(row, key);
    return v ? textOf(*v) : std::string();
}

// Empty or unreadable text gives an empty object, so callers can add members without a test.
json::object optionOf(const Active& record) {
    json::error_code error;
    json::value value = json::parse(record.optioninfo(), error);
    return !error && value.is_object() ? value.as_object() : json::object();
}

// A copy, also when the member is stored as JSON text; to keep a change, it must be assigned back,
// as countSpending() does.
json::object memberObject(const json::object& o, const char* key) {
    const json::value parsedValue = parsed(o.if_contains(key));
    return parsedValue.is_object() ? parsedValue.as_object() : json::object();
}

// Accepts a value given directly or as JSON text in a string, and unwraps one level only. A
// missing value or text that does not parse gives null.
json::value parsed(const json::value* value) {
    if (!value) return nullptr;
    if (value->is_string()) {
        json::error_code error;
        json::value inner = json::parse(value->as_string(), error);
        return error ? json::value(nullptr) : inner;
    }
    return *value;
}

}  // namespace devserver::activeclaims
