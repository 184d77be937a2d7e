/*
 * Drives animators on a test clock, frame by frame, and checks which state is current, what
 * callbacks report and which component methods get called. States, parameters and transitions are
 * set up before Play, and parameter changes are then seen at the next frame. A sink component on
 * the animator's own object collects the calls made by clip events and scene data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Animator.h"

using namespace engine;

namespace {

class EventSink : public Component {
public:
    std::vector<std::string> calls;
    void Step(std::string p) { calls.push_back(p); }
    void Done() { calls.push_back("done"); }
    // Events name their target by string, so both methods are registered here under the names the
    // tests use.
    static void describe(TypeBuilder<EventSink>& t) {
        t.method("Step", &EventSink::Step).method("Done", &EventSink::Done);
    }
};

}  // namespace

TEST_F(EngineTest, TriggerMovesStateAndIsUsedUp) {
    auto* a = GameObject::Create("tank")->AddComponent<Animator>();
    a->addState("idle", 1.0f, 0, true);
    a->addState("fire", 0.5f);
    a->addParameter("shoot", Animator::ParameterType::Trigger);
    a->addTransition({"idle", "fire", {{"shoot"}}});
    // With no condition, this transition waits for its exit time alone: one full pass of fire, 0.5
    // s.
    a->addTransition({"fire", "idle", {}, true, 1.0f});
    std::vector<std::string> ended;
    a->onStateEnd([&](const std::string& s) { ended.push_back(s); });
    a->Play("idle");
    frame(0.1);
    EXPECT_EQ(a->currentState(), "idle");
    a->SetTrigger("shoot");
    frame(0.1);
    EXPECT_EQ(a->currentState(), "fire");
    EXPECT_FALSE(a->GetBool("shoot"));
    frame(0.3);
    frame(0.3);  // past the exit time
    // The looping idle state was left too, yet only the finished fire state is reported.
    EXPECT_EQ(ended, (std::vector<std::string>{"fire"}));
    EXPECT_EQ(a->currentState(), "idle");
}

TEST_F(EngineTest, ConditionsCompareParametersAndCrossFadeReportsNextState) {
    auto* a = GameObject::Create("tank")->AddComponent<Animator>();
    a->addState("idle", 1.0f, 0, true);
    a->addState("run", 1.0f, 0, true);
    a->addParameter("speed", Animator::ParameterType::Float);
    a->addTransition({"idle", "run", {{"speed", Animator::ConditionMode::Greater, 0.5f}}, false, 1, 0.2f});
    a->Play("idle");
    a->SetFloat("speed", 0.4f);
    frame(0.1);
    EXPECT_FALSE(a->IsInTransition(0));
    a->SetFloat("speed", 0.6f);
    a->SetInteger("missing", 3);  // only warns
    frame(0.1);
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_EQ(a->GetNextAnimatorStateInfo(0).name, "run");
    frame(0.25);
    EXPECT_EQ(a->currentState(), "run");
    a->speed = 0.5f;
    frame(0.3);
    // The new state's time runs from the start of the cross-fade: 0.25 s at full speed, then 0.3 s
    // at half speed adds 0.15, over a length of 1 s.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f + 0.15f, 1e-4);
}

TEST_F(EngineTest, ClipEventsCallMethodsOncePerPass) {
    GameObject* go = GameObject::Create("m");
    auto* sink = go->AddComponent<EventSink>();
    auto* a = go->AddComponent<Animator>();
    auto clip = std::make_shared<AnimationClip>("walk", 1.0f, true);
    clip->AddEvent({0.5f, "Step", "left"});
    a->addState("walk", clip);
    a->Play("walk");
    frame(0.4);
    EXPECT_TRUE(sink->calls.empty());
    frame(0.2);
    // The clip time adds up to 0.4 + 0.2 + 4 x 0.3 = 1.8 s, so the event at 0.5 is passed at 0.5 s
    // and 1.5 s.
    for (int i = 0; i < 4; ++i) frame(0.3);  // round to 0.8 of the second pass
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"left", "left"}));
}

TEST_F(EngineTest, AStateOfSceneDataSendsItsTimedCallsAndItsEndEventOnce) {
    GameObject* go = GameObject::Create("pickup");
    auto* sink = go->AddComponent<EventSink>();
    auto* a = go->AddComponent<Animator>();
    // These lists run in parallel: one index describes one state here, and one timed call in the
    // event lists below.
    a->stateNames = {"Show", "Hide"};
    a->stateLengths = {0.5f, 0.5f};
    a->stateEndEvents = {"", "Done"};
    // A call at a time into a state of scene data; one naming no state is never made.
    a->eventStates = {"Hide", "Gone"};
    a->eventTimes = {0.3f, 0.1f};
    a->eventFunctions = {"Step", "Step"};
    a->Play("Show");
    frame(0.6);
    EXPECT_TRUE(sink->calls.empty()) << "a state without an end event";
    a->Play("Hide");
    // The 1.25 s cover the 0.5 s state more than twice, so a call repeated after the end would
    // show up.
    for (int i = 0; i < 5; ++i) frame(0.25);
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"", "done"}));
}
