/*
 * Checks small components that react to events in a scene: garage animations, props that are
 * knocked over, helpers that forward toggles, names and contacts to listener lists, and the
 * announcements for revived tanks. The garage and tank tests work through Messenger broadcasts,
 * while the others call the component's methods directly in place of the physics or the interface.
 * Results are read from animator states, from transforms or from vectors that the listeners fill,
 * so the order of calls is checked as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "battle/flow/CollisionEventHelperEx.h"
#include "battle/flow/DPSbeKilled.h"
#include "battle/flow/FunctionTriggerHelper.h"
#include "battle/flow/RoomTankManager.h"
#include "battle/flow/SceneGarage.h"
#include "battle/flow/SceneKnockDown.h"
#include "battle/flow/ToggleTriggerHelper.h"
#include "engine/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "services/RoomTeamFixture.h"

namespace game {
namespace {

// The garage level's wall and camera animators; the player's team service is at hand.
class SceneGarageTest : public RoomTeamTest {
protected:
    void SetUp() override {
        RoomTeamTest::SetUp();
        // The animators are assigned before the first frame, so the component already has both
        // when it starts to run.
        garage = world->createObject("SceneGarage")->AddComponent<SceneGarage>();
        garage->wallAnimator = world->createObject("Wall")->AddComponent<engine::Animator>();
        garage->cameraAnimator = world->createObject("GarageCamera")->AddComponent<engine::Animator>();
        frame();
    }
    static void enterScene() {
        // The garage hears this through Messenger, so the tests exercise its listener and not a
        // direct call.
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLAYER_ENTER_SCENE), false);
    }
    const std::string& wall() const { return garage->wallAnimator->currentState(); }
    const std::string& camera() const { return garage->cameraAnimator->currentState(); }
    SceneGarage* garage = nullptr;
};

TEST_F(SceneGarageTest, EnteringOpensWallAndCameraOnce) {
    enterScene();
    EXPECT_EQ(wall(), "GarageWall_Open");
    EXPECT_EQ(camera(), "GarageCamera_Open");
    EXPECT_EQ(garage->curState, SceneGarage::AnimationState::OPEN);
    // Another state is played by hand so that a second opening would show. The garage is already
    // OPEN, so the repeated event has to leave it alone.
    garage->wallAnimator->Play("Idle");
    enterScene();
    EXPECT_EQ(wall(), "Idle");
}

TEST_F(SceneGarageTest, BackFromABattleOnlyTheWallOpensAndTheMarkerBecomesOne) {
    for (std::int32_t marker : {2, 3}) {
        // The state is set back to CLOSE in each round, because an open garage ignores the event.
        // The camera is parked in a state of its own to show that it is not touched.
        garage->curState = SceneGarage::AnimationState::CLOSE;
        garage->cameraAnimator->Play("Still");
        team().IsGoGar = marker;
        enterScene();
        EXPECT_EQ(wall(), "GarageWall_Open");
        EXPECT_EQ(camera(), "Still");
        EXPECT_EQ(team().IsGoGar, 1);
    }
}

TEST_F(SceneGarageTest, SceneAnimationsGoToTheirAnimatorByType) {
    const auto animate = [](const char* key, const char* type) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_SCENE_ANIMATION), std::string(key),
                             std::string(type), false);
    };
    animate("GarageWall_round", "Wall");
    EXPECT_EQ(wall(), "GarageWall_round");
    EXPECT_EQ(camera(), "");
    animate("GarageCamera_Totle", "Camera");
    EXPECT_EQ(camera(), "GarageCamera_Totle");
    // A type that names neither animator is dropped, so the wall keeps its earlier state.
    animate("GarageWall_round2", "Door");
    EXPECT_EQ(wall(), "GarageWall_round");
}

TEST_F(SceneGarageTest, ARebuiltTankClosesAndReopensAndAnnouncesTheSceneOnce) {
    RoomTeamTest::Counter entered(GameEvents::EVT_PLAYER_ENTER_SCENE);
    // The first finish broadcasts the enter event, which the counter hears. The later close and
    // reopen must not raise it again, so the count stays at 1 while the animations still play.
    garage->msgPlayerPDUpdateFinish();
    EXPECT_EQ(entered.count, 1);
    garage->msgPlayerPDUpdateStart();
    EXPECT_EQ(wall(), "GarageWall_Close");
    EXPECT_EQ(camera(), "GarageCamera_Close");
    garage->msgPlayerPDUpdateFinish();
    EXPECT_EQ(wall(), "GarageWall_Open");
    EXPECT_EQ(entered.count, 1);
}

// A prop at the origin touched by a sphere from the -x side; physics steps of 0.02 s.
class KnockDownTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        prop = world->createObject("Post")->AddComponent<SceneKnockDown>();
        toucher = world->createObject("Tank")->AddComponent<engine::SphereCollider>();
        toucher->transform()->setPosition({-1, 0, 0});
        frame();
    }
    // The angle of the rotation is the tilt as long as the prop started upright and turns about a
    // single axis.
    float tilt() const { return glm::degrees(glm::angle(prop->transform()->rotation())); }
    SceneKnockDown* prop = nullptr;
    engine::SphereCollider* toucher = nullptr;
};

TEST_F(KnockDownTest, APropFallsAwayFromTheToucherInItsTimeAndIsGone) {
    EXPECT_EQ(prop->gameObject()->layer(), SceneKnockDown::kPropLayer);
    prop->downTime = 2.0f;
    // The Ref turns false once the object is destroyed, whereas the raw prop pointer would dangle.
    // It is taken before the fall because the prop must not be used to ask whether it still
    // exists.
    engine::Ref<engine::GameObject> post(prop->gameObject());
    const double touched = now();
    prop->OnTriggerEnter(*toucher);
    // A fall is 90 degrees spread over the steps of downTime: 2 s at 0.02 s a step are 100 steps,
    // so 0.9 degrees a step. The next frame runs one step, which gives the same tilt.
    EXPECT_NEAR(prop->downSpeed, 0.9f, 1e-5);
    frame();
    EXPECT_NEAR(tilt(), 0.9f, 1e-3);
    prop->OnTriggerStay(*toucher);  // a second contact does not restart the fall
    EXPECT_NEAR(prop->animationFinishedTime, touched + 2.0, 1e-3);
    // Together with the earlier frame these are 61 steps, about 55 degrees. The prop's up vector
    // then has an x of about 0.82, comfortably over the 0.5 asked for.
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_GT((prop->transform()->rotation() * glm::vec3(0, 1, 0)).x, 0.5f);  // toward +x, away from the tank
    double gone = now();
    // The loop gives up after 3 s so that a prop which stays cannot hang the test. gone keeps the
    // time before the frame that removed the prop, hence the tolerance of a little over one step.
    while (post && now() < touched + 3) {
        gone = now();
        frame();
    }
    EXPECT_FALSE(post);
    EXPECT_NEAR(gone, touched + 2.0, 0.03);
}

TEST_F(KnockDownTest, APropWithoutFallTimeFallsInOneStep) {
    prop->downTime = 0.0f;
    engine::Ref<engine::GameObject> post(prop->gameObject());
    prop->OnTriggerEnter(*toucher);
    // With no time to spread the fall over, the whole quarter turn is made in a single step, and
    // the prop is removed in that same frame.
    EXPECT_EQ(prop->downSpeed, 90.0f);
    frame();
    EXPECT_FALSE(post);
}

TEST_F(KnockDownTest, ATogglesChangesOfStateRunEachListOnce) {
    ToggleTriggerHelper& toggle = *world->createObject("Toggle")->AddComponent<ToggleTriggerHelper>();
    int on = 0, off = 0;
    toggle.m_OnActived.AddListener([&](const engine::Argument&) { ++on; });
    toggle.onDeActived().AddListener([&](const engine::Argument&) { ++off; });
    // The second true is no change and must not run the list again, so three calls give one
    // activation and one deactivation.
    for (bool value : {true, true, false}) toggle.OnValueChanged(value);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 1);

    ToggleTriggerHelper& fresh = *world->createObject("Fresh")->AddComponent<ToggleTriggerHelper>();
    fresh.onDeActived().AddListener([&](const engine::Argument&) { ++off; });
    // A new helper counts as neither on nor off, so even a first false is a change and runs the
    // list.
    fresh.OnValueChanged(false);  // from the state not yet set
    EXPECT_EQ(off, 2);
}

TEST_F(KnockDownTest, ANamedRequestRunsOnlyTheFirstEntryOfItsName) {
    FunctionTriggerHelper& helper = *world->createObject("Functions")->AddComponent<FunctionTriggerHelper>();
    std::vector<int> ran;
    // Names and listener lists are matched by index. Entry 1 repeats the name of entry 0, so the
    // search has to stop at its first match, and an unknown name runs nothing.
    helper.eventNames = {"open", "open", "close"};
    helper.triggerEvents.resize(3);
    for (int i = 0; i < 3; ++i)
        helper.triggerEvents[i].AddListener([&ran, i](const engine::Argument&) { ran.push_back(i); });
    helper.attemptTrigger("open");
    helper.attemptTrigger("none");
    EXPECT_EQ(ran, std::vector<int>{0});
}

TEST_F(KnockDownTest, ContactEventsRunTheEntriesOfTheirKindInOrder) {
    auto* helper = world->createObject("Gate")->AddComponent<CollisionEventHelperEx>();
    std::vector<std::string> ran;
    using T = CollisionEventHelperEx::TriggerEventType;
    helper->triggerEventIDs = {0, 2, 0};
    helper->triggerCallbacks.resize(3);
    for (int i = 0; i < 3; ++i)
        helper->triggerCallbacks[i].AddListener([&ran, i](const engine::Argument& a) {
            // get_if gives null when the argument holds another type, so a plus sign means that
            // the listener received a live object.
            const auto* other = std::get_if<engine::Ref<engine::Object>>(&a);
            ran.push_back(std::to_string(i) + (other && other->get() ? "+" : "-"));
        });
    helper->OnTriggerEnter(*toucher);
    // Entries 0 and 2 share the id of the enter kind and run in list order, while entry 1 waits
    // for its own kind.
    EXPECT_EQ(ran, (std::vector<std::string>{"0+", "2+"}));
    helper->OnTriggerLeave(*toucher);
    helper->ExecuteTrigger(T::ET_Trigger_Stay, *toucher);
    // The leave and stay calls together add one run, since a single entry has an id other than 0.
    EXPECT_EQ(ran, (std::vector<std::string>{"0+", "2+", "1+"}));
}

class RoomTankManagerTest : public RoomTeamTest {};

TEST_F(RoomTankManagerTest, RevivedTanksAnnounceTheOwnAndTheOthers) {
    auto* first = world->createObject("Tanks")->AddComponent<RoomTankManager>();
    world->createObject("More")->AddComponent<RoomTankManager>();
    // A second manager in the scene does not take over the shared instance.
    EXPECT_EQ(RoomTankManager::instance, first);
    std::vector<std::int64_t> self, others;
    // The callbacks are kept in variables so that the same ones can be removed again. They capture
    // the local vectors by reference and must not stay registered past the end of the test.
    Callback<std::shared_ptr<protocol::RoomTank>> onSelf(
        [&](std::shared_ptr<protocol::RoomTank> t) { self.push_back(t->id()); });
    Callback<std::shared_ptr<protocol::RoomTank>> onOther(
        [&](std::shared_ptr<protocol::RoomTank> t) { others.push_back(t->id()); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_BATTLE_REVIVE_SELF), onSelf);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_BATTLE_REVIVE_OTHER), onOther);
    first->RtmTankRevive({tank(5), tank(kMe), tank(6)});
    // An empty list announces nothing, so the expected vectors come from the first call alone.
    first->RtmTankRevive({});
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_BATTLE_REVIVE_SELF), onSelf);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_BATTLE_REVIVE_OTHER), onOther);
    EXPECT_EQ(self, std::vector<std::int64_t>{kMe});
    EXPECT_EQ(others, (std::vector<std::int64_t>{5, 6}));
    const DPSbeKilled row(kMe, 350, 0);
    EXPECT_EQ(row.dps, 350);
}

}  // namespace
}  // namespace game
