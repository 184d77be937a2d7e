/*
 * Builds the card lists behind the mode tabs from the local room table, joined by position with
 * the server's open room types when such a list is given. For the activity tab openFirst runs
 * first: its caller takes the room ids from the sorted result and passes both to RoomIdType, so
 * the positions line up. RoomIdType then adds entries according to each room's randomType. Without
 * server data it sorts them by idx; with it, the given order stays and the list is cut to the
 * configured length.
 */
#include "screens/team_match/FightModEntries.h"

#include <algorithm>

#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataRoom.h"
#include "data/DataScene.h"
#include "data/SceneInfo.h"
#include "protocol/room/room_type_list.h"
#include "screens/team_match/TeamMatchUi.h"

namespace game {
namespace {

// A scene without info counts as map 0 and so sorts ahead of those with positive numbers.
std::int32_t mapnum(const DataScene& scenes, const std::string& id) {
    const auto info = scenes.dtsGetInfo(id);
    return info ? info->mapnum : 0;
}

}  // namespace

void FightModEntries::RoomIdType(const std::optional<std::vector<std::string>>& roomIds,
                                 std::vector<SceneMapInfo>& datas, std::vector<SceneMapInfo>& pkdatas,
                                 const RoomTypes* rtList) {
    // Both lists are emptied before the null check, so a missing id list gives no cards instead of
    // the previous tab's.
    datas.clear();
    pkdatas.clear();
    if (!roomIds) return;
    const auto& data = DataAccessor::instance();
    const auto rooms = data.roomGetData();
    const auto scenesTable = data.sceGetData();
    const auto randomShow = data.configGetData()->dtcGetRoomRandomShow();
    // Only the first room's type is looked up, so at most one overall random card is added. It
    // goes in first, and its idx of -1 keeps it in front when the list is sorted below.
    if (!roomIds->empty())
        if (const auto first = rooms->GetRoomInfo(roomIds->front());
            first && std::count(randomShow.begin(), randomShow.end(), first->RoomType))
            datas.emplace_back("random", "bigrandom", 0, 0, -1, first->RoomType);

    std::vector<std::string> scenes;
    std::int32_t n = 0;
    for (std::size_t i = 0; i < roomIds->size(); ++i) {
        const std::string& id = (*roomIds)[i];
        const auto room = rooms->GetRoomInfo(id);
        if (!room) continue;
        scenes.clear();
        // The bounds check covers a server list shorter than the ids; null means that no window is
        // known for this room.
        const protocol::RoomType* server = rtList && i < rtList->size() ? (*rtList)[i].get() : nullptr;
        switch (room->randomType) {
            case 0: {
                if (!server) break;
                // pkdatas is empty only at the first duel room, so one card stands for all of
                // them. Its idx is one past the timed rooms counted so far: after two of them it
                // is 3.
                if (pkdatas.empty())
                    datas.emplace_back(id, "pk", server->start(), server->end(), n + 1, room->RoomType);
                rooms->dtrGetRoomScene(id, scenes);
                pkdatas.emplace_back(server->id().value_or(""),
                                     scenes.empty() ? std::string() : scenes.front(), server->start(),
                                     server->end(), room->RoomIdx, room->RoomType);
                break;
            }
            case 1: {
                datas.emplace_back(id, "random", 0, 0, 0, room->RoomType);
                rooms->dtrGetRoomScene(id, scenes);
                // The order set here decides k below: maps 7, 3 and 5 become 3, 5 and 7 with idx
                // 1, 2 and 3.
                if (!rtList)
                    std::stable_sort(scenes.begin(), scenes.end(), [&](const auto& a, const auto& b) {
                        return mapnum(*scenesTable, a) < mapnum(*scenesTable, b);
                    });
                for (std::size_t k = 0; k < scenes.size(); ++k)
                    datas.emplace_back(id, scenes[k], 0, 0, static_cast<std::int32_t>(k + 1), room->RoomType);
                break;
            }
            case 2:
                if (server) {
                    datas.emplace_back(server->id().value_or(""), "random2", server->start(), server->end(),
                                       room->RoomIdx, room->RoomType);
                    ++n;
                } else if (!rtList) {
                    datas.emplace_back(id, "random2", 0, 0, room->RoomIdx, room->RoomType);
                }
                break;
            default:
                break;
        }
    }
    // Equal idx values keep room order. Random rooms A with two scenes and B with one come out as
    // A0, B0, A1, B1, A2, so the rooms' own cards precede the scenes.
    if (!rtList)
        std::stable_sort(datas.begin(), datas.end(),
                         [](const auto& a, const auto& b) { return a.idx < b.idx; });
    if (rtList) {
        // A negative setting is raised to 0 before the cast, since as an unsigned size it would be
        // huge and nothing would be cut. Only datas is shortened; pkdatas keeps every duel room.
        const auto keep =
            static_cast<std::size_t>(std::max(0, team_match::configInt("fight.mod.pve.showcout")));
        if (datas.size() > keep) datas.resize(keep);
    }
}

FightModEntries::RoomTypes FightModEntries::openFirst(
    const RoomTypes& rtList, std::int32_t userLv, const std::string& modType,
    const std::map<std::string, std::int32_t>& entryLimits) {
    // Null entries are dropped here because the comparison and the loop below dereference each
    // one.
    RoomTypes sorted;
    for (const auto& t : rtList)
        if (t) sorted.push_back(t);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->start() < b->start(); });
    const auto rooms = DataAccessor::instance().roomGetData();
    RoomTypes open, closed;
    for (const auto& t : sorted) {
        const std::string id = t->id().value_or("");
        // A room absent from entryLimits has no entry limit; one listed with 0 counts as closed.
        const auto limit = entryLimits.find(id);
        const bool enterable = userLv >= rooms->dtrGetRoomLimitLv(id, modType) &&
                               (limit == entryLimits.end() || limit->second >= 1);
        (enterable ? open : closed).push_back(t);
    }
    // Both parts are already in start order, so joining them is enough: starts 10, 20 and 30 with
    // 20 locked by level become 10, 30, 20.
    open.insert(open.end(), closed.begin(), closed.end());
    return open;
}

}  // namespace game
