/*
 * Drives a capture room's score panel, built from bare widgets, and checks which bar and number a
 * team's total goes to. The set-up puts two scored points in the shared room; a score message then
 * makes the panel add them up for one team, write the sum and fill the slider by its share of
 * maxScore. The last test runs a frame in a scene without a limit instead of sending a message.
 */
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "protocol/room/room_snapshot.h"
#include "screens/battle_hud/BattleCaptureMod.h"
#include "screens/battle_hud/BattleHudTypes.h"
#include "services/RoomTeamFixture.h"

namespace game {
namespace {

// The player on team 2 of a capture room with two points: red scores 30 and 50, blue 40 and 5.
class BattleCaptureModTest : public RoomTeamTest {
protected:
    void SetUp() override {
        RoomTeamTest::SetUp();
        auto& types = engine::TypeRegistry::global();
        engine::ui::registerTypes(types);
        registerCoreTypes(types);
        registerBattleHudTypes(types);
        room().users.set(kMe, member(kMe, 2));
        room().sceneId = std::string("scene_capture");
        room().roomTeamCaptureBattle = std::make_shared<protocol::RoomTeamCaptureBattle>();
        for (const auto& [red, blue] : {std::pair{30, 40}, std::pair{50, 5}}) {
            auto point = std::make_shared<protocol::RoomCapture>();
            point->set_redscore(red);
            point->set_bluescore(blue);
            room().roomTeamCaptureBattle->capture().push_back(point);
        }
        // Created inactive, because the widget fields are still empty when the component is added.
        auto* obj = world->createObject("CaptureModWidget", nullptr, false);
        panel = obj->AddComponent<BattleCaptureMod>();
        panel->blueSlider = world->createObject("Blue", obj->transform())->AddComponent<engine::ui::Slider>();
        panel->redSlider = world->createObject("Red", obj->transform())->AddComponent<engine::ui::Slider>();
        panel->blueCapturePercentObj =
            world->createObject("BlueN", obj->transform())->AddComponent<engine::ui::Text>();
        panel->redCapturePercentObj =
            world->createObject("RedN", obj->transform())->AddComponent<engine::ui::Text>();
    }
    BattleCaptureMod* panel = nullptr;
};

TEST_F(BattleCaptureModTest, TheOwnTeamStandsOnTheBlueBarWhicheverTeamItIs) {
    panel->maxScore = 100;
    // Team 2 is the player's, so 40 + 5 = 45 goes to blue as 0.45 of the limit; team 1 then puts
    // 30 + 50 = 80 on red.
    panel->msgScoreChanged(2);
    panel->msgScoreChanged(1);
    EXPECT_EQ(panel->blueCapturePercentObj->text(), "45");  // team 2's own score: the blue sums
    EXPECT_FLOAT_EQ(panel->blueSlider->value(), 0.45f);
    EXPECT_EQ(panel->redCapturePercentObj->text(), "80");
    EXPECT_FLOAT_EQ(panel->redSlider->value(), 0.8f);
    // The marker shows whether anything is written: a repeated 80 would look like no write.
    panel->redCapturePercentObj->setText("-");
    panel->msgScoreChanged(0);
    EXPECT_EQ(panel->redCapturePercentObj->text(), "-") << "team 0 is no side";
}

TEST_F(BattleCaptureModTest, AScoreAboveTheLimitKeepsTheBarFullAndNoLimitLeavesItEmpty) {
    // 150 of 100 is cut to a full bar, and a limit of 0 gives 0 where a plain division would give
    // infinity or NaN.
    EXPECT_FLOAT_EQ(BattleCaptureMod::barFill(150, 100), 1.0f);
    EXPECT_FLOAT_EQ(BattleCaptureMod::barFill(40, 0), 0.0f);
    EXPECT_FLOAT_EQ(BattleCaptureMod::barFill(0, 0), 0.0f);
    // A scene without capture points has no limit: the bars stay empty while the numbers count.
    room().sceneId = std::string("scene_desert");
    // Activated after the scene change, so the first frame already meets the scene without a
    // limit.
    panel->gameObject()->SetActive(true);
    frame();
    EXPECT_EQ(panel->maxScore, 0);
    EXPECT_FLOAT_EQ(panel->blueSlider->value(), 0.0f);
}

}  // namespace
}  // namespace game
