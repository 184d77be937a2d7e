/*
 * Caches ranking lists and handles the requests and replies for rankings, a watched player and
 * profile edits. A request method fills the message and posts it; the matching reply method runs
 * through social::handleReply, stores the result and applies the changes that came with it. Score
 * and legion lists meet in socSetRanks, which files them in rankDic under the key from
 * RankOrder::listKey and stamps rankClearTimeMap with the same key. That stamp lets
 * CheckAgainRequest judge a list's age. Friend ranking pages take another path: they go to
 * SocialManager and are tracked by page counters instead of rankDic.
 */
#include <algorithm>

#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataShop.h"
#include "data/DataSkin.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "helpers/HelperNotices.h"
#include "net/Player.h"
#include "platform/BaseSocialFriend.h"
#include "protocol/account_items/EquipRules.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/profile.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/change_sets.h"
#include "protocol/legion/legion_records.h"
#include "protocol/social_activity/RankOrder.h"
#include "protocol/social_activity/social_player_lookup.h"
#include "protocol/social_activity/social_ranking.h"
#include "services/social/RankEvents.h"
#include "services/social/SocialCaster.h"
#include "services/social/SocialManager.h"
#include "services/social/SocialNet.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using C = protocol::Commands;
using social::broadcast;

// The stamps in rankClearTimeMap and the comparison in CheckAgainRequest both read this clock, so
// their difference is a true age.
float engineTime() {
    return static_cast<float>(engine::Engine::currentClock().time());
}

// The player's own row: by the own legion's id in the legion rankings, whose rows are legions, else by
// the user id.
std::shared_ptr<protocol::Rank> ownRow(const Records<protocol::Rank>& rows, const std::string& type) {
    // Without a logged-in user there is nothing to compare with, so the list is stored with no own
    // row.
    const Player* player = Player::current();
    if (!player || !player->user) return nullptr;
    // For these three types the guid of a row is a legion id, as UpdateRankLegion writes it. A new
    // legion ranking type has to be added here, or its rows would be compared with the user id.
    const bool legions = type == "active" || type == "termactive" || type == "legionweek";
    const std::int64_t own = legions ? LegionCaster::GetHostLegionId() : player->user->id();
    // Null rows are skipped and the first match wins. The row is shared with the list, not copied.
    for (const auto& row : rows)
        if (row && row->guid() == own) return row;
    return nullptr;
}

}  // namespace

// ------------------------------------------------------------------ rankings

std::shared_ptr<RankStruct> SocialCaster::socGetRanks(const std::string& key) const {
    // Uses find and not the index operator, which would leave a null entry behind for each unknown
    // key.
    const auto found = rankDic.find(key);
    return found == rankDic.end() ? nullptr : found->second;
}

// Returns 0 both when no list is cached under the key and when the cached list holds 0, so callers
// can't tell the two apart by this value.
std::int32_t SocialCaster::socGetMyRankId(const std::string& key) const {
    const auto entry = socGetRanks(key);
    return entry ? entry->myRankId : 0;
}

// Stores one page of a ranking. Pages of the same type, term and place gather in one entry: after
// pages 1, 2 and then 1 again, datas holds two pages, with page 1 replaced by the newer rows.
void SocialCaster::socSetRanks(const std::string& type, std::int32_t term, std::int32_t place,
                               std::int32_t page, const Records<protocol::Rank>& rows, std::int32_t totalPage,
                               std::int32_t myRankId, const std::string& myRankValue, std::int32_t endTime) {
    const std::string key = protocol::RankOrder::listKey(type, term, place);
    // Any page renews the stamp of the whole list, so its age counts from the page that arrived
    // last.
    rankClearTimeMap[key] = engineTime();
    // The index operator adds a null pointer for a new key. It must be taken as a reference,
    // because the branch for a new list assigns through it into the map.
    auto& entry = rankDic[key];
    if (entry) {
        entry->ranktype = type;
        entry->term = term;
        entry->place = place;
        // Pages lie in order of arrival, not by number, so a page has to be looked up by its
        // stored number and not by its position.
        auto stored = std::find_if(entry->datas.begin(), entry->datas.end(),
                                   [page](const auto& held) { return held.first == page; });
        if (stored != entry->datas.end())
            stored->second = rows;
        else
            entry->datas.emplace_back(page, rows);
        entry->totalPage = totalPage;
        // The player's row may be on another page than the one that just came, or may have gone
        // with the replaced page, so the held pages are searched afresh until one has it.
        entry->selfdata = nullptr;
        for (const auto& [number, held] : entry->datas)
            if ((entry->selfdata = ownRow(held, type))) break;
    } else {
        entry = std::make_shared<RankStruct>();
        entry->ranktype = type;
        entry->term = term;
        entry->place = place;
        entry->datas.emplace_back(page, rows);
        entry->totalPage = totalPage;
        entry->selfdata = ownRow(rows, type);
    }
    // These three values belong to the list as a whole, and the latest reply wins whatever page it
    // carried.
    entry->myRankId = myRankId;
    entry->myRankValue = myRankValue;
    entry->endTime = endTime;
    // Follows the list stored last, of whatever type, and becomes null when the player isn't in
    // it.
    curSelfRankData = entry->selfdata;
    // Sent after the entry is complete, since a listener may read the list by this key at once.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_RANK_UPDATE), key, static_cast<int>(page), false);
}

