/*
 * Checks a component that deactivates its own object once a delay has run since the latest
 * activation. SetUp creates the object inactive, so each test starts the countdown itself, after
 * `delayTime` is in place.
 */
#include "core/DelayDisable.h"

#include "EngineWorld.h"

namespace game {
namespace {

class DelayDisableTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        effect = world->createObject("Muzzle", nullptr, false);
        relay = effect->AddComponent<DelayDisable>();
        relay->delayTime = 1.0f;
    }
    engine::GameObject* effect = nullptr;
    DelayDisable* relay = nullptr;
};

TEST_F(DelayDisableTest, HidesTheDelayAfterActivation) {
    effect->SetActive(true);
    // 48 frames of 0.02 s stop short of the 1 s delay; three more reach 1.02 s.
    run(0.96);
    EXPECT_TRUE(effect->activeSelf());
    run(0.06);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(DelayDisableTest, ShowingAgainRestartsTheDelay) {
    relay->setActive();
    EXPECT_TRUE(effect->activeSelf());
    run(0.3);
    relay->setActive();
    run(0.96);
    EXPECT_TRUE(effect->activeSelf());  // 1.26 s after the first call
    run(0.06);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(DelayDisableTest, HidingByHandCancelsThePendingHide) {
    effect->SetActive(true);
    run(0.5);
    effect->SetActive(false);
    effect->SetActive(true);
    run(0.6);  // the first activation's hide would have fallen here
    EXPECT_TRUE(effect->activeSelf());
    // Only 0.6 s of the second delay had gone by; this brings it to 1.06 s.
    run(0.46);
    EXPECT_FALSE(effect->activeSelf());
}

}  // namespace
}  // namespace game
