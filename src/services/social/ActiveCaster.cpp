/*
 * Keeps a player's activity state in step with two server feeds: the configured activity list,
 * which rebuilds the playing window and its limits, and the player's records, which are merged and
 * turned into day counts, notices and remaining counts. Both feeds go to the scripts first, then
 * row by row to the handler registered for the row's kind, and then the promotion list is rebuilt.
 * Records update only limits that a list has already opened, so the list has to come first for
 * those counts. When activities end, their limits are closed, events go out and a new list is
 * requested.
 */
#include "services/social/ActiveCaster.h"

#include <algorithm>

#include <boost/json.hpp>

#include "base/Errors.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/DataConfig.h"
#include "data/DataIap.h"
#include "data/DataReward.h"
#include "data/DataRoom.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "protocol/codec/commands.h"
#include "protocol/social_activity/SocialRecordMerge.h"
#include "protocol/social_activity/SocialRecordTexts.h"
#include "protocol/social_activity/activity_events.h"
#include "protocol/social_activity/social_records.h"
#include "services/social/ActiveJson.h"
#include "services/social/ActiveLuaWrapper.h"
#include "services/social/SignInCaster.h"
#include "services/social/SocialNet.h"
#include "ui/UINoticePoint.h"

namespace game {
namespace {

namespace json = boost::json;
using H = HelperConversions;
using protocol::ActivitySchedule;
using social::broadcast;

// Without a current player the local clock stands in, so the schedule checks still have a time to
// compare with.
std::int64_t serverNow() {
    Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() : H::hlpGetMilliseconds();
}

// A missing id is looked up as the empty string. Callers take a null result as an activity without
// a configuration row and skip it.
std::shared_ptr<ActiveInfo> rowOf(const std::optional<std::string>& id) {
    return DataAccessor::instance().activeGetData()->actGetActiveInfo(id.value_or(""));
}

// Builds the key under which gameActiveMap holds its handlers: type "cost" with target type
// "total" gives "cost_total", which finds ActiveCostGetReward.
std::string kindOf(const ActiveInfo& row) {
    return row.type + "_" + row.targettype;
}

bool hasRoomName(const std::string& id) {
    const auto name = DataAccessor::instance().roomGetData()->dtrGetRoomName(id);
    return name && !name->empty();
}

// The integers of a JSON array text (an element that is no integer reads 0); a blank text is an empty
// list.
std::vector<std::int32_t> intArray(const std::string& text, const char* what) {
    std::vector<std::int32_t> out;
    // Blank text is caught before parsing because it is not valid JSON and would fail there.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return out;
    const json::value value = activejson::parse(text, what);
    if (!value.is_array()) throw FormatError(std::string(what) + " is not a JSON array: " + text);
    for (const auto& element : value.as_array()) out.push_back(H::hlpObjectToInt(element));
    return out;
}

std::int32_t configInt(const char* key) {
    const auto config = DataAccessor::instance().configGetData();
    try {
        return H::hlpObjectToInt(config->GetConfigInfo(key).configValue());
    } catch (const KeyNotFoundError&) {
        // Only a missing key falls back to 0; a failure of another type reaches the caller.
        return 0;
    }
}

}  // namespace

ActiveCaster::ActiveCaster() {
    onInitActiveMap();
}

// The handlers get onFini while the map still owns them; the map frees them after this body ends.
ActiveCaster::~ActiveCaster() {
    onFiniActiveMap();
}

void ActiveCaster::onInitActiveMap() {
    gameActiveMap["festivalbuy_time"] = std::make_unique<ActiveFestivalbuyTime>();
    gameActiveMap["cost_total"] = std::make_unique<ActiveCostGetReward>();
    gameActiveMap["discount_lvup"] = std::make_unique<ActiveLvUpDisCount>();
}

// The raw pointers are collected first, so a handler that changes the map in onFini does not
// disturb the iteration. It must not remove handlers still waiting in the snapshot, as these
// pointers do not own them. The loop leaves the map's entries in place.
void ActiveCaster::onFiniActiveMap() {
    std::vector<GameActiveBase*> snapshot;
    for (auto& [key, handler] : gameActiveMap) snapshot.push_back(handler.get());
    for (GameActiveBase* handler : snapshot) handler->onFini();
}

// A kind with no registered handler is passed over silently, so a row of such a kind can still be
// part of the playing window.
void ActiveCaster::actPushActive(const std::string& kind, const std::shared_ptr<ActiveInfo>& row,
                                 const std::shared_ptr<protocol::ClientActive>& entry) {
    if (const auto it = gameActiveMap.find(kind); it != gameActiveMap.end())
        it->second->actPushActive(row, entry);
}

void ActiveCaster::actUpdateActive(const std::string& kind, const std::shared_ptr<protocol::Active>& active) {
    if (const auto it = gameActiveMap.find(kind); it != gameActiveMap.end())
        it->second->actUpdateActive(active);
}

// Returns the first match or null. A record without an activeno matches nothing, not even an empty
// argument, because an empty optional differs from every string.
std::shared_ptr<protocol::Active> ActiveCaster::actGetActiveByNo(const std::string& activeno) const {
    for (const auto& active : Actives_)
        if (active && active->activeno() == activeno) return active;
    return nullptr;
}

void ActiveCaster::onInitActive(const Records<protocol::ClientActive>& list) {
    // The scripts get the list before the state here changes, so a script that asks back during
    // this call still finds the previous window.
    Util::CallMethodP("ActiveCaster.OnInitActiveFromServer", Util::NewRecordTable(list));
    // The playing window follows every configuration list, so the limits, the end times, the end pass
    // and the timed notices see it.
    setCurActives(list);
}

void ActiveCaster::onUpdateActive(const Records<protocol::Active>& list) {
    Util::CallMethodP("ActiveCaster.OnUpdateActiveFromServer", Util::NewRecordTable(list));
}

// ------------------------------------------------------------------ records

void ActiveCaster::ActiveUpdate(const Records<protocol::Active>& actives,
                                const std::optional<std::string>& limitId) {
    // An empty batch changes nothing and sends no event, not even the purchase event for limitId.
    if (actives.empty()) return;
    onUpdateActive(actives);
    configSiginMaxCount = configInt("user.sign.add.limit");
    const auto table = DataAccessor::instance().activeGetData();
    // The predicate tells the merge which activity numbers have a configuration row; applyRecord
    // skips records by the same test.
    protocol::SocialRecordMerge::actives(Actives_, actives, [&](std::string_view activeno) {
        return table->actGetActiveInfo(activeno) != nullptr;
    });
    // Cleared before the loop, because applyRecord can turn this shared notice on for a letters
    // activity and a later clear would wipe that.
    UINoticePoint::NoticeMapUpdate(UINoticeConfig::ActivecostNotice, false, "common");
    for (const auto& active : actives) {
        if (!active) continue;
        try {
            applyRecord(*active);
        } catch (const GameError& error) {
            // A malformed record is skipped; the records before and after it still apply.
            Logger::Log("activity " + active->activeno().value_or("") + " skipped: " + error.what(), "red");
        }
    }
    // Runs once all records are applied and before the event, so listeners find the promotion list
    // already rebuilt.
    updatashowadactive();
    if (limitId)
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_ACTIVE_UPDATE_BUY), *limitId, false);
    else
        broadcast(GameEvents::EVT_ACTIVE_UPDATE);
}

