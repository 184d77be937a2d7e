/*
 * Fixes the activity schedule from the time handed to the constructor, and fills a new player's
 * data with the schedule, the first activity records and the quest progress. The schedule is
 * shared between players, so player data gets a copy while runs answers from the original.
 * Activity records and quests are seeded only for ids the constructor was given. Their option
 * texts and counts start in the form the claim handlers read back, and the static helpers let
 * those handlers write the same forms later.
 */
#include "ActiveSeeds.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "protocol/social_activity/social_records.h"

namespace devserver {
namespace {

using namespace game::protocol;

constexpr std::int64_t kDay = 86400;

bool has(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// These ids get bounds of 0 in the schedule, which runs reads as open at both ends.
bool unbounded(const std::string& id) {
    for (const char* daily : {"continuelogin", "monthsign", "viplevel", "newbag", "goldfactory", "dayonline"})
        if (id == daily) return true;
    return false;
}

// {1,2} gives "[1,2]" and no values give "[]".
std::string joined(const std::vector<std::int64_t>& values) {
    std::string text;
    for (const auto v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
    return "[" + text + "]";
}

// The month is taken in UTC and must keep the form of monthKey in ActiveServer.cpp, or a seeded
// sign-in record would read as one of another month. tm_year counts from 1900 and tm_mon from 0,
// so March 2031 gives "203103".
std::string thisMonth() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d", utc.tm_year + 1900, utc.tm_mon + 1);
    return text;
}

}  // namespace

ActiveSeeds::ActiveSeeds(const std::vector<std::string>& activityIds,
                         const std::vector<std::string>& questIds, std::int64_t nowSeconds)
    : activityIds_(activityIds), questIds_(questIds) {
    const auto at = [](std::int64_t seconds) { return static_cast<std::int32_t>(seconds); };
    for (const std::string& id : activityIds) {
        auto entry = std::make_shared<ClientActive>();
        entry->set_id(id);
        if (unbounded(id)) {
            entry->set_start(0);
            entry->set_endtime(0);
        } else if (id == "limit1") {  // ending soon
            entry->set_start(at(nowSeconds - kDay));
            entry->set_endtime(at(nowSeconds + 600));
        } else if (id == "battlebonus") {  // not started
            // It begins one day ahead and ends eight days ahead, so it runs for seven days.
            entry->set_start(at(nowSeconds + kDay));
            entry->set_endtime(at(nowSeconds + 8 * kDay));
        } else {
            entry->set_start(at(nowSeconds - kDay));
            entry->set_endtime(at(nowSeconds + 30 * kDay));
        }
        schedule_.push_back(std::move(entry));
    }
}

// The start is inclusive and the end exclusive: "limit1", which ends 600 seconds after the
// server's start, runs at 599 and no longer at 600. An id that is not scheduled does not run.
bool ActiveSeeds::runs(const std::string& id, std::int64_t nowSeconds) const {
    return std::any_of(schedule_.begin(), schedule_.end(), [&](const auto& entry) {
        return entry->id() == id && (entry->start() == 0 || entry->start() <= nowSeconds) &&
               (entry->endtime() == 0 || nowSeconds < entry->endtime());
    });
}

// Each entry is copied, not just its pointer, so a change to a reply cannot reach the shared
// schedule.
ActiveSeeds::Schedule ActiveSeeds::scheduleCopy() const {
    Schedule out;
    for (const auto& entry : schedule_) out.push_back(std::make_shared<ClientActive>(*entry));
    return out;
}

std::shared_ptr<Active> ActiveSeeds::addOnlineSeconds(EnterGameResponse::Data& data, std::int64_t seconds) {
    auto it = std::find_if(data.active().begin(), data.active().end(),
                           [](const auto& a) { return a->activeno() == "dayonline"; });
    if (it == data.active().end()) {
        auto record = std::make_shared<Active>();
        record->set_activeno("dayonline");
        record->set_rewardnum(0);
        // Inserting can move the vector's storage, so the iterator it returns replaces the old
        // one.
        it = data.active().insert(data.active().end(), std::move(record));
    }
    // An extra without a number counts as 0: "120" and 30 more seconds give "150", an empty text
    // gives "30".
    std::int64_t online = 0;
    const std::string& extra = (*it)->extra();
    std::from_chars(extra.data(), extra.data() + extra.size(), online);
    (*it)->set_extra(std::to_string(online + seconds));
    return *it;
}

// Month "203103", days {1,2}, one re-sign and no milestones give
// {"month":"203103","days":[1,2],"resign":1,"extra":[]}. monthSignOf reads these member names
// back, so both must change together.
std::string ActiveSeeds::monthSignText(const std::string& month, const std::vector<std::int64_t>& days,
                                       std::int64_t resigned, const std::vector<std::int64_t>& milestones) {
    return R"({"month":")" + month + R"(","days":)" + joined(days) + R"(,"resign":)" +
           std::to_string(resigned) + R"(,"extra":)" + joined(milestones) + "}";
}

// Records are appended without a look for existing ones, so the data must be that of a player not
// seeded before.
void ActiveSeeds::seed(EnterGameResponse::Data& data, std::int64_t accountId) const {
    data.activecfgs() = scheduleCopy();
    const auto add = [&](const std::string& no, std::int32_t rewardnum, const std::string& option,
                         std::int32_t hasdone, const std::string& extra) {
        if (!has(activityIds_, no)) return;
        auto active = std::make_shared<Active>();
        active->set_activeno(no);
        active->set_rewardnum(rewardnum);
        active->set_optioninfo(option);
        active->set_hasdone(hasdone);
        if (!extra.empty()) active->set_extra(extra);
        data.active().push_back(std::move(active));
    };
    add("continuelogin", 0, "[0,0,0]", 0, "");
    add("monthsign", 0, monthSignText(thisMonth(), {}, 0, {}), 0, "");
    add("viplevel", 0, "[]", 0, "");
    add("newbag", 0, "", 0, "");
    // The count starts at 1 because goldFactory pays entry rewardnum - 1, so the first claim pays
    // the first entry.
    add("goldfactory", 1,
        R"({"reward":["{\"dollar\":\"1000_0_0\"}","{\"dollar\":\"2000_0_0\"}","{\"dollar\":\"3000_0_0\"}"]})",
        0, "");
    // No time online, no letter and nothing spent yet: the login's clock, the wheel's letter slot and the
    // purchases add to them.
    add("dayonline", 0, "r_turntable", 0, "0");
    add("facebookinvite", 0, "", 0, "");
    add("nightfight", 0, "", 0, "");
    add("collectletters", 0, "{}", 0, "");
    add("cost1", 0, "{}", 0, "");
    auto quest = std::make_shared<Quest>();
    quest->set_id(accountId);
    std::string schedule;
    // A new player has fought no battle yet: only the level quests count what the player has (level 5).
    // A chain of achievements starts at its first step; claiming a step opens the next.
    for (const auto& [questNo, progress] : {std::pair{"q_victory_chest", 0},
                                            {"q_first_win", 0},
                                            {"q_lv3", 5},
                                            {"q_lv5", 5},
                                            {"q_daily_fight", 0},
                                            {"q_daily_kill", 0},
                                            {"q_daily_all", 0}})
        if (has(questIds_, questNo))
            schedule += (schedule.empty() ? "" : ",") + std::string("\"") + questNo +
                        "\":" + std::to_string(progress);
    // The progress is stored as JSON text, such as {"q_first_win":0,"q_lv3":5}.
    quest->set_schedule("{" + schedule + "}");
    quest->set_completed("[]");
    data.set_quest(std::move(quest));
}

}  // namespace devserver
