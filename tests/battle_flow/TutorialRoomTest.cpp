/*
 * Plays the tutorial room locally: tests spawn bots, send fire, hit and item requests, and read
 * the broadcasts and tank records that result. The room adjusts ordinary battle rules, such as the
 * damage the player takes and the bots' speeds, and counts the player's kills. A broadcast asks
 * for the result, which arrives as a room-over message after a delay, so those tests advance time
 * before reading it.
 */
#include "LocalRoomFixture.h"
#include "battle/flow/TutorialEventTrigger.h"
#include "battle/flow/TutorialTrainningRoom.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataConfig.h"
#include "data/DataPveNpc.h"
#include "protocol/room/room_items_buffs.h"
#include "protocol/room/room_over.h"
#include "protocol/room/room_reward.h"

namespace game {
namespace {

class TutorialTest : public LocalRoomTest {
protected:
    // The room-in follows the start at once, so a test gets a room the player has already entered.
    std::unique_ptr<TutorialTrainningRoom> startTutorial() {
        auto room = start<TutorialTrainningRoom>("training");
        roomIn();
        return room;
    }
    // One bot in the room, built as the tutorial scene spawns them.
    std::int64_t spawnBot(TutorialTrainningRoom& room) {
        // Returns the new tank's id, which tests use as shooter, target or victim. The bot joins
        // team 2.
        return room.offlineOtherTankEnterWorld("pve_tank_2", 2, glm::vec3(5, 0, 5), glm::vec3(0, 90, 0),
                                               nullptr, false);
    }
    // Counts one event for as long as the object lives. The callback captures this, so the object
    // must stay where it was constructed.
    template <class... T>
    struct Heard {
        // Registering in the constructor's body matters: by then cb is initialised, although it is
        // declared after key.
        explicit Heard(GameEvents e) : key(gameEventKey(e)) { Messenger::AddListener(key, cb); }
        ~Heard() { Messenger::RemoveListener(key, cb); }
        std::string key;
        int count = 0;
        Callback<T...> cb{[this](T...) { ++count; }};
    };
};

TEST_F(TutorialTest, ThePlayersFirstHitLeavesSixtyPercentThenOnePointDownToNineteen) {
    auto room = startTutorial();
    const std::int64_t bot = spawnBot(*room);
    auto me = room->getRoomTank(kMe);
    Heard<bool> aiStop(GameEvents::EVT_AI_STOP);
    fire(bot, "b1");
    hit(bot, "b1", {kMe});
    // The cast drops the fraction, so the expected value is 60 percent of full health rounded
    // down.
    const std::int32_t first = static_cast<std::int32_t>(0.6f * me->healthpoint());
    EXPECT_EQ(me->curHealthpoint(), first);
    // The hit still reports the shot's full attack.
    EXPECT_EQ(last<protocol::RoomHitBroadcast>(C::MSG_ROOM_HIT)->hitBroadcasts()[0]->harm(),
              static_cast<std::int32_t>(room->getRoomTank(bot)->attack()));
    std::vector<std::int32_t> health;
    // Starting at 20 puts the health one point above the floor: b2 takes it to 19 and b3 leaves it
    // there. Ordinary damage would show here as a lower value or a kill.
    me->set_curHealthpoint(20);
    for (const char* b : {"b2", "b3"}) {
        fire(bot, b);
        hit(bot, b, {kMe});
        health.push_back(me->curHealthpoint());
    }
    EXPECT_EQ(health, (std::vector<std::int32_t>{19, 19}));
    // Three hits landed in all, yet the stop event was raised only once.
    EXPECT_EQ(aiStop.count, 1);
    EXPECT_EQ(count(C::MSG_ROOM_KILLED), 0u);
}

TEST_F(TutorialTest, TheTurretOfItem4013HitsFor6666AndBotsAreTuned) {
    auto room = startTutorial();
    // Read before the item is used, because using it replaces the attack value.
    const float doubled = room->getRoomTank(kMe)->attack();
    Heard<std::int32_t> attackOther(GameEvents::EVT_TUTORIAL_ATTACK_OTHER);
    auto use = std::make_shared<protocol::RoomUseItemRequest>();
    use->set_itemid(std::string("itemid_4013"));
    send(C::MSG_ROOM_USE_ITEM, use);
    EXPECT_EQ(room->getRoomTank(kMe)->turretEquipno(), "2601");
    EXPECT_FLOAT_EQ(room->getRoomTank(kMe)->attack(), 6666);
    EXPECT_EQ(attackOther.count, 1);
    EXPECT_GT(doubled, 0);

    // Bot 1 turns ten times faster and drives twice as fast; later bots at half speed.
    const std::int64_t one = spawnBot(*room), two = spawnBot(*room);
    ASSERT_EQ(one, 1);
    // The same table row built directly, without the room's tuning, gives the baseline for the
    // factors below.
    auto plain =
        NpcCreate::tankCreate(99, &DataAccessor::instance().pveNpcGetData()->npcGet("pve_tank_2"), nullptr);
    EXPECT_FLOAT_EQ(room->getRoomTank(one)->speed(), plain->speed() * 2);
    EXPECT_FLOAT_EQ(room->getRoomTank(one)->turretrotation(), plain->turretrotation() * 10);
    EXPECT_FLOAT_EQ(room->getRoomTank(two)->speed(), plain->speed() * 0.5f);
    EXPECT_EQ(room->getRoomUser(two)->teamid(), 2);
}

TEST_F(TutorialTest, KillsByThePlayerCountDownAndTheResultComesASecondAfterTheAsk) {
    auto room = startTutorial();
    EXPECT_EQ(room->leftEnemyCount, 2);  // the room row's overCondition
    Heard<> op2(GameEvents::EVT_TUTORIAL_OP2);
    const std::int64_t a = spawnBot(*room), b = spawnBot(*room);
    // onKill is called directly, so the countdown is tested apart from damage. It stands at 2,
    // stays there for the robot's kill, and reaches 0 with the player's second kill, which raises
    // the event.
    room->onKill(a, b);  // a robot's kill does not count
    room->onKill(kMe, a);
    EXPECT_EQ(op2.count, 0);
    room->onKill(kMe, b);
    EXPECT_EQ(op2.count, 1);

    // 4 fires with 3 hits: 750 per mille; the bot never fired.
    for (const char* bullet : {"1", "2", "3", "4"}) fire(kMe, bullet);
    // The rate is hits times 1000 over fires: 3 * 1000 / 4 = 750.
    for (const char* bullet : {"1", "2", "3"}) hit(kMe, bullet, {a});

    Messenger::Broadcast(gameEventKey(GameEvents::EVT_TUTORIAL_SHOWRESULT), false);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_TUTORIAL_SHOWRESULT), false);  // heard once only
    // 0.9 s is short of the one-second delay and 1.1 s is past it; the single message also shows
    // that the second ask started no second result.
    run(0.9);
    EXPECT_EQ(count(C::MSG_ROOM_OVER), 0u);
    run(0.2);
    ASSERT_EQ(count(C::MSG_ROOM_OVER), 1u);
    EXPECT_FALSE(net->userOfflineSend);
    const auto over = last<protocol::RoomOverBroadcast>(C::MSG_ROOM_OVER);
    EXPECT_EQ(over->mvp(), kMe);
    ASSERT_EQ(over->users().size(), 3u);
    const auto& player = over->users()[0];
    const auto config = DataAccessor::instance().configGetData();
    EXPECT_EQ(player->hitrate(), 750);
    EXPECT_EQ(player->lv(), 1);
    EXPECT_EQ(player->reward()->texp(), config->dtcGetNewFinishExp());
    // The reward keeps the full finish experience, while exp holds what remains after the level 1
    // requirement is taken off. The check for more than zero makes sure the configured reward
    // exceeds that requirement.
    EXPECT_EQ(player->exp(), config->dtcGetNewFinishExp() - config->dtcGetUserLevelUpExp(1));
    EXPECT_GT(player->exp(), 0);
    EXPECT_EQ(over->users()[1]->hitrate(), 0);
    EXPECT_EQ(over->users()[1]->exp(), 0);
    room->onFini();
}