// Turns one record into the fields behind the views. Special activities are chosen by activeno,
// letters by the row's types; the limit step at the end then runs for whichever branch was taken,
// unless the letters branch returned early.
void ActiveCaster::applyRecord(const protocol::Active& active) {
    const auto row = rowOf(active.activeno());
    if (!row) return;
    const std::string activeno = active.activeno().value_or("");
    // The handler gets its own copy in a shared pointer, so it may keep the record after this
    // call.
    actUpdateActive(kindOf(*row), std::make_shared<protocol::Active>(active));
    if (activeno == "continuelogin") {
        DaySignInDays = intArray(active.optioninfo(), "the continuous-login days");
        DaySignInCurDay = active.rewardnum();
        Continuereward = active.hasdone();
        UINoticePoint::NoticeMapUpdate(UINoticeConfig::ActiveSignInDayNotice, active.hasdone() == 0,
                                       "common");
    } else if (activeno == "viplevel") {
        ActiveGetVipGagLevelMap = intArray(active.optioninfo(), "the VIP bags taken");
    } else if (activeno == "newbag") {
        // The bag counts as taken once rewardnum reaches the row's num: with num 1, a rewardnum of
        // 1 sets the flag. Only then are its reward line types mapped to this activity.
        isnewbagget = active.rewardnum() >= row->num;
        if (isnewbagget)
            for (const auto& line : DataAccessor::instance().rwdGetData()->drbGetReward(row->reward))
                active_reward_map[line.type] = activeno;
        NewBagOptionInfo = "1";
    } else if (activeno == "goldfactory") {
        curgetgoldhasdone = active.hasdone();
        UINoticePoint::NoticeMapUpdate(UINoticeConfig::ActiveonlineNotice, active.hasdone() == 0, "common");
        cangetgolddays = active.rewardnum();
        // Cleared before parsing, so rewards of an earlier record do not linger when the new one
        // has no reward member.
        datarewards.clear();
        const json::value option = active.optioninfo().empty()
                                       ? json::object()
                                       : activejson::parse(active.optioninfo(), "the gold factory record");
        if (const auto* reward =
                activejson::objectOf(option, "the gold factory record").if_contains("reward")) {
            const json::value list = activejson::nested(*reward, "the gold factory rewards");
            if (!list.is_array()) throw FormatError("the gold factory rewards are not a JSON array");
            // An element may be text or another JSON value; both are brought to text for
            // attachments. Only the first line of each element is kept, and an element without
            // lines adds no entry.
            for (const auto& element : list.as_array()) {
                const std::string text =
                    element.is_string() ? std::string(element.as_string()) : json::serialize(element);
                const auto lines = protocol::SocialRecordTexts::attachments(text);
                if (!lines.empty())
                    datarewards.push_back({lines.front().rewardId,
                                           {lines.front().count, lines.front().star, lines.front().seconds}});
            }
        }
    } else if (row->type == "collect" && row->targettype == "letters") {
        const std::string& option = active.optioninfo();
        // With nothing held the entry is dropped, so the letters view no longer lists the
        // activity. The return also skips the notice and the limit step below.
        if (option.empty() || option == "{}") {
            ActiveCollectlettersMap.erase(activeno);
            return;
        }
        const json::value root = activejson::parse(option, "the letters record");
        if (const auto* collects = activejson::objectOf(root, "the letters record").if_contains("collects")) {
            const json::value held = activejson::nested(*collects, "the letters held");
            // Filled apart and then moved in: letters missing from the new record disappear, and a
            // conversion that throws leaves the old entry untouched.
            ActiveCollectinfo info;
            for (const auto& member : activejson::objectOf(held, "the letters held"))
                info.collectinfo[std::string(member.key())] = H::hlpObjectToInt(member.value());
            ActiveCollectlettersMap[activeno] = std::move(info);
        }
        if (isNoticeActiveCollect(row->id))
            UINoticePoint::NoticeMapUpdate(UINoticeConfig::ActivecostNotice, true, "common");
    } else if (activeno == "dayonline") {
        hasturntablecount = active.rewardnum();
        turntablekey = active.optioninfo();
        Logger::Log("nextinfo======" + active.optioninfo(), "white");
        totletime = H::hlpObjectToInt(active.extra());
        if (Player* player = Player::current()) player->updateusersevertime = serverNow();
    }
    if (row->num > 0) {
        // With num 5, a rewardnum of 2 leaves 3; a rewardnum of 7 would give -2 and is held at 0.
        const std::int32_t left = std::max(row->num - active.rewardnum(), 0);
        // Only an existing entry is updated. setCurActives creates the entries while an activity
        // plays, so a record alone cannot open a limit.
        if (!row->target.empty() && row->id != "newbag")
            if (const auto it = ActionLimitMap.find(row->id); it != ActionLimitMap.end()) {
                it->second.leftcount = left;
                broadcast(GameEvents::EVT_ACTIVE_UPDATE_LIMIT);
            }
        // Checked apart from the limit above, since a battle row with a target can be in both
        // maps; then both events go out.
        if (const auto it = ActionBattleinLimitMap.find(activeno); it != ActionBattleinLimitMap.end()) {
            it->second = left;
            broadcast(GameEvents::EVT_ACTIVE_UPDATE_BATTLEINLIMITOVER);
        }
        if (row->type == "facebook" && row->targettype == "invite") facebookinviteidx = active.rewardnum();
    }
}