// Turns legion records into plain ranking rows so that legion lists share the cache with the
// player lists. They come unpaged, hence page 1 of 1.
void SocialCaster::UpdateRankLegion(const std::string& type, std::int32_t term, std::int32_t place,
                                    const Records<protocol::LegionRank>& legions, std::int32_t myRankId,
                                    const std::string& myRankValue, std::int32_t endTime) {
    Records<protocol::Rank> rows;
    for (const auto& legion : legions) {
        if (!legion) continue;
        auto row = std::make_shared<protocol::Rank>();
        // ownRow compares this id with the player's own legion id to find the legion's row.
        row->set_guid(legion->id());
        row->set_country(legion->photo());
        row->set_name(legion->name());
        // Value and level travel in one string, joined by a dot: value 350 at level 4 becomes
        // "350.4", and a missing value gives ".4".
        row->set_value(legion->value().value_or("") + "." + std::to_string(legion->lv()));
        row->set_time(0);
        row->set_vip(0);
        rows.push_back(std::move(row));
    }
    socSetRanks(type, term, place, 1, rows, 1, myRankId, myRankValue, endTime);
}

// Drops a cached list once it is too old. It sends nothing itself; afterwards socGetRanks returns
// null for the key until a new reply is stored.
void SocialCaster::CheckAgainRequest(const std::string& key, const std::string&) {
    curClearTime = engineTime();
    const auto stamp = rankClearTimeMap.find(key);
    // A key without a stamp reads as 0, which skips the age test below, so the list counts as
    // outdated.
    lastClearTime = stamp == rankClearTimeMap.end() ? 0.0f : stamp->second;
    const auto refresh = DataAccessor::instance().configGetData()->dtcGetRankRefreshTime();
    // With a refresh time of 60 and a stamp of 100, a call at 130 keeps the list, while one at 160
    // drops it, because the age must be below the limit.
    if (lastClearTime != 0 && curClearTime - lastClearTime < static_cast<float>(refresh)) return;
    rankDic.erase(key);
    // Stamping now, before any reply, makes further calls within the refresh time return early.
    rankClearTimeMap[key] = curClearTime;
}

// Fetches the list of term 1 once: if it is already cached, nothing is sent. A legion value other
// than 0 chooses the legion request, 0 the score request.
void SocialCaster::CheckLastTermData(const std::string& type, int legion) {
    if (rankDic.count(protocol::RankOrder::listKey(type, 1, 0))) return;
    if (legion != 0) {
        // Asked for at every login; a player without a legion is refused (6027), which shows nothing.
        if (ModuleServices* services = ModuleServices::current())
            services->legionHandle.sevLegionRankRequest(type, 1, 0);
        return;
    }
    sevScoreRankRequest(type, 1, 0, 1);
}

// Keys are collected first because erasing from the map inside the loop would invalidate its
// iterator. The time stamps stay. As drop is a plain function pointer, a lambda passed here can't
// capture anything.
void SocialCaster::removeRanks(bool (*drop)(const std::string& key)) {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : rankDic)
        if (drop(key)) keys.push_back(key);
    for (const auto& key : keys) rankDic.erase(key);
}

void SocialCaster::ClearAllRankUpdateState() {
    // Every entry but the last term's score ranking, whether or not that one is cached.
    removeRanks([](const std::string& key) { return key != "termscore_1_0"; });
}

