/*
 * Reads the services at the moment of each call and stores nothing, so no answer outlives a change
 * of player. The equipment, driver and skin getters accept ModuleServices::current(), while power,
 * activities and the four forwarding calls need ModuleServices::loggedIn() and otherwise return
 * nothing or do nothing. Match activities come from RoomCaster's room types instead, joined with
 * the room and activity tables.
 */
#include "services/TimeNoticeService.h"

#include "core/TurManger.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/DataRoom.h"
#include "protocol/room/room_type_list.h"
#include "protocol/social_activity/social_records.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

// The three match room types share one activity.
std::string matchActivityId(const std::string& roomTypeId) {
    // Any other room type id doubles as its own activity id.
    return roomTypeId == "pk1" || roomTypeId == "pk2" || roomTypeId == "pk3" ? "pkmatchbattle" : roomTypeId;
}

}  // namespace

Records<protocol::Equip> TimeNoticeService::equips() {
    const ModuleServices* s = ModuleServices::current();
    return s ? s->eqcHandle.eqcGetEquips() : Records<protocol::Equip>{};
}

Records<protocol::Driver> TimeNoticeService::drivers() {
    const ModuleServices* s = ModuleServices::current();
    return s ? s->drcHandle.drcGetDrivers() : Records<protocol::Driver>{};
}

Records<protocol::Skin> TimeNoticeService::skins() {
    ModuleServices* s = ModuleServices::current();
    return s ? s->skinHandle.GetSkinList() : Records<protocol::Skin>{};
}

std::vector<TimeNoticeSource::MatchActivity> TimeNoticeService::matchActivities() {
    std::vector<MatchActivity> out;
    const RoomCaster* room = RoomCaster::instance;
    if (!room || room->roomTypes().empty()) return out;
    const auto& data = DataAccessor::instance();
    const auto rooms = data.roomGetData();
    const auto actives = data.activeGetData();
    for (const auto& type : room->roomTypes()) {
        if (!type) continue;
        const std::string id = type->id().value_or("");
        const auto row = rooms->GetRoomInfo(id);
        // A substring test: RoomType passes wherever "PVE" stands in it. A type without a room row
        // is skipped.
        if (!row || row->RoomType.find("PVE") == std::string::npos) continue;
        if (!actives->actGetActiveInfo(matchActivityId(id))) continue;
        // The entry carries the room type's id, not the shared activity's: "pk1" and "pk2" give
        // two entries, each with its own start and end.
        out.push_back({id, type->start(), type->end()});
    }
    return out;
}

std::optional<TimeNoticeSource::Power> TimeNoticeService::power() {
    const ModuleServices* s = ModuleServices::loggedIn();
    // An empty optional keeps "not logged in" apart from a power of 0.
    if (!s) return std::nullopt;
    const PowerCaster& power = s->powerHandle;
    return Power{power.PorGetPower(), power.PorGetPowerUpdateTime(), power.PorGetPowerBetweenTime()};
}

bool TimeNoticeService::tutorialRunning() {
    return TurManger::instance().isTuring;
}

std::vector<TimeNoticeSource::Activity> TimeNoticeService::activities() {
    std::vector<Activity> out;
    const ModuleServices* s = ModuleServices::loggedIn();
    if (!s) return out;
    for (const auto& entry : s->activeHandle.curActives())
        if (entry) out.push_back({entry->id().value_or(""), entry->start(), entry->endtime()});
    return out;
}

// The pass takes no argument, so the activity the caller names does not narrow it.
void TimeNoticeService::activeStart(const std::string&) {
    if (ModuleServices* s = ModuleServices::loggedIn()) s->activeHandle.ActiveStartMethod();
}

void TimeNoticeService::activeOver(const std::string&) {
    if (ModuleServices* s = ModuleServices::loggedIn()) s->activeHandle.ActiveOverMethod();
}

void TimeNoticeService::requestActiveConfigList() {
    if (ModuleServices* s = ModuleServices::loggedIn()) s->activeHandle.actActiveCfgListRequest();
}

void TimeNoticeService::requestAutoPower() {
    if (ModuleServices* s = ModuleServices::loggedIn()) s->powerHandle.PorGetAutoPowerRequest();
}

}  // namespace game
