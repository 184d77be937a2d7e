/*
 * Answers what the notice, match and advert screens ask, from the data tables, the live services
 * and one stored preference. No result is cached here, so an answer holds only for the moment of
 * the call. Read notices live in the preference as ids joined by '_', with storedIds and store
 * converting between that text and a list. Match questions compare the timed room types with the
 * server clock. Advert taps become closures: the payload is parsed, windowClickMethod finds the
 * window's row, and the closure gathers the parameters when it runs and hands them to
 * hlpOpenTableWindow.
 */
#include "helpers/HelperNotices.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include <algorithm>
#include <optional>

#include "base/Errors.h"
#include "base/Services.h"
#include "core/BattleService.h"
#include "core/ChannelHelper.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "data/ActivityService.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/DataAd.h"
#include "data/DataQuest.h"
#include "data/DataReward.h"
#include "data/DataRoom.h"
#include "data/DataScene.h"
#include "data/DataWindow.h"
#include "data/RoomInfo.h"
#include "data/SceneInfo.h"
#include "engine/PlayerPrefs.h"
#include "helpers/TankUtils.h"
#include "lua/LuaValue.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "platform/SocialService.h"
#include "protocol/account_items/equip.h"
#include "protocol/room/RoomTexts.h"
#include "protocol/room/room_type_list.h"
#include "services/room_team/RoomCaster.h"
#include "services/social/SocialCaster.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// A JSON value held as such or as its text; none when the text is no JSON.
std::optional<boost::json::value> heldOrText(const boost::json::value& value) {
    // A string is taken as JSON text and not as a value of its own: "[1,2]" gives an array of two,
    // while a bare word such as "abc" fails to parse and gives none.
    if (!value.is_string()) return value;
    boost::json::error_code ec;
    auto parsed = boost::json::parse(std::string(value.as_string()), ec);
    if (ec) return std::nullopt;
    return parsed;
}

using RoomTypes = std::vector<std::shared_ptr<protocol::RoomType>>;

// Dropping the empty parts makes an empty preference an empty list instead of a list with one
// empty id.
std::vector<std::string> storedIds() {
    const std::string text = engine::PlayerPrefs::GetString(HelperNotices::kReadGMNoticeKey);
    std::vector<std::string> ids;
    for (const auto part : protocol::RoomTexts::split(text))
        if (!part.empty()) ids.emplace_back(part);
    return ids;
}

// The separator goes in front of each id but the first: "5" and "7" become "5_7". An empty list
// overwrites the preference with empty text.
void store(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) text += (text.empty() ? "" : "_") + id;
    engine::PlayerPrefs::SetString(HelperNotices::kReadGMNoticeKey, std::move(text));
}

// Server time in milliseconds. Without a player it is 0, so a match with a positive start counts
// as not yet open and no advert counts as over.
std::int64_t nowMs() {
    const Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() : 0;
}

// The list is returned by value and is empty while there is no caster, so callers can loop over it
// without a check of their own.
RoomTypes roomTypes() {
    return RoomCaster::instance ? RoomCaster::instance->roomTypes() : RoomTypes{};
}

// The advertised PVE matches among the room service's timed room types.
RoomTypes advertisedMatches() {
    // Null entries are dropped here, which is why GetMatchIsOpen and GetWillOpenMatch read the
    // kept types without testing them. Opening times are not looked at; each caller applies its
    // own test.
    const auto& data = DataAccessor::instance();
    RoomTypes kept;
    for (const auto& type : roomTypes()) {
        if (!type) continue;
        const std::string id = type->id().value_or("");
        const auto room = data.roomGetData()->GetRoomInfo(id);
        if (!room || room->RoomType.find("PVE") == std::string::npos) continue;
        // The three pk rooms share one advert, so "pk2" is looked up as "pkmatchbattle", while
        // another id is looked up as itself. Only the advert lookup uses the mapped id; the room
        // row above is found by the room's own id.
        const std::string matchId = id == "pk1" || id == "pk2" || id == "pk3" ? "pkmatchbattle" : id;
        if (!data.adGetData()->adGetAdInfoBymatchId(matchId)) continue;
        kept.push_back(type);
    }
    return kept;
}

}  // namespace

// Pruning works on the whole stored list, so the argument must name every current notice: an id
// left out is forgotten as read, and an empty list clears them all. The stored order is kept.
void HelperNotices::hlpInitReadGMNotce(const std::vector<std::string>& allgmnoticeid) {
    std::vector<std::string> kept;
    for (const auto& id : storedIds())
        if (std::find(allgmnoticeid.begin(), allgmnoticeid.end(), id) != allgmnoticeid.end())
            kept.push_back(id);
    store(kept);
}

