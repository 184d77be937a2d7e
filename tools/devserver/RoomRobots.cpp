// The rooms' computer tanks (robots): no client of their own, each driven by a member's client, which
// moves, fires, reports and revives for it as for its own tank.
#include "AccountStore.h"
#include "Replies.h"
#include "RoomBuildings.h"
#include "RoomServer.h"
#include "protocol/room/room_user.h"

namespace devserver {

using namespace game::protocol;

namespace {

// The PvE row the robots' tanks are built from.
constexpr const char* kRobotTank = "pve_tank_2";

}  // namespace

void RoomServer::setRobots(int count, std::int32_t health, const AccountStore& accounts) {
    robots_ = count;
    robotHealth_ = health;
    accounts_ = &accounts;
}

void RoomServer::seatRobots(BattleRoom& room) {
    if (robots_ <= 0 || !accounts_) return;
    const auto build = npc_.pveTank(kRobotTank);
    if (!build) {
        logLine("room " + room.id() + " has no robots: no PvE tank " + kRobotTank);
        return;
    }
    const auto& accounts = accounts_->all();
    if (!accounts.empty()) lastRobot_ = std::max(lastRobot_, accounts.rbegin()->first);
    for (int i = 0; i < robots_; ++i) {
        std::size_t red = 0, blue = 0;
        for (const auto& [id, m] : room.members()) {
            if (m.side == 1) ++red;
            if (m.side == 2) ++blue;
        }
        const std::int64_t side = blue < red ? 2 : 1;
        const std::int64_t id = ++lastRobot_;
        auto user = std::make_shared<RoomUser>();
        user->set_id(id);
        user->set_name("Robot" + std::to_string(i + 1));
        user->set_lv(1);
        user->set_exp(0);
        user->set_chassisno(build->chassis);
        user->set_turretno(build->turret);
        // Nobody drives it until the first member enters.
        user->set_controlby(0);
        TankStats stats = rules_.tank(*build);
        if (robotHealth_ > 0) stats.healthpoint = robotHealth_;
        room.seat(id, side, user, *build, stats);
        room.member(id)->robot = true;
    }
    logLine("room " + room.id() + " seats " + std::to_string(robots_) + " robots");
}

void RoomServer::driveRobots(BattleRoom& room, std::int64_t account) {
    for (const auto& [id, m] : room.members())
        if (m.robot && m.user->controlby() == 0) {
            m.user->set_controlby(account);
            logLine("robot " + std::to_string(id) + " driven by " + std::to_string(account));
        }
}

std::int64_t RoomServer::handRobots(BattleRoom& room, std::int64_t leaver) {
    std::int64_t next = 0;
    for (const auto& [id, m] : room.members())
        if (!m.robot && !m.left && id != leaver) {
            next = id;
            break;
        }
    bool drove = false;
    for (const auto& [id, m] : room.members())
        if (m.robot && m.user->controlby() == leaver) {
            drove = true;
            // With nobody left they stand where they are.
            if (next) m.user->set_controlby(next);
        }
    if (!drove) return 0;
    logLine("robots of " + std::to_string(leaver) + " pass to " + std::to_string(next));
    return next;
}

}  // namespace devserver
