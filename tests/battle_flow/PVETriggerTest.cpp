#include "LocalRoomFixture.h"
#include "battle/flow/AvatarSpawn.h"
#include "battle/flow/PVETrigger.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataScene.h"
#include "data/SceneInfo.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneDocument.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "protocol/team/team_lifecycle.h"
#include "startup/ComponentTypes.h"

namespace game {
namespace {

// A tank whose entity id the test gives.
class NumberedTank : public TankAvatar {
public:
    void setEntityId(std::int64_t id) { entityId_ = id; }
};

// A computer tank: the actions it is handed, as "kind:param".
class UnitTank : public NumberedTank, public CFSM::ICFSM {
public:
    void FSMRegisterCondition() override {}
    void FSMUnRegisterCondition() override {}
    CFSM::FSMValue FSMGetConditionValue(const std::string&) override { return {}; }
    void FSMOnEnter(const std::string&) override {}
    void FSMOnLeave(const std::string&) override {}
    void FSMTrigger(CFSM::FSMTriggerType kind, const std::string& param) override {
        handed.push_back(std::string(CFSM::fsmTriggerName(kind)) + ":" + param);
    }
    std::vector<std::string> handed;
};

// A level of the team room: a spawn point listening to "pve_wave2" (and "pve_said"), and an area for computer
// tanks whose actions spawn the wave, show another area, announce, and hand two actions to the tank that
// entered. The other area listens to "pve_other" and starts hidden.
constexpr const char* kLevel = R"({"objects": [
  {"name": "Wave2", "transform": {"position": [-20, 0, 0]},
   "components": [{"type": "AvatarSpawn", "fields": {"pveNpcId": "pve_tank_2", "teamId": "1",
     "messageTrigger": ["pve_wave2"], "messageFSMTrigger": ["pve_said"]}}]},
  {"name": "Red", "transform": {"position": [-30, 0, 0]},
   "components": [{"type": "PVETrigger", "fields": {"triggerType": 1, "triggerBody": "Red/Body",
     "triggerInfos": "[{\"trigger\": \"FSM_TRIGGER_MESSAGE\", \"param\": \"pve_wave2\"}, {\"trigger\": \"FSM_TRIGGER_SPAWN\", \"object\": \"Other\"}, {\"trigger\": 5, \"param\": \"pve_said\", \"param2\": \"hello\"}, {\"trigger\": \"FSM_TRIGGER_ATTACK\", \"param\": \"1\"}, {\"trigger\": 4, \"param\": \"0\"}]"}}],
   "children": [{"name": "Body"},
     {"name": "Zone", "transform": {"scale": [12, 4, 12]},
      "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}, {"type": "GameObjectEventHelper"}]}]},
  {"name": "Other", "transform": {"position": [30, 0, 0]},
   "components": [{"type": "PVETrigger", "fields": {"isDefaultShow": false, "triggerBody": "Other/Body",
     "messageTrigger": ["pve_other"],
     "triggerInfos": "[{\"trigger\": \"FSM_TRIGGER_MOVE\", \"param\": \"1\"}, {\"trigger\": 9}, {\"trigger\": \"FSM_TRIGGER_SPAWN\", \"object\": \"Gone\"}, {\"trigger\": \"FSM_TRIGGER_MESSAGE\", \"param\": \"EVT_BATTLE_OVER\"}, {\"trigger\": \"FSM_TRIGGER_MESSAGE\", \"param\": \"pve_other_done\"}]"}}],
   "children": [{"name": "Body", "active": false}]}
]})";

class PVETriggerTest : public LocalRoomTest {
protected:
    void SetUp() override {
        LocalRoomTest::SetUp();
        registerComponentTypes(engine::TypeRegistry::global());
        OfflinePackage::onInitModules();
        OfflinePackage::enterLocalRoomId = "pveteam";
        send(C::MSG_ROOM_TEAM_MATE, std::make_shared<protocol::MateTeamRequest>());
        OfflinePackage::enterLocalRoomId.clear();
        roomIn();
        levelLog = std::make_unique<engine::LogCapture>();
        buildLevel();
        frame();
        Messenger::AddListener("pve_said", said);
    }
    void TearDown() override {
        Messenger::RemoveListener("pve_said", said);
        LocalRoomTest::TearDown();
    }
    virtual void buildLevel() {
        engine::SceneDocument::parseScene(kLevel, "pveteam_fixture").build().activate();
    }
    template <class T = NumberedTank>
    T* tankAt(std::int64_t id, glm::vec3 at) {
        auto* object = world->createObject("Tank_" + std::to_string(id));
        auto* tank = object->AddComponent<T>();
        tank->setEntityId(id);
        auto* body = world->createObject("body", object->transform());
        body->AddComponent<engine::BoxCollider>();
        object->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
        object->transform()->setPosition(at);
        return tank;
    }
    static PVETrigger& trigger(const char* name) {
        return *engine::GameObject::Find(name)->GetComponent<PVETrigger>();
    }
    static engine::GameObject* body(const char* area) {
        return engine::GameObject::Find(area)->transform()->Find("Body")->gameObject();
    }
    std::size_t members() const { return GameRoom::instance().roombase->room->user().size(); }

