/*
 * Keeps the player's own legion and the one legion on screen, merges server records into them and
 * reports changes through Messenger events. UpdateUlegionId sets hostLegionId, and pushTarget
 * compares it with curLegin to send a push to the screen or, while another legion is looked at, to
 * the stored hostLegion. The shown legion is held in two parts: curLegin for its data and shown_
 * for its member, event and battle lists. UpdateCurLegion saves the own lists before another
 * legion replaces them, and RecoveryLegion puts them back. Legion list pages are filed separately
 * under legRanktype.
 */
#include "services/social/LegionCaster.h"

#include <algorithm>

#include "core/ClientConfig.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/Localization.h"
#include "engine/PlayerPrefs.h"
#include "lua/LuaValue.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "platform/StatisticsManager.h"
#include "protocol/account_items/user.h"
#include "protocol/legion/LegionMerge.h"
#include "protocol/legion/legion_records.h"
#include "services/ModuleServices.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using protocol::Legion;
using protocol::LegionBattle;
using protocol::LegionEvent;
using protocol::LegionMember;
using protocol::LegionMerge;

// For events whose only argument is the toScripts flag; an event that carries a record or a text
// calls Messenger directly.
void broadcast(GameEvents event, bool toScripts = false) {
    Messenger::Broadcast(gameEventKey(event), toScripts);
}

// Gives 0 while no player or user record is loaded, so callers need no null check of their own.
std::int64_t ownUserId() {
    const Player* player = Player::current();
    return player && player->user ? player->user->id() : 0;
}

// The list caps of the game data; a negative one keeps nothing.
std::size_t eventLimit() {
    // The clamp has to come before the cast: a count of -1 would otherwise turn into the largest
    // size_t and lift the cap instead of keeping nothing.
    return static_cast<std::size_t>(
        std::max(0, DataAccessor::instance().configGetData()->dtcGetEventLegionCount()));
}
std::size_t battleLimit() {
    return static_cast<std::size_t>(
        std::max(0, DataAccessor::instance().configGetData()->dtcGetReportLegionCount()));
}

// Does nothing while no ModuleServices exists, so a merge may call it at any time.
void clearLegionRanks() {
    if (ModuleServices* services = ModuleServices::current())
        services->socHandle.ClearLegionRankUpdateState();
}

// The events of the list, newest first.
Records<LegionEvent> newestFirst(const Records<LegionEvent>& sorted) {
    // Reverses a copy and does not sort, so the input must already run oldest first, as
    // GetLegionEventList returns it. The caller's list keeps its order; the records themselves are
    // shared.
    return Records<LegionEvent>(sorted.rbegin(), sorted.rend());
}

// An event may come without a type, so etype is tested before it is dereferenced.
bool isChat(const std::shared_ptr<LegionEvent>& event) {
    return event && event->etype() && *event->etype() == "chat";
}

std::int32_t countJob(const Records<LegionMember>& members, std::int32_t job) {
    return static_cast<std::int32_t>(
        std::count_if(members.begin(), members.end(), [job](const auto& m) { return m && m->job() == job; }));
}

}  // namespace

LegionStruct::LegionStruct(std::string type, std::map<std::int32_t, Page> datas, std::int32_t totalPage,
                           std::int32_t rankId, std::int32_t end)
    : type(std::move(type)), totalPage(totalPage), datas(std::move(datas)), rankId(rankId), end(end) {}

// The lists object exists from construction on, so the methods here dereference shown_ without a
// null check.
LegionCaster::LegionCaster() : shown_(std::make_unique<Legion>()) {}

// Defaulted here and not in the header, because the unique_ptr needs the complete Legion type to
// delete it and the header only declares the class.
LegionCaster::~LegionCaster() = default;

// Drops the own and the shown legion together. With Clear false the filed list pages and the
// accepted applications survive, which RecoveryLegion relies on for a player without a legion.
// hostLegionId, reqpage and legRanktype are static, so the reset reaches them for the whole class.
// The notice flag, ulegionOTime and fristReq keep their values.
void LegionCaster::init(bool Clear) {
    hostlegionJob = 0;
    joinLegionId = 0;
    joinLegionCurTime = 0;
    totalPage = 1;
    hostLegionId = 0;
    hostLegion.reset();
    curLegin.reset();
    curlegionId = 0;
    shown_->event().clear();
    shown_->member().clear();
    shown_->battle().clear();
    if (Clear) {
        comlegionList.clear();
        joinState.clear();
    }
    curClearTime = 0;
    lastClearTime = 0;
    isLook = false;
    isReq = false;
    reqpage = 1;
    legRanktype.clear();
}

