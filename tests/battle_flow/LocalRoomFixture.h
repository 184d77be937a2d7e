#pragma once
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/BattleEntities.h"
#include "battle/flow/GameRoom.h"
#include "battle/flow/LocalRoomBase.h"
#include "core/TimerManager.h"
#include "data/DataAccessor.h"
#include "data/TableFixture.h"
#include "net/NetFixture.h"
#include "net/OfflinePackage.h"
#include "net/Player.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_entry.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_snapshot.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "services/ModuleServices.h"
#include "support/FakeRoomTeamServices.h"

namespace game {

// A local room of the team or free kind whose kills and frames the test sees.
class TestRoom : public LocalRoomBase {
public:
    std::string getRoomType() const override { return "TEST"; }
    void onKill(std::int64_t killer, std::int64_t killed) override { kills.emplace_back(killer, killed); }
    bool onUpdate() override { return LocalRoomBase::onUpdate() && keepRunning; }
    std::vector<std::pair<std::int64_t, std::int64_t>> kills;
    bool keepRunning = true;
};

// A logged-in player (1001) on a network layer whose dispatch writes down every message a local room
// injects; the sample game data with a few rows of the tests' own:
// - room "teamfour" (team battle) and "freefour" (free battle) on scene "scene_four": 4 people,
//   two blue and two red points;
// - buff "harm200" (ADD_HARM, per mille 200, 5 s) and item "4050" that gives it.
class LocalRoomTest : public NetTest {
protected:
    static constexpr std::int64_t kMe = 1001;
    using C = protocol::Commands;

    struct Got {
        C cmd;
        Bytes bytes;
        bool offline;  // offline mode when it arrived
    };

    void SetUp() override {
        NetTest::SetUp();
        DataAccessor::instance().loadDataText(patchedData());
        world->createObject("Timers")->AddComponent<TimerManager>();
        flow->host = world->createObject("GameManager")->AddComponent<fakes::RoutineHost>();
        services().provide<RoomFlow>(flow);
        services().provide<BattleEntities>(entities);
        for (const C cmd :
             {C::MSG_ROOM_DISTRIBUTE_FROMROOM, C::MSG_ROOM_IN, C::MSG_ROOM_OUT_BROADCAST, C::MSG_ROOM_OVER,
              C::MSG_ROOM_BORN, C::MSG_ROOM_MOVE_BROADCAST, C::MSG_ROOM_HIT, C::MSG_ROOM_KILLED,
              C::MSG_ROOM_TRIGGER_NEW, C::MSG_ROOM_TRIGGER_OVER, C::MSG_ROOM_EQUIP, C::MSG_ROOM_USE_ITEM,
              C::MSG_ROOM_ADD_BUFF, C::MSG_ROOM_DEL_BUFF, C::MSG_ROOM_TRIGGER_NOTICE})
            net->bindResponseHandler(cmd, [this, cmd](const std::optional<Bytes>& data) {
                got.push_back({cmd, data.value_or(Bytes{}), net->userOfflineSend});
            });
        auto user = std::make_shared<protocol::User>();
        user->set_id(kMe);
        user->set_lv(5);
        Player::instance().user = user;
        net->userOfflineSend = true;
        OfflinePackage::focusSceneId.clear();
    }
    void TearDown() override {
        GameRoom::instance().onFini();
        GameRoom::instance().onUpdate();  // drops a finished room
        GameRoom::instance().isTutorialBattle = false;
        OfflinePackage::enterLocalRoomId.clear();
        OfflinePackage::focusSceneId.clear();
        if (Player* player = Player::current()) player->plyLogout();
        TimerManager::tmmPopAll();
        NetTest::TearDown();
    }

    static std::string patchedData() {
        auto data = boost::json::parse(readSampleData()).as_object();
        // A copy of a row under a new id, with some of its cells changed.
        const auto copyRow = [&](const char* table, const char* from, const char* id,
                                 boost::json::object cells) {
            auto& rows = data[table].as_object();
            auto row = rows[from].as_object();
            row["id"] = id;
            for (const auto& cell : cells) row[cell.key()] = cell.value();
            rows[id] = row;
        };
        copyRow("scene", "scene_desert", "scene_four", {{"people", 4}});
        copyRow("room", "teamfight", "teamfour", {{"scenes", "[\"scene_four\"]"}});
        copyRow("room", "freefight", "freefour", {{"scenes", "[\"scene_four\"]"}});
        copyRow("buff", "201", "harm200", {{"value", "200"}, {"last", 5000}});
        copyRow("item", "4001", "4050", {{"buffs", boost::json::array{"harm200"}}});
        // A finish experience above the first level's, so the tutorial's result gains some.
        data["config"].as_object()["new.finish.exp"].as_object()["value"] = 150;
        return boost::json::serialize(data);
    }

    // A room of the given kind, set up for the room id as an offline match would.
    template <class Room = TestRoom>
    std::unique_ptr<Room> start(const std::string& roomId) {
        OfflinePackage::enterLocalRoomId = roomId;
        auto room = std::make_unique<Room>();
        room->onInit();
        OfflinePackage::enterLocalRoomId.clear();
        return room;
    }
    void send(C cmd, std::shared_ptr<protocol::Message> request) {
        OfflinePackage::instance().sendEvent(cmd, request);
    }
    void roomIn() { send(C::MSG_ROOM_IN, std::make_shared<protocol::RoomInRequest>()); }
    void fire(std::int64_t shooter, const std::string& bulletId) {
        auto request = std::make_shared<protocol::RoomFireRequest>();
        request->set_fireid(shooter);
        auto bullet = std::make_shared<protocol::RoomBullet>();
        bullet->set_id(bulletId);
        request->bullets().push_back(bullet);
        send(C::MSG_ROOM_FIRE, request);
    }
    void hit(std::int64_t shooter, const std::string& bulletId, std::vector<std::int64_t> targets) {
        auto request = std::make_shared<protocol::RoomHitRequest>();
        request->set_bulletid(bulletId);
        request->set_hitid(shooter);
        request->targetid() = std::move(targets);
        send(C::MSG_ROOM_HIT, request);
    }

    std::vector<C> cmds() const {
        std::vector<C> out;
        for (const auto& g : got) out.push_back(g.cmd);
        return out;
    }
    template <class T>
    std::shared_ptr<T> last(C cmd) const {
        for (auto it = got.rbegin(); it != got.rend(); ++it)
            if (it->cmd == cmd)
                return protocol::ProtocolSerializerTable::DeserializeData<T>(
                    std::string(it->bytes.begin(), it->bytes.end()));
        return nullptr;
    }
    std::size_t count(C cmd) const {
        std::size_t n = 0;
        for (const auto& g : got) n += g.cmd == cmd;
        return n;
    }
    static ItemCaster& items() { return ModuleServices::current()->itmHandle; }

    std::shared_ptr<fakes::RoomFlowFake> flow = std::make_shared<fakes::RoomFlowFake>();
    std::shared_ptr<fakes::BattleEntitiesFake> entities = std::make_shared<fakes::BattleEntitiesFake>();
    std::vector<Got> got;
};

}  // namespace game