    std::unique_ptr<engine::LogCapture> levelLog;
    std::vector<std::string> heard;
    Callback<std::string> said{[this](std::string text) { heard.push_back(text); }};
};

TEST_F(PVETriggerTest, WhoEntersTheAreaDecidesWhetherItFires) {
    using T = PVETrigger::TriggerType;
    auto* own = tankAt(kMe, {100, 0, 100});
    auto* remote = tankAt(77, {100, 0, 100});
    auto* unit = tankAt<UnitTank>(3, {100, 0, 100});
    struct Case {
        T type;
        std::vector<bool> fires;  // for the own, the remote player's and the computer tank
    };
    const Case cases[] = {
        {T::TT_ONLY_PLAYER, {true, false, false}},
        {T::TT_ONLY_AI, {false, true, true}},
        {T::TT_ALL, {true, true, true}},
    };
    for (const auto& c : cases) {
        trigger("Red").triggerType = static_cast<int>(c.type);
        std::vector<bool> fired;
        for (TankAvatar* tank : std::vector<TankAvatar*>{own, remote, unit}) {
            heard.clear();
            auto* collider = tank->transform()->Find("body")->gameObject()->GetComponent<engine::Collider>();
            trigger("Red").msgOnTriggerEnter(collider);
            fired.push_back(!heard.empty());
        }
        EXPECT_EQ(fired, c.fires) << static_cast<int>(c.type);
    }
}

// A computer tank of the red side driving into the area: one more team-1 tank even on a second entry,
// the other area shows, the announcement carries its text, and the tank is handed its two actions.
TEST_F(PVETriggerTest, AComputerTankEnteringRunsTheActionsInOrder) {
    const std::size_t before = members();
    auto* unit = tankAt<UnitTank>(3, {100, 0, 0});
    EXPECT_TRUE(body("Red")->activeSelf());
    EXPECT_FALSE(body("Other")->activeSelf()) << "not shown by default";
    unit->transform()->setPosition({-30, 0, 0});
    frame();
    ASSERT_EQ(members(), before + 1);
    const auto& spawned = GameRoom::instance().roombase->room->user().back();
    EXPECT_EQ(spawned->teamid(), 1);
    EXPECT_TRUE(body("Other")->activeSelf());
    EXPECT_FALSE(body("Red")->activeSelf()) << "hidden after firing";
    EXPECT_EQ(heard, std::vector<std::string>{"hello"});
    EXPECT_EQ(unit->handed, (std::vector<std::string>{"FSM_TRIGGER_ATTACK:1", "FSM_TRIGGER_LOCK:0"}));

    // Out and in again: it fires again, the spawn point has made its one tank.
    unit->transform()->setPosition({100, 0, 0});
    frame();
    unit->transform()->setPosition({-30, 0, 0});
    frame();
    EXPECT_EQ(unit->handed.size(), 4u);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(members(), before + 1);
}

// Fired by its event there is no tank: the state-machine actions are skipped. A kind out of range and
// an object the level lacks are logged and the next action runs; an event nothing in the level listens
// to, or one of the game's own, is not raised.
TEST_F(PVETriggerTest, AnEventFiresItWithoutATankAndBadActionsAreLoggedAndSkipped) {
    int done = 0, over = 0;
    Callback<> onDone([&] { ++done; });
    Callback<std::int64_t> onOver([&](std::int64_t) { ++over; });
    Messenger::AddListener("pve_other_done", onDone);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_BATTLE_OVER), onOver);
    EXPECT_EQ(trigger("Other").triggerInfos.size(), 4u);
    EXPECT_TRUE(levelLog->contains("trigger Other: action 2 has the kind '9', which is no action kind"));
    engine::LogCapture log;
    body("Other")->SetActive(true);
    Messenger::Broadcast("pve_other", false);
    EXPECT_TRUE(log.contains("the object 'Gone' of action 2 is not in the level"));  // after the dropped kind
    EXPECT_TRUE(log.contains("'EVT_BATTLE_OVER' is no event level data may raise"));
    EXPECT_TRUE(log.contains("'pve_other_done' is no event level data may raise"));
    EXPECT_EQ(done, 0);
    EXPECT_EQ(over, 0);
    EXPECT_FALSE(body("Other")->activeSelf());
    Messenger::RemoveListener("pve_other_done", onDone);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_BATTLE_OVER), onOver);
}

// The sample room's own level: its area round the red points sends the second wave, one team-1 tank,
// when the red computer tanks stand in it; the player's tank there sends nothing.
class SampleLevelTest : public PVETriggerTest {
protected:
    void buildLevel() override {
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        engine::SceneDocument::loadScene(std::string(GAME_SOURCE_DIR) +
                                         "/assets/sample/scenes/map_pveteam.json")
            .build()
            .activate();
    }
};

TEST_F(SampleLevelTest, TheRedComputerTanksInTheAreaSendOneTankOfTheSecondWave) {
    const std::size_t before = members();
    const auto& scene = *DataAccessor::instance().sceGetData()->dtsGetInfo("scene_pveteam");
    tankAt(kMe, scene.redpoint[0][0].position);
    frame();
    EXPECT_EQ(members(), before);
    for (std::int64_t id : {2, 3}) tankAt<UnitTank>(id, scene.redpoint[0][id - 2].position);
    frame();
    ASSERT_EQ(members(), before + 1);
    EXPECT_EQ(GameRoom::instance().roombase->room->user().back()->teamid(), 1);
    EXPECT_EQ(PathNode::GetFlyNodeCount(), 1u);
    EXPECT_GE(PathNode::GetNodeCount(), 2u);
}

}  // namespace
}  // namespace game