// The reset comes first and sets hostLegionId to 0, so any legion id in the login record counts as
// a change in UpdateUlegionId.
void LegionCaster::lhLogin(const std::shared_ptr<protocol::Ulegion>& leg) {
    init(true);
    if (leg) UpdateUlegionId(leg, false);
}

// Follows the player's membership record. Example: with hostLegionId 5, a record with id 5 only
// requests the legion's info again, id 8 also takes over id and job and clears the ranks, and id 0
// resets everything and closes the legion window.
void LegionCaster::UpdateUlegionId(const std::shared_ptr<protocol::Ulegion>& leg, bool) {
    if (!leg) return;
    Util::CallMethodP("LuaULegion.UpdateULegion", LuaValue(leg));
    ulegionOTime = leg->otime();
    if (leg->legionid() != hostLegionId) {
        hostLegionId = leg->legionid();
        // The job is read from this record only when the legion changes; within the same legion a
        // new job arrives through mergeMember.
        hostlegionJob = leg->job();
        curlegionId = leg->legionid();
        fristReq = true;
        clearLegionRanks();
        if (leg->legionid() == 0) {
            init(true);
            // Has to follow init: the event list is empty by then, so the stored LegionNotice time
            // becomes 0 and not a time from the legion just left.
            setIsLegionNotice(false);
            UIManager::UIMCloseWindow("LegionMaxWindow", true, false);
            return;
        }
    }
    // Outside a legion there is nothing to ask for.
    if (leg->legionid() == 0) return;
    sevLegionInfoRequest(leg->legionid(), false);
}

// Refills shown_ through the normal merge methods, so the caps and the merge rules apply here too.
// The source must not be shown_ itself, since each list is cleared before it is read. Passing
// false holds back the list events; the callers announce the switch once at the end.
void LegionCaster::rebuildLists(const Legion& from) {
    shown_->member().clear();
    for (const auto& member : from.member()) UpdateCurLegionMember(member, false);
    shown_->event().clear();
    for (const auto& event : from.event()) UpdateLegionEvent(event, false);
    shown_->battle().clear();
    for (const auto& battle : from.battle()) UpdateLegionBattle(battle);
}

// With isOnly, leg is a partial record and only its specified fields count; without it, leg is a
// complete legion that replaces the shown one. The emblem is converted first, so both paths store
// it in the same form.
void LegionCaster::UpdateCurLegion(const std::shared_ptr<Legion>& leg, bool isOnly) {
    if (!leg) return;
    if (leg->photoSpecified()) leg->set_photo(LegionMerge::emblem(leg->photo()));
    if (isOnly) {
        // A partial record has nothing to merge into before a complete one has arrived, so it is
        // dropped.
        if (!curLegin) return;
        Legion& current = *curLegin;
        const bool name = leg->nameSpecified();
        const bool look = leg->photoSpecified() || leg->jointypeSpecified() || leg->signSpecified() ||
                          leg->countrySpecified();
        // Must be worked out before the merge, which may change the score compared here. Example:
        // with a held score of 500, a pushed 480 does not count as activity by itself, while 500
        // or 520 does.
        const bool activity = leg->moneySpecified() || leg->lvSpecified() ||
                              (leg->scoreSpecified() && leg->score() >= current.score());
        if (LegionMerge::data(current, *leg)) clearLegionRanks();
        if (name) broadcast(GameEvents::EVT_LEGIN_LEGIN_NAME_UPDATE);
        if (activity || leg->dactiveSpecified() || leg->activeSpecified() || leg->weekactiveSpecified() ||
            leg->weeklegionscoreSpecified())
            broadcast(GameEvents::EVT_LEGIN_DONATE_UPDATE);
        if (look) broadcast(GameEvents::EVT_CURLEGION_UPDATE);
        return;
    }
    // isLook tells whether this complete record belongs to a legion being looked at. If not, it
    // becomes the own record. If so, the own legion is put aside first, but only when it is the
    // one on screen; going from one foreign legion to another leaves the saved record as it is.
    if (!isLook) {
        hostLegion = leg;
    } else if (hostLegion && curLegin && curLegin->id() == hostLegionId) {
        // The own legion keeps what the pushes brought while it was shown.
        hostLegion = curLegin;
        // Pushes have been changing shown_, not the lists inside the record, so the lists are
        // copied back before rebuildLists clears them. Without this, members and events that
        // arrived meanwhile would be missing after RecoveryLegion.
        hostLegion->member() = shown_->member();
        hostLegion->event() = shown_->event();
        hostLegion->battle() = shown_->battle();
    }
    curLegin = leg;
    curlegionId = leg->id();
    rebuildLists(*leg);
    if (isLook) {
        broadcast(GameEvents::EVT_LEGIN_LOOK_LEGION);
        // The flag covers one record; the next complete one is treated as the own legion unless
        // isLook is set again.
        isLook = false;
    } else {
        broadcast(GameEvents::EVT_CURLEGION_UPDATE);
    }
}

