#include "battle/flow/PVETeamBattleRoom.h"

#include <fmt/format.h>

#include "data/DataAccessor.h"
#include "data/DataRoom.h"
#include "data/RoomInfo.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "net/GameNet.h"
#include "net/OfflinePackage.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_over.h"
#include "protocol/room/room_snapshot.h"
#include "protocol/room/room_user.h"
#include "services/room_team/RoomCaster.h"

namespace game {

using C = protocol::Commands;

namespace {

float gameTime() {
    return static_cast<float>(engine::Engine::currentClock().time());
}

}  // namespace

PVETeamBattleRoom::~PVETeamBattleRoom() = default;

void PVETeamBattleRoom::onInit() {
    LocalRoomBase::onInit();
    // The room's own time at set-up is what its room-in answer will carry: the end lies on that clock,
    // not on whatever the room service's clock reads before the room-in has set it.
    room->set_endtime(now() + kBattleLengthMs);
    OfflinePackage::instance().registerEvent(C::MSG_ROOM_REBORN,
                                             [this](const auto& r) { offlineRoomBornNowRequest(r); });
    isStart = true;
}

void PVETeamBattleRoom::onFini() {
    LocalRoomBase::onFini();
    OfflinePackage::instance().unregisterEvent(C::MSG_ROOM_REBORN);
}

void PVETeamBattleRoom::onKill(std::int64_t, std::int64_t killed) {
    const auto rooms = DataAccessor::instance().roomGetData();
    const auto row = rooms && room ? rooms->GetRoomInfo(room->type()) : nullptr;
    if (!row) {
        engine::Debug::LogWarning(fmt::format("local room: no room row '{}'; tank {} is not revived",
                                              room ? room->type() : std::string(), killed));
        return;
    }
    rebornMap.push_back({killed, gameTime() + static_cast<float>(row->reborntime) / 1000.0f});
}

bool PVETeamBattleRoom::onUpdate() {
    LocalRoomBase::onUpdate();
    // Until the room service is in the room its clock is not this room's.
    const RoomCaster* service = RoomCaster::instance;
    if (isStart && service && service->isInRoom() && service->rmGetCurSevRmTime() >= room->endtime()) {
        onResult();
        return false;
    }
    const float at = gameTime();
    for (std::size_t i = 0; i < rebornMap.size();) {
        if (at < rebornMap[i].rebornTime) {
            ++i;
            continue;
        }
        const std::int64_t id = rebornMap[i].id;
        rebornMap.erase(rebornMap.begin() + static_cast<std::ptrdiff_t>(i));
        offlineRoomBornRequest(id);
    }
    return true;
}

void PVETeamBattleRoom::onResult() {
    protocol::RoomOverBroadcast over;
    const std::int64_t me = playerId();
    if (const auto user = getRoomUser(me)) {
        // The bonus is shown in the result only: the room's record and the account keep their values.
        const Player* player = Player::current();
        const protocol::User* account = player ? player->user.get() : nullptr;
        auto shown = std::make_shared<protocol::RoomUser>(*user);
        shown->set_exp((account ? account->exp() : 0) + 100);
        shown->set_crystal((account ? account->crystal() : 0) + 1000);
        over.users().push_back(shown);
    } else {
        engine::Debug::LogWarning(
            fmt::format("local room: the player {} has no room user; the result names none", me));
    }
    over.set_roomid(room->id());
    over.set_mvp(me);
    offlineRoomOverRequest(over);
    LocalRoomBase::onResult();
    if (GameNet* net = GameNet::instance()) net->userOfflineSend = false;
}

}  // namespace game