// ------------------------------------------------------------------ the playing window

void ActiveCaster::setCurActives(const Records<protocol::ClientActive>& list) {
    // Rebuilds what is derived from the configured list. These containers start empty, while
    // ActionLimitMap is only pruned below, because its counts come from the player's records and
    // would otherwise jump back to the full num.
    CurActives.clear();
    CurAllActives.clear();
    ActionRechargeReward.clear();
    ActionBattleinLimitMap.clear();
    active_reward_map.clear();
    NewBagOptionInfo.reset();
    ishasshopdiscount = ishasequipdiscount = false;
    // An entry survives only if the new list still has its id, with num above 0 and a target.
    // erase returns the next iterator, so the loop never advances from a removed element.
    for (auto it = ActionLimitMap.begin(); it != ActionLimitMap.end();) {
        const bool configured = std::any_of(list.begin(), list.end(), [&](const auto& entry) {
            if (!entry || entry->id() != it->first) return false;
            const auto row = rowOf(entry->id());
            return row && row->num > 0 && !row->target.empty();
        });
        it = configured ? std::next(it) : ActionLimitMap.erase(it);
    }
    // One time serves the whole pass, so all entries are judged at the same moment.
    const std::int64_t now = serverNow();
    for (const auto& entry : list) {
        if (!entry) continue;
        const auto row = rowOf(entry->id());
        if (!row) continue;
        // The handler is told of an entry whether or not it is playing, since this comes before
        // the schedule check.
        actPushActive(kindOf(*row), row, entry);
        const bool limited = row->num > 0 && !row->target.empty() && row->id != "newbag";
        if (ActivitySchedule::isPlaying(entry->start(), entry->endtime(), now)) {
            if (row->num > 0) {
                // Only a new limit starts at the full num. With num 10 and 4 left from a record,
                // the entry stays at 4.
                if (limited && !ActionLimitMap.count(row->id))
                    ActionLimitMap[row->id] = ActiveLimitInfo{row->target, row->num};
                if (row->type == "battle" && hasRoomName(row->id)) ActionBattleinLimitMap[row->id] = row->num;
            }
            CurActives.push_back(entry);
        } else if (limited) {
            // Not playing: a count still held is closed to 0, and no entry is made for an activity
            // without one.
            if (const auto it = ActionLimitMap.find(row->id); it != ActionLimitMap.end())
                it->second.leftcount = 0;
        }
        // CurAllActives takes the entries that have a row, CurActives only the playing ones among
        // them.
        CurAllActives.push_back(entry);
    }
    updatashowadactive();
}