// Shared by the shown lists and the stored own lists; shown decides whether the screen hears of
// the change. A false result from LegionMerge::member is handled as an update of a held row, a
// true one as a new row.
void LegionCaster::mergeMember(Legion& lists, const std::shared_ptr<LegionMember>& legm, bool shown,
                               bool isSend) {
    if (!legm) return;
    // Only a record that carries a job may change the own job; a partial update without one must
    // leave hostlegionJob alone.
    const bool ownJob = legm->jobSpecified() && legm->id() == ownUserId();
    if (!LegionMerge::member(lists, legm)) {
        if (ownJob) {
            hostlegionJob = legm->job();
            broadcast(GameEvents::EVT_CURLEGION_MEMBER_UPDATE_MY);
        }
        if (!shown) return;
        // Listeners get the row held in the list and not the incoming record, which may carry only
        // some of the fields.
        for (const auto& held : lists.member())
            if (held && held->id() == legm->id())
                Messenger::Broadcast(gameEventKey(GameEvents::EVT_CURLEGION_MEMBER_UPDATE), held, false);
        return;
    }
    if (legm->nickname().empty())
        StatisticsManager::OnEvent(StatisticsManager::StatisticsEvents::LEGION_FAILED_ADD,
                                   {{"legionMId", std::to_string(legm->id())},
                                    {"legionMName", legm->nickname()},
                                    {"legionMCountry", legm->country()}});
    if (shown && isSend) broadcast(GameEvents::EVT_CURLEGION_MEMBER_LIST_UPDATE, true);
}

void LegionCaster::UpdateCurLegionMember(const std::shared_ptr<LegionMember>& legm, bool isSend) {
    mergeMember(*shown_, legm, true, isSend);
}

// Raises the notice flag even when isSend is false, so an event filed quietly for the own legion,
// or during a rebuild, still marks it.
void LegionCaster::addEvent(Legion& lists, const std::shared_ptr<LegionEvent>& le, bool isSend) {
    if (!le) return;
    LegionMerge::addEvent(lists, le, eventLimit());
    _isLegionNotice = true;
    if (isSend) broadcast(GameEvents::EVT_LEGIN_EVENT_UPDATE, true);
}

void LegionCaster::UpdateLegionEvent(const std::shared_ptr<LegionEvent>& le, bool isSend) {
    addEvent(*shown_, le, isSend);
}

void LegionCaster::UpdateLegionBattle(const std::shared_ptr<LegionBattle>& lb) {
    LegionMerge::addBattle(*shown_, lb, battleLimit());
}

// Raises one list event per removed row, so an id that is not in the list raises none.
void LegionCaster::RemoveMember(std::int64_t guid) {
    const std::size_t removed = LegionMerge::removeMember(*shown_, guid);
    for (std::size_t i = 0; i < removed; ++i) broadcast(GameEvents::EVT_CURLEGION_MEMBER_LIST_UPDATE, true);
}

void LegionCaster::rmlegionEvent(const std::string& id) {
    LegionMerge::removeEvents(*shown_, id);
    broadcast(GameEvents::EVT_LEGIN_EVENT_UPDATE, true);
}

// Returns from a looked-at legion to the own one. curLegin and hostLegion then point to the same
// record, so later data pushes change both, and the lists come from what UpdateCurLegion saved. If
// the own legion is already shown, nothing is rebuilt.
void LegionCaster::RecoveryLegion(bool islookover) {
    if (hostLegion && (!curLegin || hostLegion->id() != curLegin->id())) {
        curLegin = hostLegion;
        curlegionId = hostLegion->id();
        rebuildLists(*hostLegion);
    } else if (!hostLegion && hostLegionId == 0) {
        // Without an own legion only the looked-at one is dropped; false keeps the list pages and
        // applications for the screen the player returns to.
        init(false);
    }
    if (islookover) broadcast(GameEvents::EVT_LEGIN_LOOK_LEGION_OVER);
}