std::vector<std::string> HelperNotices::hlpGetReadGMNotce() {
    return storedIds();
}

// Whole ids are compared, so a stored "12" does not make "1" read. The empty id counts as unread,
// and hlpAddReadGMNotice refuses to store it.
bool HelperNotices::hlpIsGMNoticeRead(std::string_view GMNoticeId) {
    if (GMNoticeId.empty()) return false;
    const auto ids = storedIds();
    return std::find(ids.begin(), ids.end(), GMNoticeId) != ids.end();
}

// Appends to the stored text after checking that the id is new, so adding an id twice leaves one
// entry. An id must not contain '_' itself, since the text has no escape for its separator.
void HelperNotices::hlpAddReadGMNotice(const std::string& GMNoticeId) {
    if (GMNoticeId.empty() || hlpIsGMNoticeRead(GMNoticeId)) return;
    const std::string text = engine::PlayerPrefs::GetString(kReadGMNoticeKey);
    engine::PlayerPrefs::SetString(kReadGMNoticeKey, text.empty() ? GMNoticeId : text + "_" + GMNoticeId);
}

// The service gives numbers while the preference holds text, hence the conversion. One unread
// notice settles the answer, and with no notices at all everything counts as read.
bool HelperNotices::hlpIsAllReadGMNotice() {
    for (const std::int32_t id : Services::current().get<SocialService>().systemNoticeIds())
        if (!hlpIsGMNoticeRead(std::to_string(id))) return false;
    return true;
}

std::string HelperNotices::hlpGetCurPtfrom() {
    const auto& channel = ChannelHelper::instance();
    return channel.ptName() + "_" + channel.chKey();
}

std::vector<std::string> HelperNotices::hlpGetHidQuest() {
    return DataAccessor::instance().questGetData()->hiddenQuests();
}

// Both ends belong to the open period: with start 1000 and end 2000, the times 999 and 2001 give
// true, 1000 and 2000 give false. A room number that is not among the timed types also gives
// false, so false alone does not prove that the match exists.
bool HelperNotices::hlpIsMatchActiveOverTime(std::string_view roomno) {
    const std::int64_t now = nowMs();
    for (const auto& type : roomTypes())
        if (type && type->id() == roomno && (type->start() > now || type->end() < now)) return true;
    return false;
}

// Only the start is compared, so an advertised match counts as open from its start for as long as
// the room service lists it.
bool HelperNotices::GetMatchIsOpen() {
    const std::int64_t now = nowMs();
    const auto kept = advertisedMatches();
    return std::any_of(kept.begin(), kept.end(), [now](const auto& t) { return t->start() <= now; });
}

// Looks for the smallest start still ahead: at time 100, starts of 90, 300 and 200 give the match
// at 200. One starting exactly now already counts as open in GetMatchIsOpen and is passed over
// here. On equal starts the first listed wins.
std::shared_ptr<protocol::RoomType> HelperNotices::GetWillOpenMatch() {
    const std::int64_t now = nowMs();
    std::shared_ptr<protocol::RoomType> next;
    for (const auto& type : advertisedMatches())
        if (type->start() > now && (!next || type->start() < next->start())) next = type;
    return next;
}

// An activity without a table row counts as over, while one marked as client-only does not end.
// For the rest the service's end time decides; an end of 0 or less means no end, and an activity
// the service does not list is still running.
bool HelperNotices::hlpGetIsADActiveOver(std::string_view activeno) {
    const auto row = DataAccessor::instance().activeGetData()->actGetActiveInfo(activeno);
    if (!row) return true;
    if (row->isonlyclientad >= 1) return false;
    for (const auto& [id, end] : Services::current().get<ActivityService>().adEndTimes())
        if (id == activeno) return end > 0 && end < nowMs();
    return false;
}

