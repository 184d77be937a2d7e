/*
 * Exercises widgets that are positioned or toggled at run time: an edge-docking button, a
 * follower, a growing beam and a stored on/off switch. The tests set positions directly, run
 * frames of known length and compare the resulting place or scale. The button and the switch also
 * keep state in the player preferences, which outlive the objects, so their tests write or clear
 * the keys first.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/FollowTarget.h"
#include "ui/PrtXLine.h"
#include "ui/ShowSelf.h"
#include "ui/UIAdsorptionDragable.h"

namespace game {
namespace {

class DragWidgetTest : public UiWorld {};

TEST_F(DragWidgetTest, ADroppedMenuButtonGlidesToTheEdgeAndComesBackThereHalfHidden) {
    // A saved position would move the first button, so both keys are cleared to get the default
    // height of 0.
    engine::PlayerPrefs::DeleteKey("GMenuX");
    engine::PlayerPrefs::DeleteKey("GMenuY");
    // The rectangle is assigned before the frame because that frame docks the button.
    auto make = [&] {
        auto* go = world->createObject("Menu");
        auto* rect = go->AddComponent<engine::ui::RectTransform>();
        rect->setSizeDelta({100, 100});
        auto* drag = go->AddComponent<UIAdsorptionDragable>();
        drag->ownterTrans = rect;
        frame(0.02);
        return drag;
    };
    auto* drag = make();
    // 1280 x 720: half screen (640, 360), half button (50, 50); docked half hidden at x 640.
    EXPECT_EQ(drag->ownterTrans->localPosition(), glm::vec3(640, 0, 0));
    int finished = 0;
    drag->OnMoveFinish.AddListener([&](const engine::Argument&) { ++finished; });
    // The fully visible edge position is 640 - 50 = 590, which leaves 90 units to glide. At 50
    // units per second that takes 1.8 s, or 90 frames: after 80 the button is still short of it,
    // and after 100 more it has arrived at the height where it was dropped.
    drag->ownterTrans->setLocalPosition({500, 120, 0});
    engine::ui::PointerEventData e;
    drag->OnEndDrag(e);
    for (int i = 0; i < 80; ++i) frame(0.02);  // 50 units per second
    EXPECT_LT(drag->ownterTrans->localPosition().x, 590);
    for (int i = 0; i < 100; ++i) frame(0.02);
    EXPECT_EQ(drag->ownterTrans->localPosition(), glm::vec3(590, 120, 0));
    EXPECT_EQ(finished, 1);
    engine::Object::Destroy(drag->gameObject());
    frame(0.02);
    // A new button takes the height 120 from the preferences and docks half hidden again, at 640
    // and not 590.
    EXPECT_EQ(make()->ownterTrans->localPosition(), glm::vec3(640, 120, 0));
}

TEST_F(DragWidgetTest, AFollowerOfAMissingObjectStaysWhereItIs) {
    auto* follower = world->createObject("Follower")->AddComponent<FollowTarget>();
    follower->targetGameObjectName = "NoSuchObject";
    follower->transform()->setPosition({1, 2, 3});
    frame(0.1);
    EXPECT_EQ(follower->transform()->position(), glm::vec3(1, 2, 3));
    auto* mount = world->createObject("Mount");
    mount->transform()->setPosition({10, 0, 0});
    follower->offset = {0, 1, 0};
    // A failed lookup does not disable the follower. Once given a name that exists, it moves to
    // the target plus the offset: (10, 0, 0) + (0, 1, 0).
    follower->ftgSetTargetName("Mount");
    frame(0.1);
    EXPECT_EQ(follower->transform()->position(), glm::vec3(10, 1, 0));
}

TEST_F(DragWidgetTest, ABeamGrowsUntilItHitsAndIsThenTenTimesTheHitDistance) {
    auto* beam = world->createObject("Beam")->AddComponent<PrtXLine>();
    beam->Line = world->createObject("Line", beam->transform());
    beam->FXef = world->createObject("Fx");
    frame(0.1);
    frame(0.1);
    // With nothing in the way the length grows by 500 per second, giving 100 after two frames of
    // 0.1 s, and the hit effect stays hidden.
    EXPECT_NEAR(beam->Line->transform()->localScale().y, 500 * 0.2f, 1);
    EXPECT_FALSE(beam->FXef->activeSelf());
    auto* wall = world->createObject("Wall");
    // The wall is 1 deep, so its near face is at z 3.5 - 0.5 = 3. The expected scale of 32 stands
    // for a distance of 3.2, which is 0.2 more than the gap from the beam's origin to that face.
    wall->transform()->setPosition({0, 0, 3.5f});
    wall->AddComponent<engine::BoxCollider>()->setSize({10, 10, 1});
    frame(0.1);
    frame(0.1);
    EXPECT_NEAR(beam->Line->transform()->localScale().y, 10 * 3.2f, 0.1f);
    EXPECT_TRUE(beam->FXef->activeSelf());
}

TEST_F(DragWidgetTest, TheLocationToggleKeepsItsStateInThePreferences) {
    engine::PlayerPrefs::SetInt("PPF_ADDRESS_USE", 1);
    auto* toggle = world->createObject("Toggle")->AddComponent<ShowSelf>();
    toggle->ShowSelfIsonIcon =
        world->createObject("Mark", toggle->transform())->AddComponent<engine::ui::Image>();
    frame();
    EXPECT_TRUE(toggle->isShowSelf);
    toggle->ShowSelfBtn();
    EXPECT_FALSE(toggle->isShowSelf);
    // The fallback passed to `GetInt` is the opposite of the expected value, so a missing key
    // would fail the check.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PPF_ADDRESS_USE", 1), 0);
    EXPECT_FALSE(toggle->ShowSelfIsonIcon->gameObject()->activeSelf());
    toggle->ShowSelfBtn();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PPF_ADDRESS_USE", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PPF_ADDRESS_POSITION_EXIST", 1), 0);
    EXPECT_TRUE(toggle->ShowSelfIsonIcon->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