// Files one page under legRanktype, not under listType, so legRanktype must name the requested
// kind before the answer is handled. Other pages of that kind stay, while the page count, rank and
// end are replaced.
void LegionCaster::UpdateCurComLegionList(const std::string& listType, LegionStruct::Page cmlegList,
                                          std::int32_t totalpage, std::int32_t page, std::int32_t myId,
                                          std::int32_t end) {
    // The player's own legion is taken out of suggestions and search results. Example: with own id
    // 9, a page of 7, 9, 12 is stored as 7, 12. A page of none is left as it is.
    if (hostLegionId != 0 && (listType == "com" || listType == "search") && cmlegList) {
        const auto own = std::find_if(cmlegList->begin(), cmlegList->end(), [](const auto& legion) {
            return legion && legion->id() == hostLegionId;
        });
        if (own != cmlegList->end()) cmlegList->erase(own);
    }
    auto& entry = comlegionList[legRanktype];
    if (entry) {
        entry->type = legRanktype;
        entry->datas[page] = std::move(cmlegList);
        entry->totalPage = totalpage;
        entry->rankId = myId;
        entry->end = end;
    } else {
        entry = std::make_shared<LegionStruct>(
            legRanktype, std::map<std::int32_t, LegionStruct::Page>{{page, std::move(cmlegList)}}, totalpage,
            myId, end);
    }
    totalPage = totalpage;
    broadcast(GameEvents::EVT_LEGIN_COMLIST_UPDATE);
}

void LegionCaster::joinUpdate() {
    // try_emplace keeps an entry that already exists, so a second acceptance for the same legion
    // does not change its first time.
    joinState.try_emplace(joinLegionId, joinLegionCurTime);
}

// ------------------------------------------------------------------ pushes of the own legion

LegionCaster::PushTarget LegionCaster::pushTarget() {
    // An empty target has null pointers and shown false, so each push method falls through without
    // effect.
    if (hostLegionId == 0) return {};
    if (curLegin && curLegin->id() != hostLegionId) {
        // The stored record must match the current membership: after a direct change of legion it
        // can still be the previous one, which must not receive the new legion's pushes.
        if (!hostLegion || hostLegion->id() != hostLegionId) return {};
        return {hostLegion.get(), hostLegion.get(), false};
    }
    // curLegin may still be null here while the lists are not, so callers test the pointer they
    // are going to use. The pointers are not owning and hold only until curLegin or hostLegion is
    // replaced.
    return {curLegin.get(), shown_.get(), true};
}

void LegionCaster::dataPush(const std::shared_ptr<Legion>& leg) {
    if (!leg) return Logger::LogError("sevLegionDataBroadcast: no legion", "red");
    // A data push carries its legion id, so one for another legion is dropped here; the member,
    // event and battle pushes have no such check.
    if (leg->id() != hostLegionId)
        return Logger::Log("sevLegionDataBroadcast: legion " + std::to_string(leg->id()) + " is not ours",
                           "white");
    const PushTarget target = pushTarget();
    if (!target.record) return;
    if (target.shown) return UpdateCurLegion(leg, true);
    if (LegionMerge::data(*target.record, *leg)) clearLegionRanks();
}

void LegionCaster::memberPush(const std::shared_ptr<LegionMember>& legm) {
    if (!legm) return Logger::LogError("sevLegionMemberBroadcast: no member", "red");
    const PushTarget target = pushTarget();
    if (target.lists) mergeMember(*target.lists, legm, target.shown, true);
}

void LegionCaster::memberRemovePush(std::int64_t guid) {
    const PushTarget target = pushTarget();
    // The shown legion goes through RemoveMember, which raises the list events; the stored one is
    // changed without any.
    if (target.shown) return RemoveMember(guid);
    if (target.lists) LegionMerge::removeMember(*target.lists, guid);
}

void LegionCaster::eventPush(const std::shared_ptr<LegionEvent>& le) {
    if (!le) return Logger::LogError("sevLegionEventBroadcast: no event", "red");
    const PushTarget target = pushTarget();
    if (target.lists) addEvent(*target.lists, le, target.shown);
}