// Closes the limits and offers that have ended, then asks for a new list. Its reply comes back
// through onInitActive and rebuilds the window, so ended entries stay in CurActives until then.
void ActiveCaster::ActiveOverMethod() {
    const std::int64_t now = serverNow();
    const auto iaps = DataAccessor::instance().iapGetData();
    // Iterates over a copy, since a listener of the broadcasts below could replace CurActives
    // during the loop.
    for (const auto& entry : Records<protocol::ClientActive>(CurActives)) {
        if (!entry) continue;
        const auto row = rowOf(entry->id());
        if (!row) continue;
        const bool ended = ActivitySchedule::endReached(entry->endtime(), now);
        if (row->num > 0 && ended) {
            // A battle row with a room closes its battle count even if it also has a target; other
            // rows need a target to have a limit to close.
            if (row->type == "battle" && hasRoomName(row->id))
                BattleinLimitActiveOver(*entry);
            else if (!row->target.empty())
                LimitActiveOver(*entry);
        }
        if (row->type == "recharge") {
            if (!row->reward.empty() && iaps->IapGetInfo(row->target) && ended)
                AllRechargeRewardActiveOver(*entry);
        } else if (row->type == "discount" && row->targettype == "shop") {
            if (row->extr.empty()) ShoppackDiscountActiveOver(*entry);
        }
    }
    actActiveCfgListRequest();
}

// The entry is set to 0 and not removed, so it still shows up as a battle with nothing left. The
// event goes out even when there is no entry.
void ActiveCaster::BattleinLimitActiveOver(const protocol::ClientActive& entry) {
    if (const auto it = ActionBattleinLimitMap.find(entry.id().value_or(""));
        it != ActionBattleinLimitMap.end())
        it->second = 0;
    broadcast(GameEvents::EVT_ACTIVE_UPDATE_BATTLEINLIMITOVER);
}

