/*
 * Checks how animation names are collected from enumerations and how MecAnimManager carries a
 * touch through an animator. The first test needs no engine: a small catalogue class supplies
 * names and the base class merges and keeps them. The others build a world with a TimerManager and
 * two animators, set touch states and step time. A watcher timer follows each reaction, and the
 * tests check that it starts, ends and never outlives its manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EngineWorld.h"
#include "core/TimerManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "resources/BaseAnimationGem.h"
#include "resources/MecAnimManager.h"

namespace game {
namespace {

// The enumerators are declared out of value order, so a result sorted by value differs from one in
// declaration order.
enum class Idle { LOOK = 3, BREATHE = 1, YAWN = 2 };
enum class Action { WAVE = 0 };

// A catalogue over two enumerations, as a character's would be.
class CharacterGem : public BaseAnimationGem {
public:
    std::optional<std::vector<std::string>> getIdles() const override {
        return BaseAnimationGem::getIdles<Idle>(
            {{Idle::LOOK, "LOOK"}, {Idle::BREATHE, "BREATHE"}, {Idle::YAWN, "YAWN"}});
    }
    std::optional<std::vector<std::string>> getActions() const override {
        return BaseAnimationGem::getActions<Action>({{Action::WAVE, "WAVE"}});
    }
};

TEST(AnimationGemTest, NamesComeInValueOrderAndEveryListCounts) {
    CharacterGem gem;
    // Values 1, 2, 3 give BREATHE, YAWN, LOOK, and the actions follow the idles.
    EXPECT_EQ(gem.getAll(), (std::vector<std::string>{"BREATHE", "YAWN", "LOOK", "WAVE"}));
    EXPECT_EQ(gem.animation_idles, (std::vector<std::string>{"BREATHE", "YAWN", "LOOK"}));  // kept
    gem.animation_touchs.push_back("TICKLE");
    // A name pushed straight into a kept list is found as well: the lookup does not rely on the
    // getters alone.
    EXPECT_TRUE(gem.hasState("TICKLE"));
    EXPECT_FALSE(gem.hasState("wave"));  // exact names only
    // The base has no lists of its own: only what was kept counts.
    BaseAnimationGem base;
    // The base answers with no value instead of an empty list, so a caller can tell "no such list"
    // from "a list without names".
    EXPECT_FALSE(base.getIdles());
    EXPECT_FALSE(base.getTouchs(0));
    EXPECT_EQ(base.getDefault(), "");
    EXPECT_TRUE(base.getAll().empty());
    base.animation_actions = {"attack"};
    EXPECT_TRUE(base.hasState("attack"));
}

// A sleeping character's animator: a touch (touchId 12, waking) cross-fades from "sleep" to "react".
class MecAnimTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        // The manager's watcher runs as a timer, so the TimerManager has to exist before the first
        // touch is set.
        world->createObject("Timers")->AddComponent<TimerManager>();
        auto* go = world->createObject("Character");
        animator = go->AddComponent<engine::Animator>();
        animator->addState("sleep", 1.0f, 0, true);
        // The state and its clip have different names, so the tests can tell that the manager
        // reports the clip and not the state.
        animator->addState("react", std::make_shared<engine::AnimationClip>("react_clip", 1.0f, true));
        animator->addParameter("touchId", engine::Animator::ParameterType::Int);
        animator->addTransition(
            {"sleep", "react", {{"touchId", engine::Animator::ConditionMode::Equals, 12}}, false, 1, 0.2f});
        morph = world->createObject("Face")->AddComponent<engine::Animator>();
        morph->addParameter("brow", engine::Animator::ParameterType::Int);
        frame(0.02);
        animator->Play("sleep");
    }
    // Counts all running timers, so tests compare it with a value taken beforehand and not with
    // zero.
    int timers() const { return TimerManager::instance()->curTimerCount(); }

    engine::Animator* animator = nullptr;
    engine::Animator* morph = nullptr;
};

TEST_F(MecAnimTest, ATouchWakesTheSleeperOnceAndEndsWhenTheReactionClipPlays) {
    const auto touch = static_cast<TouchState>(5);
    const auto smile = static_cast<MorphState>(3);
    // The callback chooses an emote for a touch state; nullopt means that the face stays as it is.
    MecAnimManager manager(animator, [&](TouchState t) {
        return t == TouchState::WAKE ? std::optional<MorphState>(smile) : std::nullopt;
    });
    manager.mamSetMorphAnimator(morph);
    manager.setMamTouchState(touch);
    EXPECT_EQ(manager.mamTouchState(), TouchState::WAKE);
    EXPECT_EQ(animator->GetInteger("touchId"), 12);
    EXPECT_EQ(morph->GetInteger("brow"), 3);  // the wake-up's emote
    EXPECT_EQ(manager.cacheMorphState_, MorphState::NONE);
    // A nonzero id means that a watcher is waiting for the reaction clip to play; zero means none
    // is.
    const std::uint32_t watching = manager.touchStateId_;
    ASSERT_NE(watching, 0u);
    // The same touch again does not reach the animator.
    animator->SetInteger("touchId", 0);
    manager.setMamTouchState(touch);
    // The zero written just before serves as a marker: had the repeated touch got through, the
    // parameter would read 12 again.
    EXPECT_EQ(animator->GetInteger("touchId"), 0);
    EXPECT_EQ(manager.touchStateId_, watching);
    // Puts the value back, because the transition to "react" fires only while the parameter equals
    // 12.
    animator->SetInteger("touchId", 12);
    // 0.1 seconds fall inside the 0.2 second cross-fade, when the next clip is known but the
    // reaction has not yet taken over. The later 0.3 seconds carry the run well past it.
    run(0.1);
    EXPECT_EQ(manager.nextTouchClipName_, "react_clip");  // in the cross-fade
    EXPECT_NE(manager.touchStateId_, 0u);
    run(0.3);
    EXPECT_EQ(manager.mamGetCurClipState(), "react_clip");
    EXPECT_EQ(manager.touchStateId_, 0u);
    EXPECT_EQ(manager.lastTouchName_, TouchState::TOUCH_NONE);
    EXPECT_TRUE(manager.nextTouchClipName_.empty());
}

TEST_F(MecAnimTest, AManagerGoneOrOutOfTheWorldLeavesNoTimerBehind) {
    const int before = timers();
    {
        MecAnimManager manager(animator);
        manager.setMamTouchState(static_cast<TouchState>(5));
        frame(0.02);
        // One touch adds exactly one timer. Leaving the world must take it away again while the
        // manager itself still exists.
        EXPECT_EQ(timers(), before + 1);
        manager.OnLeaveWorld();
        frame(0.02);
        EXPECT_EQ(timers(), before);
        // Starts a new watch just before the scope ends, so this time the destructor has to remove
        // the timer.
        manager.setMamTouchState(static_cast<TouchState>(6));
    }
    frame(0.02);
    EXPECT_EQ(timers(), before);
    // The touch end clears the reaction without a watcher.
    MecAnimManager manager(nullptr);
    // The manager has no animator here, so touches and the position query must cope with null; the
    // position then reads as zero.
    manager.setMamTouchState(static_cast<TouchState>(7));
    manager.setMamTouchState(TouchState::TOUCH_END);
    EXPECT_EQ(manager.touchStateId_, 0u);
    EXPECT_EQ(manager.lastTouchName_, TouchState::TOUCH_NONE);
    EXPECT_EQ(manager.mamGetPosition(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace game
