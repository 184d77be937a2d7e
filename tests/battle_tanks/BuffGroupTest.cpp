/*
 * Feeds a tank's buff icon row through the room's broadcast events and watches the slots it fills.
 * BuffGroup takes a slot from the object pool, parents it to its row and hands it to the BuffSlots
 * service with a callback for the timer's end. SlotLog stands in for that service and keeps slot
 * and callback by buff id, so a test can end a timer by hand.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BuffTestWorld.h"
#include "battle/tanks/buffs/BuffGroup.h"
#include "battle/tanks/buffs/BuffSlots.h"
#include "core/GameEvents.h"

namespace game {
namespace {

// The battle screen's slots as calls; a slot's timer ends when the test says so.
struct SlotLog : BuffSlots {
    void bufRefresh(engine::GameObject& slot, const BuffData& buff, Finished finished) override {
        refreshed.push_back(buff.buffid);
        slots[buff.buffid] = &slot;
        ends[buff.buffid] = std::move(finished);
    }
    void bufCDUpdate(engine::GameObject&, const BuffData& buff) override { restarted.push_back(buff.buffid); }
    std::vector<std::string> refreshed, restarted;
    std::map<std::string, engine::GameObject*> slots;
    std::map<std::string, Finished> ends;
};

// The own tank's icon row (tank 1001) with a slot template of its own.
class BuffGroupTest : public BuffTestWorld {
protected:
    void SetUp() override {
        BuffTestWorld::SetUp();
        services().provide<BuffSlots>(log);
        slotTemplate = world->createObject("BuffSlot");
        slotTemplate->AddComponent<ObjectCache>();
        slotTemplate->SetActive(false);
        auto* row = world->createObject("PlayerBuffs");
        // The row stays inactive until its template and tank id are set, so the component is
        // switched on with both in place.
        row->SetActive(false);
        group = row->AddComponent<BuffGroup>();
        group->buffSlotPrefab = slotTemplate;
        group->receiveTrankId = kMe;
        row->SetActive(true);
    }
    void add(std::int64_t tankId, const char* buffId) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_ROOM_BUFF_ADD), buff(tankId, buffId), true, false);
    }
    // Slots are children of the row, so the child count is the number of icons on show.
    std::size_t shown() const { return static_cast<std::size_t>(group->transform()->childCount()); }

    std::shared_ptr<SlotLog> log = std::make_shared<SlotLog>();
    engine::GameObject* slotTemplate = nullptr;
    BuffGroup* group = nullptr;
};

TEST_F(BuffGroupTest, OnlyShownBuffsWithAnIconOfItsOwnTankGetASlot) {
    for (const char* id : {"driver_7", "accessory_3", "AccessoryV_3", "103", "no_such_buff"}) add(kMe, id);
    add(2002, "102");
    EXPECT_TRUE(log->refreshed.empty());
    EXPECT_EQ(shown(), 0u);
    add(kMe, "102");
    // The second add of the same id takes no new slot: it goes to bufCDUpdate, not bufRefresh.
    add(kMe, "102");
    EXPECT_EQ(log->refreshed, (std::vector<std::string>{"102"}));
    EXPECT_EQ(log->restarted, (std::vector<std::string>{"102"})) << "a buff shown already restarts its timer";
    EXPECT_EQ(shown(), 1u);
}

TEST_F(BuffGroupTest, ASlotGoesBackToThePoolWhenItsTimerEndsTheRoomRemovesItOrTheTankLeaves) {
    add(kMe, "102");
    engine::GameObject* first = log->slots.at("102");
    EXPECT_EQ(first->transform()->parent(), group->transform());
    // Calling the kept callback with the buff's id plays the part of the timer running out.
    log->ends.at("102")("102");
    EXPECT_EQ(shown(), 0u);
    EXPECT_FALSE(first->activeSelf());

    add(kMe, "102");
    EXPECT_EQ(log->slots.at("102"), first) << "the pooled slot is used again";
    // With "102" there are now two slots. The removal for tank 2002 changes nothing, the one for
    // the own tank leaves one, and the tank's leaving clears the rest.
    add(kMe, "202");
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ROOM_BUFF_REMOVE), std::int64_t{2002},
                         std::string("202"), false);
    EXPECT_EQ(shown(), 2u) << "another tank's removal";
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ROOM_BUFF_REMOVE), kMe, std::string("202"), false);
    EXPECT_EQ(shown(), 1u);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_LEAVE), kMe, false);
    EXPECT_EQ(shown(), 0u);
    // The row's own record must empty along with the slots, not just the visible children.
    EXPECT_TRUE(group->buffMaps_.empty());
}

}  // namespace
}  // namespace game
