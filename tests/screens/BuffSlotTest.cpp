/*
 * Drives a buff slot's cool-down ring with small frames and checks when the end of the buff is
 * reported. Buffs go in through the BuffSlots service, and the callback from record() collects the
 * reported ids in ended. Since the room clock stays at 0, an end time in milliseconds is also the
 * time left.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HudWorld.h"
#include "battle/tanks/buffs/BuffSlots.h"
#include "data/DataAccessor.h"
#include "screens/battle_hud/BuffSlot.h"
#include "ui/CDComponent.h"

namespace game {
namespace {

// A slot with its ring, reached as the buff groups reach it; without a room the room clock reads 0.
class BuffSlotTest : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        slotObj = world->createObject("BuffSlot");
        slot = slotObj->AddComponent<BuffSlot>();
        slot->cdObj = world->createObject("Ring", slotObj->transform())->AddComponent<CDComponent>();
        frame();
    }
    BuffSlots& slots() { return game::Services::current().get<BuffSlots>(); }
    BuffData buff(std::int64_t endtime) { return {7, "101", endtime, endtime, "", "", "", ""}; }
    // Every report is appended, so comparing ended with a list of one id also shows that the end
    // was not reported twice.
    BuffSlots::Finished record() {
        return [this](const std::string& id) { ended.push_back(id); };
    }
    void run(double seconds) {
        // Steps of 0.02 s add up with rounding errors; the 1e-9 keeps a sum just below the target
        // from running one frame too many.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) frame(0.02);
    }

    engine::GameObject* slotObj = nullptr;
    BuffSlot* slot = nullptr;
    std::vector<std::string> ended;
};

TEST_F(BuffSlotTest, TheRingRunsTheWholeSecondsLeftAndReportsTheBuffEnded) {
    slots().bufRefresh(*slotObj, buff(2900), record());
    EXPECT_EQ(slot->buffUserId, 7);
    // 2900 ms left counts as 2 whole seconds, the rest is dropped. After 1.9 s nothing has ended,
    // and at 2.1 s it has.
    EXPECT_FLOAT_EQ(slot->cdObj->totleTime_, 2.0f);
    run(1.9);
    EXPECT_TRUE(ended.empty());
    run(0.2);
    EXPECT_EQ(ended, std::vector<std::string>{"101"});
}

TEST_F(BuffSlotTest, LessThanASecondLeftOrAnEndedBuffIsReportedEndedAtOnce) {
    // 500 ms is 0 whole seconds and -100 ms is already past, so both are reported without a frame
    // being run.
    for (const std::int64_t end : {500, -100}) {
        ended.clear();
        slots().bufRefresh(*slotObj, buff(end), record());
        EXPECT_EQ(ended, std::vector<std::string>{"101"}) << end;
    }
}

TEST_F(BuffSlotTest, ABuffThatComesAgainWhileItsRingRunsRunsToItsNewEnd) {
    slots().bufRefresh(*slotObj, buff(2000), record());
    run(1.0);
    slots().bufCDUpdate(*slotObj, buff(5000));  // the room clock still reads 0: 5 s from now
    // This is 2.5 s after the start, past the old end at 2 s. The next 3.6 s bring the time since
    // the update to 5.1 s, just past the new 5 s.
    run(1.5);
    EXPECT_TRUE(ended.empty()) << "the old end would have come";
    run(3.6);
    EXPECT_EQ(ended, std::vector<std::string>{"101"});
}

}  // namespace
}  // namespace game
