/*
 * Sends press, drag and release events to an on-screen stick and checks the value from
 * GetPosition, the thumb's local position and the axes of InputUtils. The value is the thumb's
 * offset divided by the radius, so its length stays within one. It refreshes only once per
 * interval, so a drag that must count straight away comes after a frame of 0.2 s.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "HudWorld.h"
#include "core/InputUtils.h"
#include "engine/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "screens/battle_hud/UIJoystick.h"
#include "ui/UIRoot.h"

namespace game {
namespace {

// A stick of radius 80 whose thumb rests at the screen point (200, 150).
class UIJoystickTest : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        world->createObject("UIRoot")->AddComponent<UIRoot>();
        auto* area = world->createObject("Stick");
        area->transform()->setPosition({200, 150, 0});
        auto* thumbObj = world->createObject("Thumb", area->transform());
        stick = area->AddComponent<UIJoystick>();
        stick->radius = 80;
        stick->thumb = thumbObj->transform();
        frame();
    }
    // The event object is shared, so a release carries the last position set here or in drag.
    void press(glm::vec2 at) {
        pointer.position = at;
        stick->OnPointerDown(pointer);
    }
    void drag(glm::vec2 to) {
        pointer.position = to;
        stick->OnDrag(pointer);
    }

    UIJoystick* stick = nullptr;
    engine::ui::PointerEventData pointer;
};

TEST_F(UIJoystickTest, ADragPastTheRadiusHoldsTheThumbOnItAndGivesALengthOfOne) {
    stick->curOpType = UIJoystick::OPType::OPT_LOCK;
    // From (200, 150) the offset is (300, 400), 500 long, so it is cut to 80: the value is (0.6,
    // 0.8) and the thumb sits at (48, 64).
    press({500, 550});  // away from the thumb: the offset from its rest point at once
    EXPECT_FLOAT_EQ(glm::length(stick->GetPosition()), 1.0f);
    const glm::vec2 direction = glm::normalize(glm::vec2(300, 400));
    EXPECT_NEAR(stick->GetPosition().x, direction.x, 1e-6);
    EXPECT_NEAR(stick->GetPosition().y, direction.y, 1e-6);
    EXPECT_NEAR(glm::length(stick->thumb->localPosition()), 80, 1e-4);
    // The movement axes read it where the keyboard gives nothing.
    EXPECT_NEAR(InputUtils::getHorizontal(), direction.x, 1e-6);
    EXPECT_NEAR(InputUtils::getVertical(), direction.y, 1e-6);
}

TEST_F(UIJoystickTest, InFreeModeAPressStartsFromZeroWhereverTheFingerWentDown) {
    ASSERT_EQ(stick->curOpType, UIJoystick::OPType::OPT_FREE);
    press({900, 600});
    EXPECT_EQ(stick->GetPosition(), glm::vec2(0.0f));
    frame(0.2);
    // This is 40 to the right of the press point, and 40 / 80 = 0.5; the distance from the rest
    // point doesn't count in this mode.
    drag({940, 600});
    EXPECT_NEAR(stick->GetPosition().x, 0.5f, 1e-6);
    EXPECT_NEAR(stick->GetPosition().y, 0.0f, 1e-6);
}

TEST_F(UIJoystickTest, TheValueRefreshesAtMostOncePerIntervalWhileTheThumbFollowsEveryDrag) {
    press({200, 150});
    frame(0.2);
    drag({240, 150});
    EXPECT_NEAR(stick->GetPosition().x, 0.5f, 1e-6);
    // Only the clock moves, with no frame, so the next drag arrives 50 ms after the last refresh;
    // the later frame of 0.06 s brings that to 110 ms.
    engine::Clock::main().advance(0.05);
    drag({280, 150});
    EXPECT_NEAR(stick->GetPosition().x, 0.5f, 1e-6) << "inside the 100 ms gate";
    EXPECT_NEAR(stick->thumb->localPosition().x, 80, 1e-4);
    frame(0.06);
    EXPECT_NEAR(stick->GetPosition().x, 1.0f, 1e-6) << "the gated drag is taken once the gate opens";
}

TEST_F(UIJoystickTest, ReleaseOrDisablingCentresTheThumbAndZeroesTheValueAndADisabledStickIsNotRead) {
    press({200, 150});
    frame(0.2);
    drag({260, 150});
    stick->OnPointerUp(pointer);
    EXPECT_EQ(stick->GetPosition(), glm::vec2(0.0f));
    EXPECT_EQ(stick->thumb->localPosition(), glm::vec3(0.0f));

    press({200, 150});
    frame(0.2);
    drag({260, 150});
    // Checked before the disabling to show that the pointer is cleared by it and wasn't null
    // already.
    EXPECT_EQ(InputUtils::joystick, stick);
    stick->setEnabled(false);
    EXPECT_EQ(stick->GetPosition(), glm::vec2(0.0f));
    EXPECT_EQ(stick->thumb->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(InputUtils::joystick, nullptr);
}

}  // namespace
}  // namespace game