// Drops the lists whose key has exactly three parts with "2" as the last, the place:
// "termscore_0_2" goes, "termscore_0_1" stays. SocialManager calls this when the followed ids
// change, since those lists depend on them.
void SocialCaster::ClearFriendRankUpdateState() {
    removeRanks([](const std::string& key) {
        const auto first = key.find('_');
        if (first == std::string::npos) return false;
        const auto second = key.find('_', first + 1);
        // A third underscore means the key isn't of the form type, term, place, so such a key is
        // kept.
        return second != std::string::npos && key.find('_', second + 1) == std::string::npos &&
               key.substr(second + 1) == "2";
    });
}

// The word may stand anywhere in the key, so each term and place of such a ranking is dropped.
void SocialCaster::ClearCostRankUpdateState() {
    removeRanks([](const std::string& key) { return key.find("crystal") != std::string::npos; });
}

// Matches parts of the key: "active" also covers termactive, and "week" covers legionweek as well
// as weekkillrecord.
void SocialCaster::ClearLegionRankUpdateState() {
    removeRanks([](const std::string& key) {
        return key.find("active") != std::string::npos || key.find("week") != std::string::npos;
    });
}

void SocialCaster::sevScoreRankRequest(const std::string& type, std::int32_t term, std::int32_t place,
                                       std::int32_t page) {
    if (auto out =
            social::prepare<protocol::ScoreRankRequest>(C::MSG_GET_RANK_SCORE_LIST, "sevScoreRankRequest")) {
        auto& params = out->params();
        params.set_type(type);
        params.set_term(term);
        params.set_place(place);
        params.set_page(page);
        social::post(C::MSG_GET_RANK_SCORE_LIST, *out);
    }
}

// Asks for the page after the last one received, with one page in flight at a time. With page 1
// received, the first call sends page 2 and a second call returns; once the reply raises the count
// to 2, page 3 is next, unless the last reply named 2 as the total.
void SocialCaster::sevFriendRankRequest() {
    const std::int32_t next = curFriendPageCount + 1;
    if (next == friendRequestPageCount || next > maxFriendRequestPageCount) return;
    if (auto out = social::prepare<protocol::FriendRankRequest>(C::MSG_FRIEND_RANK, "sevFriendRankRequest")) {
        out->params().set_name("friend_weekkillrecord");
        out->params().set_page(next);
        out->params().set_platform("facebook");
        // Marked after the message was built, so a failed build doesn't block the page.
        friendRequestPageCount = next;
        social::post(C::MSG_FRIEND_RANK, *out);
    }
}

void SocialCaster::sevScoreRankResponse(const std::optional<Bytes>& data) {
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services) return;
    const bool ok = social::handleReply<protocol::ScoreRankResponse>(
        data, "sevScoreRankResponse", [&](const auto& response, const auto& base) {
            // A reply without ranking data still has its quest changes applied below.
            if (const auto& d = response.data()) {
                services->socHandle.socSetRanks(d->type(), d->term(), d->place(), d->page(), d->rank(),
                                                d->totalpage(), d->my(), d->myvalue(), d->end());
                // The weekly kill ranking also feeds the weekly ranking window.
                if (d->type() == "weekkillrecord")
                    Messenger::Broadcast(gameEventKey(GameEvents::EVT_RANK_WORLD_UPDATE),
                                         protocol::RankOrder::listKey(d->type(), d->term(), d->place()),
                                         static_cast<int>(d->page()), false);
            }
            if (base.change()) services->apply(*base.change(), {ChangePart::quest});
        });
    // The error text is shown; the screens waiting for the ranking stop waiting.
    if (!ok) Messenger::Broadcast(kRankRefusedEvent, false);
}

