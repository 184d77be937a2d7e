/*
 * Keeps a table of time points and broadcasts an event when the server clock reaches one. The
 * update methods read game data and record points in milliseconds through SetTimeNotice, which
 * stores them in DataMaps by event key and item. It then rebuilds TimenoticeMap, the sorted list
 * of distinct points, and restarts the RunTime coroutine, which polls the earliest one. When that
 * is due, expiryPass sets the expired points to 0, broadcasts their keys and calls followUp for
 * the reactions handled here.
 */
#include "ui/TimeNotice.h"

#include <algorithm>
#include <utility>

#include "base/Services.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "net/Player.h"
#include "protocol/account_items/driver.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/skin.h"
#include "protocol/account_items/user.h"
#include "ui/TimeNoticeSource.h"
#include "ui/UIManager.h"
#include "ui/Window.h"

namespace game {
namespace {

using E = GameEvents;
constexpr std::int64_t kDaySeconds = 86400;

std::string key(E e) {
    return std::string(gameEventName(e));
}

std::int64_t dayStart(std::int64_t seconds) {
    // Rounds down to the start of the day: 200000 becomes 172800.
    return seconds - seconds % kDaySeconds;
}

// Awake and OnDestroy both walk this table, so a listener added from it is also removed.
// updateSystemTime has no entry: InitData runs it, and dayRollOver records the next midnight.
const std::pair<E, void (TimeNotice::*)()> kRecomputations[] = {
    {E::EVT_EQP_UPDATE, &TimeNotice::updateEquips},
    {E::EVT_ACTIVE_UPDATE_CLIENT, &TimeNotice::updateActivities},
    {E::EVT_PLY_POWER_UPDATE, &TimeNotice::updatePower},
    {E::EVT_ROOM_TYPE_LIST_UPDATE, &TimeNotice::updateMatchActivities},
    {E::EVT_DRV_UPDATE, &TimeNotice::updateDrivers},
    {E::EVT_USER_GOLDCUP_UPDATE, &TimeNotice::updateGoldCup},
    {E::EVT_USER_LGOLDCUP_UPDATE, &TimeNotice::updateLegionGoldCup},
    {E::EVT_SKIN_UPDATE, &TimeNotice::updateSkins},
    {E::EVT_USER_SVIP_UPDATE, &TimeNotice::updateSvip},
};

}  // namespace

// Before a login there is no server clock: nothing is due.
std::int64_t TimeNotice::nowMs() {
    const Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() : 0;
}

TimeNoticeSource& TimeNotice::source() {
    return Services::current().get<TimeNoticeSource>();
}

void TimeNotice::Awake() {
    instance_ = this;
    for (auto [event, method] : kRecomputations)
        Messenger::AddListener(gameEventName(event), Callback<>::bind(this, method));
}

void TimeNotice::OnDestroy() {
    for (auto [event, method] : kRecomputations)
        Messenger::RemoveListener(gameEventName(event), Callback<>::bind(this, method));
    StopAllCoroutines();
    // A newer instance may have taken the slot in its own Awake, and it must stay there.
    if (instance_.get() == this) instance_ = nullptr;
}

void TimeNotice::InitData() {
    updateEquips();
    updateActivities();
    updatePower();
    updateMatchActivities();
    updateDrivers();
    updateSystemTime();
    updateGoldCup();
    updateLegionGoldCup();
    updateSkins();
}

void TimeNotice::SetTimeNotice(const std::string& SendMsgKey, const std::string& itemno,
                               std::int64_t newtimepoint) {
    if (checkRunning_) StopCoroutine(check_);
    checkRunning_ = false;
    if (auto it = DataMaps.find(SendMsgKey); it != DataMaps.end()) {
        // A point of 0 or less is ignored and leaves the recorded one in place. A positive one
        // replaces it, which also re-arms an item whose point was set to 0 on expiry.
        if (newtimepoint > 0) it->second[itemno] = newtimepoint;
        if (it->second.empty()) DataMaps.erase(it);
    } else if (newtimepoint > 0) {
        DataMaps[SendMsgKey][itemno] = newtimepoint;
    }
    rebuildPoints();
    restartCheck();
}

void TimeNotice::rebuildPoints() {
    TimenoticeMap.clear();
    for (const auto& [k, items] : DataMaps)
        for (const auto& [item, point] : items)
            if (point > 0) TimenoticeMap.push_back(point);
    // RunTime looks only at the front, so the list must be sorted. Equal points need one entry,
    // since expiryPass takes every item that is due.
    std::sort(TimenoticeMap.begin(), TimenoticeMap.end());
    TimenoticeMap.erase(std::unique(TimenoticeMap.begin(), TimenoticeMap.end()), TimenoticeMap.end());
}

void TimeNotice::restartCheck() {
    // On an inactive object the points stay recorded, and the check starts with the next
    // SetTimeNotice made while it is active.
    if (!gameObject()->activeInHierarchy()) return;
    checkRunning_ = true;
    check_ = StartCoroutine(RunTime());
}

engine::Routine TimeNotice::RunTime() {
    while (true) {
        if (TimenoticeMap.empty()) {
            co_await engine::NextFrame{};
            break;
        }
        const std::int64_t first = TimenoticeMap.front();
        if (first <= 0) {
            TimenoticeMap.erase(TimenoticeMap.begin());
        } else if (first <= nowMs()) {
            // Removed before expiryPass, because followUp can reach SetTimeNotice, which rebuilds
            // this list. With points 5000 and 6000 at time 7000, this round announces both; if the
            // list is not rebuilt, the next round drops 6000 with nothing left to announce.
            TimenoticeMap.erase(TimenoticeMap.begin());
            expiryPass();
        }
        co_await engine::WaitForSeconds{ReduceTime};
    }
    checkRunning_ = false;
}

void TimeNotice::expiryPass() {
    const std::int64_t now = nowMs();
    std::vector<std::pair<std::string, std::string>> due;
    for (auto& [k, items] : DataMaps)
        for (auto& [item, point] : items)
            if (point > 0 && point <= now) {
                // 0 marks the point as announced, so the next pass skips it.
                point = 0;
                due.emplace_back(k, item);
            }
    // Broadcast after marking, so a follow-up that records new points sees a settled table.
    for (const auto& [k, item] : due) {
        Messenger::Broadcast<std::string>(k, item, false);
        followUp(k, item);
    }
}

void TimeNotice::IsHasOverTimeObj(const std::optional<std::string>& resendmsgkey) {
    const std::int64_t now = nowMs();
    std::vector<std::pair<std::string, std::string>> due;
    for (const auto& [k, items] : DataMaps) {
        if (resendmsgkey && *resendmsgkey != k) continue;
        // Points of 0 count as due here, unlike in expiryPass, so events already announced are
        // sent again.
        for (const auto& [item, point] : items)
            if (point <= now) due.emplace_back(k, item);
    }
    for (const auto& [k, item] : due) {
        Messenger::Broadcast<std::string>(k, item, luaForwarded.count(k) > 0);
        followUp(k, item);
    }
}

void TimeNotice::followUp(const std::string& k, const std::string& item) {
    if (k == key(E::EVT_TIME_NOTICE_EQUIP_OWN_OVER)) {
        auto* top = UIManager::UIMGetCurrentTopUI(false);
        const std::string topName = top ? top->name() : "";
        Player* player = Player::current();
        // The window opens only over these two screens, outside a tutorial and when the player's
        // flag allows it; otherwise the expiry passes without a window.
        if ((topName != "GaragePanel" && topName != "FormTeamWindow") || source().tutorialRunning() ||
            !player || !player->canshowovertimewindow)
            return;
        for (const auto& equip : source().equips()) {
            if (equip && equip->equipno() == item && equip->used() > 0) {
                UIManager::ShowRequest request;
                request.tweenType = TweenType::ZOOM;
                request.closeAll = true;
                UIManager::UIMShowWindow("EquipOverTimeWindow", nullptr, request);
                return;
            }
        }
    } else if (k == key(E::EVT_TIME_NOTICE_ACTIVE_START)) {
        source().activeStart(item);
    } else if (k == key(E::EVT_TIME_NOTICE_ACTIVE_OVER)) {
        source().activeOver(item);
    } else if (k == PowerTime) {
        // Cleared first, because powerrequest repeats only while this is false; updatePower sets
        // it again.
        ispowerresponse = false;
        requestPower();
    } else if (k == key(E::EVT_TIME_NOTICE_MATCH_ACTIVE_OVER)) {
        issendSever = true;
    } else if (k == key(E::EVT_TIME_NOTICE_SYSTEM_TIME_OVER)) {
        dayRollOver();
    } else if (k == key(E::EVT_TIME_NOTICE_SVIP_OVER)) {
        Messenger::Broadcast(gameEventName(E::EVT_TIME_SVIP_OVER), true);
    }
}

void TimeNotice::requestPower() {
    // One request routine runs at a time; powerrequest clears the flag when it ends.
    if (isstarrun || !gameObject()->activeInHierarchy()) return;
    isstarrun = true;
    StartCoroutine(powerrequest());
}

// Repeats until a power update arrives, but gives up after a few tries: a reply that changes nothing
// raises no update.
engine::Routine TimeNotice::powerrequest() {
    for (int tries = 0; tries < kPowerRequestTries && !ispowerresponse; ++tries) {
        source().requestAutoPower();
        co_await engine::WaitForSeconds{2.0};
    }
    isstarrun = false;
}

// The day rolls over at midnight UTC, counted from the Unix epoch like the server clock.
void TimeNotice::updateSystemTime() {
    const std::int64_t today = dayStart(HelperConversions::hlpGetMilliseconds() / 1000);
    // At second 100000 the day started at 86400, so the point is second 172800, stored as
    // 172800000.
    SetTimeNotice(key(E::EVT_TIME_NOTICE_SYSTEM_TIME_OVER), "system_time", (today + kDaySeconds) * 1000);
}

void TimeNotice::dayRollOver() {
    Player* player = Player::current();
    const std::int64_t today = dayStart(HelperConversions::hlpGetMilliseconds() / 1000);
    // loginday is stored as a day start in seconds, so a day that has already rolled over is not
    // handled again.
    if (!player || today <= player->loginday) return;
    source().requestActiveConfigList();
    player->loginday = today;
    SetTimeNotice(key(E::EVT_TIME_NOTICE_SYSTEM_TIME_OVER), "system_time", (today + kDaySeconds) * 1000);
}

void TimeNotice::updateEquips() {
    for (const auto& equip : source().equips()) {
        if (!equip) continue;
        const std::string no = equip->equipno().value_or("");
        // lefttime() and uptime() are used as clock times in seconds, not as durations. They are
        // widened before the multiplication because 1700000000 * 1000 does not fit in 32 bits.
        if (equip->lefttime() > 0)
            SetTimeNotice(key(E::EVT_TIME_NOTICE_EQUIP_OWN_OVER), no, std::int64_t{equip->lefttime()} * 1000);
        if (equip->uptime() > 0) {
            SetTimeNotice(key(E::EVT_TIME_NOTICE_EQUIP_LVUP_OVER), no, std::int64_t{equip->uptime()} * 1000);
            // The equip's own upgrade time wins; its parts use the same key and item and would
            // overwrite it.
            continue;
        }
        for (const auto& part : equip->part())
            if (part)
                SetTimeNotice(key(E::EVT_TIME_NOTICE_EQUIP_LVUP_OVER), no,
                              std::int64_t{part->uptime()} * 1000);
    }
}

void TimeNotice::updateActivities() {
    const std::int64_t now = nowMs();
    for (const auto& a : source().activities()) {
        // Records only the next change. At 5000 ms, start 4 and end 9 give an over point of 9000,
        // start 6 gives a start point of 6000, and an activity past its end gives none.
        if (a.start * 1000 > now) SetTimeNotice(key(E::EVT_TIME_NOTICE_ACTIVE_START), a.id, a.start * 1000);
        if (a.start * 1000 <= now && a.endtime * 1000 > now && a.endtime >= 1)
            SetTimeNotice(key(E::EVT_TIME_NOTICE_ACTIVE_OVER), a.id, a.endtime * 1000);
    }
}

void TimeNotice::updatePower() {
    // Set before the early return, so powerrequest stops even when no new point is recorded.
    ispowerresponse = true;
    const auto power = source().power();
    Player* player = Player::current();
    if (!power || !player || !player->user || power->count >= player->user->powerlimit()) return;
    // An update time of 1000 with an interval of 300 gives the point 1300000.
    SetTimeNotice(PowerTime, "powertime", (power->updateTime + power->intervalSeconds) * 1000);
}

void TimeNotice::updateMatchActivities() {
    // followUp raises this flag when a match activity ends; fresh data lowers it.
    issendSever = false;
    for (const auto& m : source().matchActivities()) {
        // These times are already in milliseconds, so they are not multiplied.
        SetTimeNotice(key(E::EVT_TIME_NOTICE_MATCH_ACTIVE_START), m.roomTypeId, m.startMs);
        SetTimeNotice(key(E::EVT_TIME_NOTICE_MATCH_ACTIVE_OVER), m.roomTypeId, m.endMs);
    }
}

void TimeNotice::updateDrivers() {
    for (const auto& d : source().drivers())
        if (d && d->lvtime() > 0)
            SetTimeNotice(key(E::EVT_TIME_NOTICE_DRIVER_LVUP_OVER), d->id().value_or(""),
                          std::int64_t{d->lvtime()} * 1000);
}

void TimeNotice::updateSkins() {
    for (const auto& s : source().skins())
        if (s && s->lefttime() > 0)
            SetTimeNotice(key(E::EVT_TIME_NOTICE_SKIN_OVER), s->id().value_or(""),
                          std::int64_t{s->lefttime()} * 1000);
}

void TimeNotice::setUserTime(const std::string& k, const char* item, std::int64_t seconds) {
    // A value below 1 records nothing and leaves an earlier point in place.
    if (seconds >= 1) SetTimeNotice(k, item, seconds * 1000);
}

void TimeNotice::updateGoldCup() {
    if (auto* p = Player::current(); p && p->user)
        setUserTime(key(E::EVT_TIME_NOTICE_GOLDCUP_OVER), "goldcup", p->user->goldcuptime());
}

void TimeNotice::updateLegionGoldCup() {
    if (auto* p = Player::current(); p && p->user)
        setUserTime(key(E::EVT_TIME_NOTICE_LGOLDCUP_OVER), "lgoldcup", p->user->lgoldcuptime());
}

void TimeNotice::updateSvip() {
    // When this point is reached, followUp broadcasts EVT_TIME_SVIP_OVER.
    if (auto* p = Player::current(); p && p->user)
        setUserTime(key(E::EVT_TIME_NOTICE_SVIP_OVER), "svip", p->user->svipexpiretime());
}

}  // namespace game