TEST_F(TutorialTest, HitrateIsZeroWithoutAFire) {
    auto room = startTutorial();
    // Indexing creates the entry if there is none. Hits without a fire would make the rate a
    // division by zero, so the result has to be 0 instead.
    room->battleStatisticsMap[kMe].hitCount = 2;  // hits counted for a shooter that never fired
    // Called directly, so the result is there without the one-second wait.
    room->_onResult();
    EXPECT_EQ(last<protocol::RoomOverBroadcast>(C::MSG_ROOM_OVER)->users()[0]->hitrate(), 0);
    room->onFini();
}

TEST_F(TutorialTest, AnEventMarkerAnnouncesTheNextStepWhenItsStepFinishes) {
    std::vector<std::string> announced;
    Callback<std::string> cb([&](std::string key) { announced.push_back(key); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_TUTORIAL_EVENTTRIGGER), cb);
    auto* marker = engine::GameObject::Create("Marker")->AddComponent<TutorialEventTrigger>();
    marker->receiveTriggerKey = "step1";
    marker->finishedTriggerKey = "step2";
    auto* silent = engine::GameObject::Create("Silent")->AddComponent<TutorialEventTrigger>();
    // It has no finishedTriggerKey, so it stands for the last step of a chain.
    silent->receiveTriggerKey = "step2";
    const auto finished = gameEventKey(GameEvents::EVT_TUTORIAL_EVENTTRIGGERFINISHED);
    Messenger::Broadcast(finished, std::string("other"), false);
    Messenger::Broadcast(finished, std::string("step1"), false);
    Messenger::Broadcast(finished, std::string("step2"), false);  // the second marker announces nothing
    engine::Object::Destroy(marker->gameObject());
    // Destroy takes effect with the frame, so the frame must run before step1 is finished again; a
    // marker still listening would announce step2 a second time.
    frame();
    Messenger::Broadcast(finished, std::string("step1"), false);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_TUTORIAL_EVENTTRIGGER), cb);
    EXPECT_EQ(announced, std::vector<std::string>{"step2"});
}

}  // namespace
}  // namespace game