// The room type matters only when the room id is "random"; otherwise the one named room is
// measured. An unknown type gives no rooms and so 0.
std::int32_t HelperNotices::GetMaxTeamPeople(std::string_view roomid, std::string_view roomtype) {
    const auto& data = DataAccessor::instance();
    std::vector<std::string> rooms;
    if (roomid == "random")
        rooms = data.roomGetData()->dtrGetRoomIdsByType(roomtype).value_or(std::vector<std::string>{});
    else
        rooms.emplace_back(roomid);
    std::int32_t most = 0;
    for (const auto& room : rooms) {
        std::vector<std::string> scenes;
        data.roomGetData()->dtrGetRoomScene(room, scenes);
        for (const auto& scene : scenes) {
            const auto info = data.sceGetData()->dtsGetInfo(scene);
            // A scene that a room names must have a row. Skipping it would quietly report too
            // small a team, so the lookup throws with both names.
            if (!info)
                throw KeyNotFoundError(fmt::format("scene table: no row '{}' of room '{}'", scene, room));
            most = std::max(most, info->people);
        }
    }
    return most;
}

// Follows a chain from the first "rankscore" advert to its activity and on to the activity's extra
// list. A missing link gives an empty list; further adverts of the kind are not tried.
std::vector<std::string> HelperNotices::AdGetScoreRankReward() {
    const auto& data = DataAccessor::instance();
    const auto ads = data.adGetData()->adGetAdInfoByType("rankscore");
    if (ads.empty() || !ads.front()) return {};
    const auto active = data.activeGetData()->actGetActiveInfo(ads.front()->activeid);
    if (!active || !active->extrJson) return {};
    const auto list = heldOrText(*active->extrJson);
    if (!list || !list->is_array()) {
        Logger::LogWarning("season rewards: the extra list of activity '" + active->id + "' is not an array",
                           "");
        return {};
    }
    std::vector<std::string> out;
    for (const auto& element : list->as_array()) out.push_back(HelperConversions::hlpTextForm(element));
    return out;
}

// The first advert of the type with this activity decides. An empty function means there is
// nothing to open, so callers must test the result before calling it. Text that is no JSON is
// logged and gives none, but JSON of the wrong shape throws.
std::function<void()> HelperNotices::hlpGetActiveGoToMethod(std::string_view activeno, std::int32_t adtype) {
    const auto& data = DataAccessor::instance();
    std::shared_ptr<AdInfo> ad;
    for (const auto& row : data.adGetData()->adGetAllAdInfos(adtype))
        if (row && row->activeid == activeno) {
            ad = row;
            break;
        }
    if (!ad || ad->clicktype != "openwindow" || !ad->extr) return nullptr;
    // The payload is a JSON array, held as such or as its text.
    const auto payload = heldOrText(*ad->extr);
    if (!payload) {
        Logger::Log("advert " + ad->id + ": its window payload is no JSON", "black");
        return nullptr;
    }
    if (!payload->is_array())
        throw MalformedInputError(fmt::format("advert {}: the window payload is not a JSON array", ad->id));
    const auto& extr = payload->as_array();
    if (extr.empty()) return nullptr;
    if (extr.size() > 1 && !extr[1].is_object())
        throw MalformedInputError(fmt::format("advert {}: the extra tip is not a JSON object", ad->id));
    // The pointer leads into the local payload, which dies on return; windowClickMethod copies
    // what it needs into its closure before that.
    return windowClickMethod(extr[0], extr.size() > 1 ? &extr[1].as_object() : nullptr);
}

// More lenient than hlpGetActiveGoToMethod: a payload of the wrong shape gives none instead of
// throwing, and a second element that is no object is ignored.
std::function<void()> HelperNotices::hlpWindowClickMethod(std::string_view payload) {
    boost::json::error_code ec;
    const boost::json::value parsed = boost::json::parse(payload, ec);
    if (ec || !parsed.is_array() || parsed.as_array().empty()) return nullptr;
    const auto& extr = parsed.as_array();
    return windowClickMethod(extr[0],
                             extr.size() > 1 && extr[1].is_object() ? &extr[1].as_object() : nullptr);
}

