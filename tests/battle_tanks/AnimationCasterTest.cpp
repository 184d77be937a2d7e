/*
 * Drives an AnimationCaster against real animators and checks which requests start a state, which
 * are refused and what each leaves behind. The caster decides from two things, the state the
 * animator plays now and lastRequestState, which outlives the action itself. The fixture therefore
 * builds an action animator that falls back to idle by itself, so that the two can differ. Further
 * tests cover the switch or cross-fade chosen by the duration, states the model does not list, a
 * caster without animators, and the face animator that follows the action.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/tanks/model/AnimationCaster.h"
#include "core/EngineWorld.h"
#include "data/DataAnimation.h"
#include "data/TableFixture.h"
#include "engine/Animator.h"
#include "resources/BaseAnimationGem.h"

namespace game {
namespace {

using PAT = AnimationCaster::PLAY_ACTION_TYPE;

// An action animator whose "attack" goes back to the looping "idle" when it ends.
class AnimationCasterTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        auto* go = engine::GameObject::Create("npc");
        action = go->AddComponent<engine::Animator>();
        action->addState("idle", 1.0f, 0, true);
        action->addState("attack", 0.5f);
        // The exit time is a fraction of the state's length, so 1.0 leaves "attack" after its full
        // 0.5 s.
        action->addTransition(
            {.from = "attack", .to = "idle", .conditions = {}, .hasExitTime = true, .exitTime = 1.0f});
        action->addParameter("action", engine::Animator::ParameterType::Int);
        action->addParameter("random", engine::Animator::ParameterType::Float);
        action->addParameter("speed", engine::Animator::ParameterType::Float);
        action->addParameter("repeat", engine::Animator::ParameterType::Bool);
        action->Play("idle");
        caster.amcActionHandleSet(action);
    }
    // The state a layer is heading for: the target of its cross-fade, else its current one.
    static std::string heading(const engine::Animator& animator) {
        // During a cross-fade currentState alone would not tell the target, so the next state is
        // read instead.
        return animator.IsInTransition(0) ? animator.GetNextAnimatorStateInfo(0).name
                                          : animator.currentState();
    }

    engine::Animator* action = nullptr;
    AnimationCaster caster;
};

TEST_F(AnimationCasterTest, EachPlayRuleDecidesOnTheCurrentAndTheLastRequestedState) {
    struct Case {
        PAT rule;
        std::string lastRequest;  // "idle" plays now in every case
        std::string state;
        bool plays, repeats;
    };
    // PAT_NEW and PAT_LOOP_WAIT refuse a state that is either playing or the last request.
    // PAT_LOOP_TRIGGER looks at the playing state, and PAT_LOOP_TRANSITION_TRIGGER at the last
    // request, so it plays "idle" over a running "idle" when "attack" was asked for last. On a
    // match these two raise the repeat flag instead of playing. PAT_LOOP and a value outside the
    // enum start nothing here.
    const Case cases[] = {
        {PAT::PAT_NEW, "", "idle", false, false},
        {PAT::PAT_NEW, "attack", "attack", false, false},
        {PAT::PAT_NEW, "", "attack", true, false},
        {PAT::PAT_LOOP, "", "attack", false, false},
        {PAT::PAT_LOOP_TRIGGER, "", "idle", false, true},
        {PAT::PAT_LOOP_TRIGGER, "idle", "attack", true, false},
        {PAT::PAT_LOOP_TRANSITION_TRIGGER, "attack", "idle", true, false},
        {PAT::PAT_LOOP_TRANSITION_TRIGGER, "idle", "idle", false, true},
        {PAT::PAT_LOOP_WAIT, "", "idle", false, false},
        {PAT::PAT_LOOP_WAIT, "attack", "attack", false, false},
        {PAT::PAT_LOOP_WAIT, "", "attack", true, false},
        {static_cast<PAT>(7), "", "attack", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        SCOPED_TRACE(c.state);
        // A case that plays leaves other state behind, so the animator and lastRequestState are
        // set again for every row.
        action->Play("idle");
        // Both parameters start away from their cleared values. The checks below thus show that a
        // request clears them even when its rule refuses to play, except where the rule raises
        // "repeat" itself.
        action->SetBool("repeat", true);
        action->SetFloat("random", 0.5f);
        caster.lastRequestState = c.lastRequest;
        EXPECT_EQ(caster.amcSetAction(c.state, c.rule, 0), c.plays);
        EXPECT_EQ(action->GetBool("repeat"), c.repeats);
        EXPECT_EQ(action->GetFloat("random"), 0.0f);
        EXPECT_EQ(action->currentState(), c.plays ? c.state : "idle");
        // A refused request must not overwrite the last one, or the next decision would compare
        // with a state that never started.
        EXPECT_EQ(caster.lastRequestState, c.plays ? c.state : c.lastRequest);
    }
}

TEST_F(AnimationCasterTest, AnEndedActionIsNotRestartedUntilTheRepeatFlagIsRead) {
    ASSERT_TRUE(caster.amcSetAction("attack", PAT::PAT_NEW, 0));
    // 0.6 s runs past the 0.5 s of "attack", so the animator is back in "idle" while "attack" is
    // still the last request.
    run(0.6);
    ASSERT_EQ(action->currentState(), "idle");
    EXPECT_FALSE(caster.amcSetAction("attack", PAT::PAT_NEW, 0)) << "it was the last request";
    // Reading the flag has a side effect: it empties lastRequestState. That is why the same
    // request, refused one step earlier, is accepted afterwards.
    EXPECT_FALSE(caster.isSecondPlay());
    EXPECT_EQ(caster.lastRequestState, "");
    EXPECT_TRUE(caster.amcSetAction("attack", PAT::PAT_NEW, 0));
}

TEST_F(AnimationCasterTest, DurationChoosesBetweenASwitchAndACrossFade) {
    EXPECT_TRUE(caster.amcSetAction("attack", PAT::PAT_NEW, 0));
    EXPECT_FALSE(action->IsInTransition(0));
    EXPECT_EQ(action->currentState(), "attack");

    // Duration 0 switched at once above, while a negative one picks the default cross-fade. The
    // checks bracket its length: still fading after 0.08 s, finished after 0.12 s.
    EXPECT_TRUE(caster.amcSetAction("idle", PAT::PAT_NEW, -1));
    EXPECT_TRUE(action->IsInTransition(0));
    EXPECT_EQ(heading(*action), "idle");
    run(0.08);
    EXPECT_TRUE(action->IsInTransition(0));
    run(0.04);
    EXPECT_FALSE(action->IsInTransition(0)) << "the default cross-fade takes 0.1 s";
    EXPECT_EQ(action->currentState(), "idle");

    // A positive duration is the length of the fade itself, so at 0.2 s of 0.3 s it is still under
    // way.
    EXPECT_TRUE(caster.amcSetAction("attack", PAT::PAT_NEW, 0.3f));
    run(0.2);
    EXPECT_TRUE(action->IsInTransition(0));
}

TEST_F(AnimationCasterTest, AStateTheModelLacksIsRefusedWithoutTouchingTheAnimator) {
    auto gem = std::make_shared<BaseAnimationGem>();
    // The gem lists the states the model has. A name missing from it is turned down before the
    // parameters are reset, unlike a refusal by a play rule, so "repeat" and "random" keep their
    // values.
    gem->animation_actions = {"attack"};
    caster.curAnimationGem = gem;
    action->SetBool("repeat", true);
    action->SetFloat("random", 0.5f);
    EXPECT_FALSE(caster.amcSetAction("dead", PAT::PAT_NEW, 0));
    EXPECT_FALSE(caster.amcSetAction("", PAT::PAT_NEW, 0));
    EXPECT_TRUE(action->GetBool("repeat"));
    EXPECT_EQ(action->GetFloat("random"), 0.5f);
    EXPECT_EQ(action->currentState(), "idle");
    EXPECT_TRUE(caster.amcSetAction("attack", PAT::PAT_NEW, 0));
}

TEST_F(AnimationCasterTest, ParametersAndRequestsWithoutAnimatorsChangeNothing) {
    // The overload with a single integer only writes the "action" parameter and requests no state.
    caster.amcSetAction(3);
    caster.amcSetRandomAction(0.25f);
    caster.amcSetSpeed(2.0f);
    EXPECT_EQ(action->GetInteger("action"), 3);
    EXPECT_EQ(action->GetFloat("random"), 0.25f);
    EXPECT_EQ(action->GetFloat("speed"), 2.0f);

    AnimationCaster bare;
    EXPECT_FALSE(bare.amcIsCurrentStateName("idle"));
    EXPECT_FALSE(bare.amcSetAction("idle", PAT::PAT_NEW, 0)) << "nothing can play it";
    // The failed request is not recorded, so it cannot block a later one.
    EXPECT_EQ(bare.lastRequestState, "");
    bare.amcSetMorphByAnimationState("idle");
    EXPECT_FALSE(bare.isSecondPlay());
}

TEST_F(AnimationCasterTest, TheMorphFollowsTheEmoteListedForTheAction) {
    // One row names the emote without the "baby@" prefix and the other with it; both must lead to
    // a prefixed state. "idle" has no row and falls back to "baby@emote_common1".
    tableFrom<DataAnimation>("animation", R"({
        "baby@win": [{"facial":"emote_happy","weight":"1000","sound":"","sound_loop":"0"}],
        "baby@lose": [{"facial":"baby@emote_cry","weight":"1000","sound":"","sound_loop":"0"}]})");
    auto* morph = engine::GameObject::Create("face")->AddComponent<engine::Animator>();
    for (const char* state : {"baby@emote_common1", "baby@emote_happy", "baby@emote_cry", "neutral"})
        morph->addState(state, 1.0f, 0, true);
    caster.amcMorphHandleSet(morph);
    const std::pair<const char*, const char*> cases[] = {
        {"win", "baby@emote_happy"}, {"lose", "baby@emote_cry"}, {"idle", "baby@emote_common1"}};
    for (const auto& [state, emote] : cases) {
        // "neutral" is not an expected emote, so every case has to start a fresh cross-fade to
        // pass.
        morph->Play("neutral");
        caster.amcSetMorphByAnimationState(state);
        EXPECT_TRUE(morph->IsInTransition(0)) << state;
        EXPECT_EQ(heading(*morph), emote) << state;
    }
}

}  // namespace
}  // namespace game
