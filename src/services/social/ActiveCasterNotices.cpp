/*
 * Builds the lists of activities to advertise and answers whether an activity has something to
 * collect or a spending reward to claim. The rebuild merges table rows, running activities and
 * open room types into one ordered list without duplicates, then picks the big-window subset from
 * it. It refills shared caster members, while the notice and countdown queries are const and
 * compute their answer on each call. Spending progress and battle limits come from the Lua scripts
 * through ActiveLuaWrapper, everything else from the data tables and the caster's own state.
 */
#include <algorithm>

#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/DataRoom.h"
#include "net/Player.h"
#include "protocol/room/room_type_list.h"
#include "protocol/social_activity/social_records.h"
#include "services/room_team/RoomCaster.h"
#include "services/social/ActiveCaster.h"
#include "services/social/ActiveLuaWrapper.h"

namespace game {
namespace {

// Milliseconds, the unit the callers compare against. Without a current player it falls back to
// the helper clock, so the lists can still be built.
std::int64_t serverNow() {
    Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() : HelperConversions::hlpGetMilliseconds();
}

// Keeps the first position of an id. The search is linear.
void addOnce(std::vector<std::string>& list, const std::string& id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

// These ids stay advertised after their end time has passed.
bool isMatchBattle(const std::string& id) {
    return id == "pkmatchbattle" || id == "freematchbattle" || id == "teammatchbattle";
}

// A client-only advert hidden once the continuous-login day reaches the day its condition names.
bool hiddenByCondition(const std::string& condition, std::int32_t signInDay) {
    if (condition.empty()) return false;
    const auto cut = condition.find('_');
    if (condition.substr(0, cut) != "signinday") return false;
    // A condition that names no day hides nothing.
    if (cut == std::string::npos) return false;
    // With "signinday_7" the advert shows on day 6 and is hidden from day 7 on.
    return signInDay >= HelperConversions::hlpObjectToInt(std::string_view(condition).substr(cut + 1));
}

}  // namespace

// Rebuilds curADActivemaps, curADEndTimeMap and curBigADActives from scratch. Insertion order
// matters, because the closing sort is stable: rows of equal order stay client-only adverts first,
// then running activities, then room types.
void ActiveCaster::updatashowadactive() {
    curADActivemaps.clear();
    curADEndTimeMap.clear();
    const auto& data = DataAccessor::instance();
    const auto table = data.activeGetData();
    const auto rooms = data.roomGetData();
    auto rows = table->actGetAllActiveInfo();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
    for (const auto& row : rows) {
        if (row->isonlyclientad <= 0 || hiddenByCondition(row->onlyclientadtargetmap, DaySignInCurDay))
            continue;
        addOnce(curADActivemaps, row->id);
    }
    const std::int64_t now = serverNow();
    // Fetched from Lua at most once per rebuild, and only when a battle row with a named room
    // needs it.
    std::optional<std::map<std::string, std::int32_t>> battleLimits;
    for (const auto& entry : CurActives) {
        if (!entry) continue;
        const std::string id = entry->id().value_or("");
        const auto row = table->actGetActiveInfo(id);
        if (!row) continue;
        // Sold out needs a row with a target and a known limit entry with nothing left. An
        // activity without a limit entry counts as available.
        const auto soldOut = [&] {
            const auto it = ActionLimitMap.find(row->id);
            return !row->target.empty() && it != ActionLimitMap.end() && it->second.leftcount < 1;
        };
        bool limitChecks = true;
        if (entry->endtime() != 0) {
            // Seconds to milliseconds, widened to 64 bits first because the product of a
            // present-day timestamp overflows 32 bits.
            const std::int64_t end = std::int64_t{entry->endtime()} * 1000;
            if (!isMatchBattle(id) && end < now) continue;
            // Recorded before the sold-out test, so an activity skipped below can still have an
            // end time here.
            curADEndTimeMap[id] = end;
            // For an entry with an end time, a row num below 1 turns off both the sold-out test
            // and the battle limit. Without an end time, it turns off only the sold-out test.
            if (row->num < 1)
                limitChecks = false;
            else if (soldOut())
                continue;
        } else if (row->num > 0 && soldOut()) {
            continue;
        }
        if (limitChecks && row->type == "battle") {
            const auto name = rooms->dtrGetRoomName(id);
            if (name && !name->empty()) {
                if (!battleLimits) battleLimits = ActiveLuaWrapper::actGetBattleLimitMap();
                // An id the scripts do not limit stays listed.
                const auto it = battleLimits->find(id);
                // A limit of 0 or less hides the battle, so 1 keeps it listed.
                if (it != battleLimits->end() && it->second <= 0) continue;
            }
        }
        addOnce(curADActivemaps, id);
    }
    // Room types are considered only while a room caster exists.
    if (const RoomCaster* room = RoomCaster::instance) {
        for (const auto& type : room->roomTypes()) {
            if (!type) continue;
            const std::string typeId = type->id().value_or("");
            const auto info = rooms->GetRoomInfo(typeId);
            if (!info || info->RoomType.find("PVE") == std::string::npos) continue;
            // The three pk rooms share one activity, so pk1 and pk2 together add a single
            // pkmatchbattle entry.
            const std::string id =
                typeId == "pk1" || typeId == "pk2" || typeId == "pk3" ? "pkmatchbattle" : typeId;
            if (table->actGetActiveInfo(id)) addOnce(curADActivemaps, id);
        }
    }
    const auto orderOf = [&](const std::string& id) {
        const auto row = table->actGetActiveInfo(id);
        return row ? row->order : 0;
    };
    // Sorted again because ids were appended from three sources. The big-window list below is
    // filled afterwards and so inherits this order.
    std::stable_sort(curADActivemaps.begin(), curADActivemaps.end(),
                     [&](const auto& a, const auto& b) { return orderOf(a) < orderOf(b); });
    curBigADActives.clear();
    for (const auto& id : curADActivemaps)
        if (const auto row = table->actGetActiveInfo(id); row && row->isshowinadwindow > 0)
            curBigADActives.push_back(id);
}

// Works by elimination on its own copy of the groups: each held letter is struck from every group
// containing it, and a group left empty is complete. Holding a and b empties the group {a, b}, but
// leaves c in {a, c}.
bool ActiveCaster::isNoticeActiveCollect(const std::string& activeno) const {
    const auto table = DataAccessor::instance().activeGetData();
    auto groups = table->getLettersActiveGroup();
    const auto letters = table->getLettersActive();
    const auto held = ActiveCollectlettersMap.find(activeno);
    if (held == ActiveCollectlettersMap.end()) return false;
    for (const auto& [letter, counts] : letters) {
        if (!held->second.collectinfo.count(letter)) continue;
        for (auto& [index, group] : groups)
            if (const auto it = std::find(group.begin(), group.end(), letter); it != group.end())
                group.erase(it);
    }
    return std::any_of(groups.begin(), groups.end(), [](const auto& group) { return group.second.empty(); });
}

// Index of the first tier that is reached and not marked 1 in done, or -1. With goals 100, 200,
// 500, spent 250 and done 1, 0, 0, tier 0 is already taken and the result is 1. An empty done list
// means nothing is taken, while a tier beyond the end of a non-empty list is not offered.
std::int32_t ActiveCaster::openCostTier(const std::vector<std::int32_t>& goals, std::int32_t spent,
                                        const std::vector<std::int32_t>& done) {
    for (std::size_t i = 0; i < goals.size(); ++i) {
        if (spent < goals[i]) continue;
        if (done.empty() || (i < done.size() && done[i] != 1)) return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::int32_t ActiveCaster::getNoticeActiveCostIdx(const std::string& activeno,
                                                  const std::string& type) const {
    const auto spentMap = ActiveLuaWrapper::actCostRewardGetHasCostMap(activeno);
    const auto it = spentMap.find(type);
    std::vector<std::int32_t> goals;
    // The goals keep the order of the reward rows, since openCostTier pairs them with the done
    // list by position.
    for (const auto& tier : DataAccessor::instance().activeGetData()->getConditionReward(activeno))
        goals.push_back(tier.num);
    // A type with no recorded spending counts as 0.
    return openCostTier(goals, it == spentMap.end() ? 0 : it->second,
                        ActiveLuaWrapper::actCostRewardGetHasDone(activeno));
}

bool ActiveCaster::isNoticeActiveCost(const std::string& activeno, const std::string& type) const {
    return getNoticeActiveCostIdx(activeno, type) >= 0;
}

namespace {

// Whole seconds until each activity starts or ends, keyed by row name. Moments already reached are
// left out, which also drops an unset time of 0.
ActiveCaster::SecondsMap timeLeft(const Records<protocol::ClientActive>& entries, bool ends) {
    ActiveCaster::SecondsMap out;
    const std::int64_t now = serverNow();
    const auto table = DataAccessor::instance().activeGetData();
    for (const auto& entry : entries) {
        if (!entry) continue;
        const auto row = table->actGetActiveInfo(entry->id().value_or(""));
        if (!row) continue;
        const std::int64_t at = std::int64_t{ends ? entry->endtime() : entry->start()} * 1000;
        if (at <= now) continue;
        // Division truncates, so 1500 ms left gives 1 and 999 ms gives 0.
        const auto seconds = static_cast<std::int32_t>((at - now) / 1000);
        const auto it =
            std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == row->name; });
        // When two activities share a name, the later one replaces the value but keeps the earlier
        // position.
        if (it != out.end())
            it->second = seconds;
        else
            out.emplace_back(row->name, seconds);
    }
    return out;
}

}  // namespace

ActiveCaster::SecondsMap ActiveCaster::actGetActiveNextStartTimeMaps() const {
    return timeLeft(CurAllActives, false);
}

ActiveCaster::SecondsMap ActiveCaster::actGetActiveNextFinishTimeMaps() const {
    return timeLeft(CurAllActives, true);
}

}  // namespace game