void LegionCaster::eventRemovePush(const std::string& id) {
    const PushTarget target = pushTarget();
    if (target.shown) return rmlegionEvent(id);
    if (target.lists) LegionMerge::removeEvents(*target.lists, id);
}

void LegionCaster::battlePush(const std::shared_ptr<LegionBattle>& lb) {
    if (!lb) return Logger::LogError("sevLegionBattleBroadcast: no battle", "red");
    const PushTarget target = pushTarget();
    if (target.lists) LegionMerge::addBattle(*target.lists, lb, battleLimit());
}

// ------------------------------------------------------------------ queries

std::int32_t LegionCaster::GetCurLeginLv() const {
    return curLegin ? curLegin->lv() : 0;
}

std::shared_ptr<LegionMember> LegionCaster::GetSelfLegionMemberData() const {
    const std::int64_t own = ownUserId();
    for (const auto& member : shown_->member())
        if (member && member->id() == own) return member;
    return nullptr;
}

Records<LegionMember>& LegionCaster::GetLegionMemberList() {
    return shown_->member();
}

// Sorts the live list in place, so the order stays after the call. Null rows count as time 0 and
// come first, and rows with equal times keep their order.
Records<LegionEvent>& LegionCaster::GetLegionEventList() {
    auto& events = shown_->event();
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
        return (a ? a->ctime() : 0) < (b ? b->ctime() : 0);
    });
    return events;
}

std::shared_ptr<LegionEvent> LegionCaster::GetLastLegionChatEvent() {
    for (const auto& event : newestFirst(GetLegionEventList()))
        if (isChat(event)) return event;
    return nullptr;
}

// Gives the second newest chat line, or the only one if other events surround it. Example: chat at
// 10, another type at 20 and chat at 30 give the chat at 10; without the one at 30 the result is
// the same. A list of one event gives null even if it is a chat.
std::shared_ptr<LegionEvent> LegionCaster::GetLastSecondLegionChatEvent() {
    const auto events = newestFirst(GetLegionEventList());
    if (events.size() < 2) return nullptr;
    std::shared_ptr<LegionEvent> first;
    for (const auto& event : events) {
        if (!isChat(event)) continue;
        if (first) return event;
        first = event;
    }
    return first;
}

Records<LegionBattle>& LegionCaster::GetLegionBattleList() {
    return shown_->battle();
}

std::int32_t LegionCaster::curSecondHostCount() const {
    return countJob(shown_->member(), ClientConfig::LEGION_JOB_ADJUTANT);
}

std::int32_t LegionCaster::curSecretaryCount() const {
    return countJob(shown_->member(), ClientConfig::LEGION_JOB_SECRETARY);
}

LegionStruct::Page LegionCaster::GetComLegionList(std::int32_t page) const {
    const auto kind = comlegionList.find(legRanktype);
    if (kind == comlegionList.end() || !kind->second) return Records<Legion>{};
    const auto stored = kind->second->datas.find(page);
    if (stored == kind->second->datas.end()) return Records<Legion>{};
    return stored->second;
}

std::int32_t LegionCaster::GetComLegionTotalpage() const {
    const auto kind = comlegionList.find(legRanktype);
    return kind == comlegionList.end() || !kind->second ? 0 : kind->second->totalPage;
}

std::shared_ptr<LegionStruct> LegionCaster::GetLegionRankList(const std::string& type) const {
    const auto kind = comlegionList.find(type);
    return kind == comlegionList.end() ? nullptr : kind->second;
}

// True means there is nothing to wait for: no legion, or its record is loaded. On false the
// request has just gone out and the caller has to try again after the answer.
bool LegionCaster::attempRequestLegion() {
    if (hostLegionId == 0 || hostLegion) return true;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), Localization::Get("ui_requestdata"),
                         false);
    sevLegionInfoRequest(hostLegionId, false);
    return false;
}

// Clearing the notice also stores the time of the last listed event in PlayerPrefs, or 0 for an
// empty list; raising it stores nothing.
void LegionCaster::setIsLegionNotice(bool value) {
    _isLegionNotice = value;
    if (value) return;
    const auto& events = shown_->event();
    engine::PlayerPrefs::SetInt("LegionNotice",
                                events.empty() || !events.back() ? 0 : events.back()->ctime());
}

}  // namespace game