void ActiveCaster::LimitActiveOver(const protocol::ClientActive& entry) {
    const auto row = rowOf(entry.id());
    if (!row) return;
    if (const auto it = ActionLimitMap.find(row->id); it != ActionLimitMap.end()) it->second.leftcount = 0;
    broadcast(GameEvents::EVT_ACTIVE_UPDATE_LIMIT);
}

// The map is keyed by the row's target, the same value IapGetInfo looks up, and not by the
// activity id.
void ActiveCaster::AllRechargeRewardActiveOver(const protocol::ClientActive& entry) {
    const auto row = rowOf(entry.id());
    if (!row) return;
    ActionRechargeReward.erase(row->target);
    broadcast(GameEvents::EVT_ACTIVE_UPDATE_RECHARGEREWAEDOVER);
}

void ActiveCaster::ShoppackDiscountActiveOver(const protocol::ClientActive&) {
    ishasshopdiscount = false;
    broadcast(GameEvents::EVT_ACTIVE_UPDATE_DISCOUNPACKTOVER);
}

// Only announces the start; unlike the end pass, it requests no list.
void ActiveCaster::ActiveStartMethod() {
    broadcast(GameEvents::EVT_ACTIVE_UPDATE_START);
}

void ActiveCaster::actActiveCfgListRequest() {
    Logger::Log("<------actActiveCfgListRequest", "white");
    using C = protocol::Commands;
    if (auto out = social::prepare<protocol::ActiveCfgListRequest>(C::MSG_ACTIVE_CFG_LIST, ""))
        social::post(C::MSG_ACTIVE_CFG_LIST, *out);
}

// ------------------------------------------------------------------ the views the scripts answer

std::int32_t ActiveCaster::HasSignInMonthTotle() const {
    // This view and those below read no field of this class: each call asks the scripts and passes
    // their answer on.
    return ActiveLuaWrapper::actGetMonthSignInTotleDay();
}
std::int32_t ActiveCaster::SignInMonthToday() const {
    return ActiveLuaWrapper::actGetMonthSignInToDay();
}
std::vector<std::int32_t> ActiveCaster::SignInMonthHasDone() const {
    return ActiveLuaWrapper::actGetMonthHasSignInDays();
}
std::int32_t ActiveCaster::ReSignInMonth() const {
    return ActiveLuaWrapper::actGetMonthReSignInDays();
}
std::int32_t ActiveCaster::HasSigninToday() const {
    return ActiveLuaWrapper::actGetMonthHasSignin();
}
std::optional<std::string> ActiveCaster::MonthSingInRewardKey() const {
    return ActiveLuaWrapper::actGetMonthSingInRewardKey();
}
std::map<std::string, std::int32_t> ActiveCaster::GetBattleInLimitCountMaps() const {
    return ActiveLuaWrapper::actGetBattleLimitMap();
}
bool ActiveCaster::getCardIson(const std::string& activeno) const {
    return ActiveLuaWrapper::getCardIson(activeno);
}
std::int64_t ActiveCaster::getCardStartTime(const std::string& activeno) const {
    return ActiveLuaWrapper::getCardStartTime(activeno);
}
std::int64_t ActiveCaster::getCardEndTime(const std::string& activeno) const {
    return ActiveLuaWrapper::getCardEndTime(activeno);
}
std::int32_t ActiveCaster::getCardCurDay(const std::string& activeno) const {
    return ActiveLuaWrapper::getCardCurDay(activeno);
}
// The day argument is ignored; the scripts answer for the activity as a whole.
ActiveCaster::CardRewardItemType ActiveCaster::GetCardCurType(const std::string& activeno,
                                                              std::int32_t) const {
    return ActiveLuaWrapper::GetCardCurType(activeno);
}

// ------------------------------------------------------------------ sign-in counters

void SignInCaster::siUpdate(std::int32_t HsValue, std::int32_t Canrevalue, bool broadEvent) {
    // An unchanged pair returns here and stays silent even when broadEvent is true. Otherwise both
    // values are stored before the event, so listeners read the new ones.
    if (HsValue == MonthSignInDays && Canrevalue == MonthReSignInDays) return;
    MonthSignInDays = HsValue;
    MonthReSignInDays = Canrevalue;
    if (broadEvent) broadcast(GameEvents::EVT_USER_SIGN_UPDATE);
}

}  // namespace game