std::function<void()> HelperNotices::windowClickMethod(const boost::json::value& windowId,
                                                       const boost::json::object* extra) {
    const auto& data = DataAccessor::instance();
    const std::string id = HelperConversions::hlpTextForm(windowId);
    Logger::Log(id, "black");
    const auto window = data.windowGetData()->winGetInfo(id);
    if (!window) return nullptr;
    std::optional<std::pair<std::string, std::string>> extraTip;
    // Only the first member of the object is used; further members have no effect.
    if (extra && !extra->empty()) {
        const auto& first = *extra->begin();
        extraTip.emplace(std::string(first.key()), HelperConversions::hlpTextForm(first.value()));
    }
    // The closure owns copies, as it runs after the caller's JSON is gone. The window's tip is
    // read at the tap, so it reflects the table at that time. If GetTip finds none, the window
    // opens without parameters, the extra one included.
    auto open = [window, extraTip] {
        WindowTip tip;
        std::optional<std::vector<std::pair<std::string, std::string>>> params;
        if (DataAccessor::instance().windowGetData()->GetTip(window->WindowId, tip)) {
            params.emplace();
            for (const auto& [key, value] : tip)
                params->emplace_back(key, value ? HelperConversions::hlpTextForm(*value) : std::string());
            if (extraTip) {
                // The extra parameter overrides one of the same name in place, so that key is not
                // doubled. With a tip of tab=1, an extra tab=3 gives tab=3, while an extra page=2
                // gives tab=1 and page=2.
                auto it = std::find_if(params->begin(), params->end(),
                                       [&](const auto& p) { return p.first == extraTip->first; });
                if (it == params->end())
                    params->push_back(*extraTip);
                else
                    it->second = extraTip->second;
            }
        }
        hlpOpenTableWindow(*window, params);
    };
    // The check runs at each tap and not when the closure is built, so it sees the equipment in
    // use at that moment.
    if (window->WindowName == "battle") return [open] { TankUtils::tkuGoBattleLimitByUseEquip(open); };
    Logger::Log(window->WindowName, "black");
    return open;
}

void HelperNotices::hlpOpenTableWindow(
    const WindowInfo& window, const std::optional<std::vector<std::pair<std::string, std::string>>>& params) {
    // No parameters and an empty list are different: the first passes an empty LuaValue, the
    // second a table without entries. The other branch keeps the same difference with a null
    // pointer and an empty dictionary.
    if (window.isLuaWindow) {
        Util::CallMethodP("LuaUIManager.Open", window.WindowName,
                          params ? LuaValue(Util::NewTextTable(*params)) : LuaValue());
        return;
    }
    WindowParams dictionary;
    if (params)
        for (const auto& [key, value] : *params) dictionary.emplace(key, value);
    UIManager::ShowRequest request;
    request.winType = WindowType::WT_WINDOW;
    request.tweenType = TweenType::ZOOM;
    request.pointwhere = true;
    UIManager::UIMShowWindow(window.WindowName, params ? &dictionary : nullptr, request);
}

// The first invite row decides, even when its extra text is empty. That text is a JSON object from
// invite count to reward id: {"5":"a","10":"b"} fills the keys 5 and 10, which the map orders as
// numbers. Malformed text throws, since this parse takes no error code.
std::map<std::int32_t, std::vector<RewardBaseData>> HelperNotices::GetFriendFacebookInviteMap() {
    const auto& data = DataAccessor::instance();
    std::map<std::int32_t, std::vector<RewardBaseData>> out;
    for (const auto& row : data.activeGetData()->actGetAllActiveInfo()) {
        if (!row || row->type != "facebook" || row->targettype != "invite") continue;
        if (row->extr.empty()) return out;
        // Held by name: a loop over a member of the parsed temporary would read it after it is freed.
        const boost::json::value extr = boost::json::parse(row->extr);
        for (const auto& member : extr.as_object())
            out[HelperConversions::hlpObjectToInt(member.key())] =
                data.rwdGetData()->drbGetReward(HelperConversions::hlpTextForm(member.value()));
        return out;
    }
    return out;
}

// An unknown advert leaves both fields unset. A known one has its extra set in every case, but to
// empty text unless the click type is "openwindow" and there is a payload.
HelperNotices::clickinfo HelperNotices::GetAdClickInfo(std::string_view adid) {
    const auto row = DataAccessor::instance().adGetData()->adGetAdInfo(adid);
    if (!row) return {};
    clickinfo info;
    info.clicktype = row->clicktype;
    info.clickextr = row->clicktype == "openwindow" && row->extr ? HelperConversions::hlpTextForm(*row->extr)
                                                                 : std::string();
    return info;
}

void HelperNotices::changetankbywatchuser() {
    const auto equips = SocialCaster::socGetWatchUserUsingEquip();
    // The first two entries are required and are read without a further check below; the third may
    // be null and is then passed on as no coating.
    if (!equips || !(*equips)[0] || !(*equips)[1]) return;
    const auto& coating = (*equips)[2];
    Services::current().get<BattleService>().garageTryAllEquip((*equips)[0]->equipno().value_or(""),
                                                               (*equips)[1]->equipno().value_or(""),
                                                               coating ? coating->equipno() : std::nullopt);
}

}  // namespace game