// Confirms or releases the page that sevFriendRankRequest marked as in flight. Each failing path
// sets friendRequestPageCount back to the received count, otherwise that page could not be asked
// for again.
void SocialCaster::sevFriendRankResponse(const std::optional<Bytes>& data) {
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services) return;
    const bool ok = social::handleReply<protocol::FriendRankResponse>(
        data, "sevFriendRankResponse",
        [&](const auto& response, const auto& base) {
            const auto& d = response.data();
            if (!d) {
                friendRequestPageCount = curFriendPageCount;
                return Logger::LogError("sevFriendRankResponse: no data", "red");
            }
            maxFriendRequestPageCount = d->totalpage();
            if (d->name() == "friend_weekkillrecord") {
                // Raised here and not when sending, so a lost or refused reply leaves the count at
                // the last page that really came.
                ++curFriendPageCount;
                SocialManager* cache = SocialManager::instance();
                // onPushSocialUsers returns false while it still has to request missing users, so
                // the friend data is marked ready only when the mapped users are cached.
                if (cache && cache->onPushSocialUsers(d->user(), true))
                    if (auto* active = cache->curActive()) active->isFriendDataReady = true;
            } else {
                // A reply of another ranking frees the page in flight.
                friendRequestPageCount = curFriendPageCount;
            }
            if (base.change()) services->apply(*base.change(), {ChangePart::quest});
        },
        false);
    if (!ok) {
        friendRequestPageCount = curFriendPageCount;
        // The body is decoded a second time because the handler above sees successful replies
        // only, and the error to show sits in the response base.
        if (const auto response = decodeBody<protocol::FriendRankResponse>(data); response->responseBase())
            HelperFormulas::hlpResponseError(*response->responseBase(), true);
    }
    // Reached after success and failure alike, so the loading display doesn't stay open on an
    // error.
    UIManager::UIMCloseLoading(false);
}

// ------------------------------------------------------------------ watched player and profile edits

void SocialCaster::sevWatchUserRequest(std::int64_t target, const std::string& name, bool changeTank,
                                       bool openVisit) {
    if (auto out = social::prepare<protocol::WatchUserRequest>(C::MSG_WATCH_USER, "sevWatchUserRequest")) {
        out->params().set_target(target);
        out->params().set_name(name);
        social::post(C::MSG_WATCH_USER, *out);
    }
    // Kept here until sevWatchUserResponse reads them to decide on the window and the tank change.
    // There is one pair of flags, so the latest request sets the choice.
    isneedchangetank = changeTank;
    isneedopenvisit = openVisit;
}

void SocialCaster::sevChangeSignInfoRequest(const std::string& sign) {
    if (auto out = social::prepare<protocol::ChangeSignInfoRequest>(C::MSG_CHANGE_SIGNINFO,
                                                                    "sevChangeSignInfoRequest")) {
        out->params().set_sign(sign);
        social::post(C::MSG_CHANGE_SIGNINFO, *out);
    }
}

void SocialCaster::sevChangeNameRequest(const std::string& name, const std::string& country) {
    // A paid rename: a second confirm before the answer would pay again.
    if (!GameNet::TakeRequestHold(C::MSG_CHANGE_NICKNAME)) return;
    if (auto out =
            social::prepare<protocol::ChangeNameRequest>(C::MSG_CHANGE_NICKNAME, "sevChangeNameRequest")) {
        out->params().set_name(name);
        out->params().set_country(country);
        social::post(C::MSG_CHANGE_NICKNAME, *out);
    }
}

// The hold is taken before anything is built; while an earlier photo change still holds it, the
// call does nothing.
void SocialCaster::sevChangePhotoRequest(const std::string& photo) {
    if (!GameNet::TakeRequestHold(C::MSG_CHANGE_PHOTO)) return;
    if (auto out =
            social::prepare<protocol::ChangePhotoRequest>(C::MSG_CHANGE_PHOTO, "sevChangePhotoRequest")) {
        out->params().set_photo(photo);
        social::post(C::MSG_CHANGE_PHOTO, *out);
    }
}

// Picks the equipment in use by the watched player: slot 0 chassis, slot 1 turret, slot 2 coating.
// No value means that no equipment is held, while a null slot means that nothing in use fits it.
// If two pieces fit one slot, the later one wins.
std::optional<std::array<std::shared_ptr<protocol::Equip>, 3>> SocialCaster::socGetWatchUserUsingEquip() {
    if (watchUserEquips_.empty()) return std::nullopt;
    std::array<std::shared_ptr<protocol::Equip>, 3> slots;
    for (const auto& equip : watchUserEquips_) {
        if (!equip || equip->used() != 1) continue;
        const std::string equipno = equip->equipno().value_or("");
        // Left out before the item type is looked up, so a super weapon in use can't take one of
        // the slots.
        if (protocol::EquipRules::kindOf(equipno) == protocol::EquipKind::SuperWeapon) continue;
        const std::string type = DataShop::itemTypeOf(equipno);
        if (type == "itm_type_pd_chassis")
            slots[0] = equip;
        else if (type == "itm_type_pd_turret")
            slots[1] = equip;
        else if (type == "itm_type_coating")
            slots[2] = equip;
    }
    return slots;
}

// Replaces the watched player's data. Legion and skin are taken from any reply with data; user,
// driver, counts and equipment only when the reply also holds a user.
void SocialCaster::sevWatchUserResponse(const std::optional<Bytes>& data) {
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services) return;
    social::handleReply<protocol::WatchUserResponse>(
        data, "sevWatchUserResponse", [&](const auto& response, const auto& base) {
            const auto& d = response.data();
            if (!d) return Logger::LogError("sevWatchUserResponse: no data", "red");
            // Empties the drivers of the player watched before, so they don't linger when the new
            // reply has no user.
            if (_watchDriver) _watchDriver->clear();
            watchUserLegion_ = d->legion();
            watchUserULegion = d->ulegion();
            watchUserSkin =
                d->skin().empty() ? nullptr : DataAccessor::instance().skinGetData()->skinGet(d->skin());
            if (const auto& user = d->user()) {
                if (SocialManager* cache = SocialManager::instance()) {
                    cache->setCacheUser(user);
                    cache->setCacheUsers({user});
                }
                watchUser_ = user;
                _watchDriver = d->driver();
                watchUserTankcount_ = d->equipnum();
                watchUserTankAllfight_ = d->totalfight();
                watchUserEquips_ = d->equip();
                SocialCaster& self = services->socHandle;
                engine::GameObject* top = UIManager::UIMGetCurrentTopUI(true);
                // The window isn't opened again when it is already on top. No top window at all
                // counts as not open.
                if (self.isneedopenvisit && (!top || top->name() != "VisitMaxWindow")) {
                    if (self.isneedchangetank) HelperNotices::changetankbywatchuser();
                    Messenger::Broadcast(gameEventKey(GameEvents::EVT_WINDOW_NAME_OPEN),
                                         std::string("VisitMaxWindow"), false);
                }
            }
            if (base.change()) services->apply(*base.change(), {ChangePart::quest});
            // Comes after the fields are filled, and is sent even if the data held no user, but
            // not if the reply had no data.
            broadcast(GameEvents::EVT_WATCH_USER, true);
        });
}

void SocialCaster::sevChangeSignInfoResponse(const std::optional<Bytes>& data) {
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services) return;
    social::handleReply<protocol::ChangeSignInfoResponse>(
        data, "sevChangeSignInfoResponse", [&](const auto&, const auto& base) {
            if (base.change())
                services->apply(*base.change(), {ChangePart::user, ChangePart::driver, ChangePart::equip,
                                                 ChangePart::skin, ChangePart::item, ChangePart::quest,
                                                 ChangePart::accessory, ChangePart::active});
        });
}

void SocialCaster::sevChangeNameResponse(const std::optional<Bytes>& data) {
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services) return;
    social::handleReply<protocol::ChangeNameResponse>(
        data, "sevChangeNameResponse", [&](const auto&, const auto& base) {
            if (const auto& change = base.change()) {
                // Cached ranking rows carry their own name and country, so after a change to the
                // user they are dropped to be fetched anew.
                if (change->user()) {
                    services->apply(*change, {ChangePart::user});
                    services->socHandle.ClearAllRankUpdateState();
                }
                services->apply(*change, {ChangePart::quest});
                if (!change->active().empty()) services->apply(*change, {ChangePart::active});
            }
            // Sent for each accepted rename, with or without changes in the reply, and after they
            // were applied, so listeners read the new name.
            broadcast(GameEvents::EVT_PLY_NICKNAME_UPDATE);
        });
}

void SocialCaster::sevChangePhotoResponse(const std::optional<Bytes>& data) {
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services) return;
    social::handleReply<protocol::ChangePhotoResponse>(
        data, "sevChangePhotoResponse", [&](const auto&, const auto& base) {
            // Unlike a rename, this leaves the cached rankings in place and sends no event of its
            // own.
            if (const auto& change = base.change()) {
                services->apply(*change, {ChangePart::user, ChangePart::quest});
                if (!change->active().empty()) services->apply(*change, {ChangePart::active});
            }
        });
}

}  // namespace game
