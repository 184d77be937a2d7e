/*
 * Runs an engine through frames of chosen length and checks which callbacks came, in which order,
 * and which objects are left. A test builds objects, calls frame() with a number of seconds, then
 * reads the journal its components wrote, the Ref handles it kept or the world's object count.
 * Components hold a bare pointer to the journal, so the journal must outlive the world that calls
 * them. Clearing it between steps makes the next comparison cover the latest step alone. Objects
 * that may die are watched through Ref, because a raw pointer cannot tell that its target has
 * gone.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "engine/EngineError.h"
#include "engine/Ref.h"

using namespace engine;
using Journal = std::vector<std::string>;

namespace {

// Sets the journal before Awake can run: the object starts inactive.
Recorder* addRecorder(GameObject* go, Journal& journal) {
    // Kept so that an object that was inactive on entry is still inactive, and its Recorder not
    // yet awoken, on return.
    const bool active = go->activeSelf();
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->journal = &journal;
    // For an object that was active, under active parents, Awake and OnEnable run inside this
    // call, so both entries are in the journal when the helper returns.
    go->SetActive(active);
    return r;
}

}  // namespace

// Awake and OnEnable come at once, while Start waits for the first frame. With steps of 0.02 s the
// first frame reaches 0.02 and runs one step; the second reaches 0.03, short of the step at 0.04.
TEST_F(EngineTest, CallbacksRunInFrameOrder) {
    Journal& j = journal;
    addRecorder(GameObject::Create("a"), j);
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable"}));
    j.clear();
    frame(0.02);
    EXPECT_EQ(j, (Journal{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    j.clear();
    frame(0.01);  // no fixed step is due yet
    EXPECT_EQ(j, (Journal{"a:Update", "a:LateUpdate"}));
}

TEST_F(EngineTest, InactiveObjectIsAwokenOnFirstActivation) {
    Journal& j = journal;
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    child->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    // The child's own flag is still true, but its parent is inactive, so adding the component does
    // not awaken it and there is time to set the journal.
    auto* r = child->AddComponent<Recorder>();
    r->journal = &j;
    frame();
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"c:Awake", "c:OnEnable"}));
    // This writes c:OnDisable. The parent's off and on that follow must add nothing, which is why
    // that entry is still the last one.
    r->setEnabled(false);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(j.back(), "c:OnDisable");  // a disabled component gets no OnEnable
    j.clear();
    r->setEnabled(true);
    // No frame has run since Awake, so Start is still owed. It comes here, after the OnEnable that
    // setEnabled caused and ahead of the first FixedUpdate.
    frame();
    EXPECT_EQ(j, (Journal{"c:OnEnable", "c:Start", "c:FixedUpdate", "c:Update", "c:LateUpdate"}));
}

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrame) {
    Journal& j = journal;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(root->transform());
    addRecorder(child, j);
    // The handles must be taken while the objects live; root and child dangle once the destruction
    // is carried out.
    Ref<GameObject> rootRef(root), childRef(child);
    Ref<Recorder> recorder(child->GetComponent<Recorder>());
    frame();
    j.clear();

    // Only marks the tree: the child still gets all its callbacks in the coming frame, and
    // OnDisable and OnDestroy follow its LateUpdate. Destroying the root takes the child and its
    // component too.
    Object::Destroy(root);
    EXPECT_TRUE(rootRef);
    EXPECT_TRUE(recorder);
    frame();
    EXPECT_EQ(j, (Journal{"child:FixedUpdate", "child:Update", "child:LateUpdate", "child:OnDisable",
                          "child:OnDestroy"}));
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(recorder, nullptr);
    EXPECT_EQ(world->objectCount(), 0u);
}

TEST_F(EngineTest, DestroyWithDelayAndImmediate) {
    Ref<GameObject> later(GameObject::Create("later"));
    Ref<GameObject> now(GameObject::Create("now"));
    // Due at 0.1 s of game time: the object is alive after the first frame at 0.05 and gone after
    // the second, so reaching the due time exactly is enough.
    Object::Destroy(later.get(), 0.1);
    Object::DestroyImmediate(now.get());
    EXPECT_FALSE(now);
    frame(0.05);
    EXPECT_TRUE(later);
    frame(0.05);
    EXPECT_FALSE(later);
}

// A handle must tell its own object from a later one in the same slot. Fifty of each make reuse
// likely, and a handle that compared the place alone would come back to life here.
TEST_F(EngineTest, HandlesOfDestroyedObjectsStayNullWhenTheirPlaceIsReused) {
    std::vector<Ref<GameObject>> old;
    for (int i = 0; i < 50; ++i) old.emplace_back(GameObject::Create("old"));
    for (auto& ref : old) Object::DestroyImmediate(ref.get());
    // The new objects take the freed slots and, often, the freed memory.
    std::vector<Ref<GameObject>> fresh;
    for (int i = 0; i < 50; ++i) fresh.emplace_back(GameObject::Create("fresh"));
    for (std::size_t i = 0; i < old.size(); ++i) {
        EXPECT_FALSE(old[i]);
        ASSERT_TRUE(fresh[i]);
        EXPECT_EQ(fresh[i]->name(), "fresh");
        // Converting a dead handle to one of the base type must give a null handle too, without
        // reaching the new occupant.
        const Ref<Object> copy = old[i];
        EXPECT_FALSE(copy);
    }
}

TEST_F(EngineTest, DestroyedComponentLeavesItsObject) {
    Journal& j = journal;
    GameObject* go = GameObject::Create("go");
    Recorder* r = addRecorder(go, j);
    Ref<Recorder> ref(r);
    // Takes the component alone: the object stays, so go may still be used after the frame.
    Object::Destroy(r);
    Object::Destroy(go->transform());  // refused
    frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(go->transform(), nullptr);
    EXPECT_EQ(j.back(), "go:OnDestroy");
}

TEST_F(EngineTest, CallbackExceptionIsLoggedAndTheFrameGoesOn) {
    // Thrown from the middle of the update pass, before the good object has had its LateUpdate;
    // the frame has to log the text and carry on to reach it.
    struct Throws : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Journal& j = journal;
    GameObject::Create("bad")->AddComponent<Throws>();
    addRecorder(GameObject::Create("good"), j);
    LogCapture log;
    frame();
    EXPECT_TRUE(log.contains("boom"));
    EXPECT_EQ(j.back(), "good:LateUpdate");
}

// Neither an int nor a string literal derives from std::exception, so a handler for that type
// alone would let both escape from frame().
TEST_F(EngineTest, ThrowingSomethingOtherThanAnExceptionDoesNotStopTheEngine) {
    struct ThrowsAnything : Component {
        void Update() override { throw 42; }
    };
    Journal& j = journal;
    GameObject::Create("bad")->AddComponent<ThrowsAnything>();
    world->addSystem(FramePhase::PreUpdate, [] { throw "broken system"; });
    addRecorder(GameObject::Create("good"), j);
    LogCapture log;
    // Two rounds show that a failure does not unregister the thrower: the component and the system
    // each fail again, giving a log count of 2. Clearing the journal each time proves that the
    // good object ran in this very frame.
    for (int i = 0; i < 2; ++i) {
        j.clear();
        EXPECT_NO_THROW(frame());
        EXPECT_EQ(j.back(), "good:LateUpdate");
    }
    // The in-frame state has to be left even when callbacks throw.
    EXPECT_FALSE(world->inFrame());
    EXPECT_EQ(log.count("Update on 'bad' failed"), 2u);
    EXPECT_EQ(log.count("Frame system failed"), 2u);
}

TEST_F(EngineTest, FixedStepsFollowGameTime) {
    struct Counter : Component {
        int steps = 0;
        std::vector<double> times;
        void FixedUpdate() override {
            ++steps;
            times.push_back(Clock::main().time());
            // Inside a step deltaTime is the step length, whatever the length of the frame; after
            // the frame it reads as the frame's own delta again.
            EXPECT_DOUBLE_EQ(Clock::main().deltaTime(), 0.02);
        }
    };
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    // The time left over carries into the next frame. The totals reach 0.05, 0.06, 0.065 and 0.165
    // s, which hold 2, 3, 3 and 8 whole steps of 0.02 s.
    struct Case {
        double advance;
        int totalSteps;
    };
    // 0.02 s per step; a long frame catches up with several steps, a short one may run none.
    for (const Case& k : {Case{0.05, 2}, Case{0.01, 3}, Case{0.005, 3}, Case{0.1, 8}}) {
        frame(k.advance);
        EXPECT_EQ(c->steps, k.totalSteps) << "after advancing " << k.advance;
    }
    EXPECT_NEAR(c->times[1], 0.04, 1e-9);  // each step sees its own time, not the frame's
    EXPECT_DOUBLE_EQ(Clock::main().deltaTime(), 0.1);
    // At scale 0 game time stands still, so no further step falls due however long the frame is.
    Clock::main().setTimeScale(0);
    frame(0.1);
    EXPECT_EQ(c->steps, 8);
}

TEST_F(EngineTest, FixedStepCatchUpIsCappedAtTheMaximumDeltaTime) {
    struct Counter : Component {
        int steps = 0;
        double lastTime = 0;
        void FixedUpdate() override {
            ++steps;
            lastTime = Clock::main().time();
        }
    };
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    Clock& clock = Clock::main();
    // 1/3 s of game time in steps of 0.02 s; a time scale of 100 would otherwise ask for 500 here.
    ASSERT_EQ(world->maximumFixedStepsPerFrame(), 17);
    // A frame of 0.1 s becomes 10 s of game time, or 500 steps. Only 17 run, and they are the last
    // 17, so the final step lands on 10.0 and fixedTime has caught up with time.
    clock.setTimeScale(100);
    frame(0.1);
    EXPECT_EQ(c->steps, 17);
    EXPECT_NEAR(clock.time(), 10.0, 1e-9);
    EXPECT_NEAR(c->lastTime, 10.0, 1e-9);  // the skipped steps are the oldest ones
    EXPECT_NEAR(clock.fixedTime(), 10.0, 1e-9);
    // No backlog is carried: back at scale 1 a frame runs the steps it is due.
    clock.setTimeScale(1);
    // Two steps, 17 + 2 = 19. Had the 483 skipped steps been kept as a debt, this frame would run
    // up to the cap instead.
    frame(0.04);
    EXPECT_EQ(c->steps, 19);
    // An ordinary long frame is not cut: it is within the cap anyway.
    frame(1.0);
    // 16 is the number of whole steps in a third of a second (0.333 / 0.02 = 16.67), not the 50 of
    // a full second.
    EXPECT_EQ(c->steps, 19 + 16);
}

TEST_F(EngineTest, PauseAndQuitReachEveryLiveComponent) {
    Journal& j = journal;
    addRecorder(GameObject::Create("a"), j);
    frame();
    j.clear();
    Application::setPaused(true);
    // Repeating the current state must notify nobody: the journal holds a single Pause.
    Application::setPaused(true);
    EXPECT_TRUE(Application::isPaused());
    Application::setPaused(false);
    Application::Quit();
    EXPECT_EQ(j, (Journal{"a:Pause", "a:Resume", "a:Quit"}));
    EXPECT_TRUE(world->hasQuit());
    j.clear();
    // After Quit a frame runs no component callbacks, though the object still exists.
    frame();
    EXPECT_TRUE(j.empty());
}

namespace {

struct OnlyUpdates : Component {
    Journal* j = nullptr;
    void Update() override { j->push_back("Update"); }
};
// Overrides nothing itself. Its Update sits one level up, so looking only at what a type declares
// would miss it.
struct QuitsThroughItsBase : OnlyUpdates {};
struct NotesQuit : OnlyUpdates {
    void OnApplicationQuit() override { j->push_back("Quit"); }
};
struct QuitsThroughABase : NotesQuit {};
// Overrides kept private cannot be seen from outside: such a type must still get its callbacks.
class HidesItsOverrides : public Component {
public:
    Journal* j = nullptr;

private:
    // Access is checked where a call is written, not when it is dispatched, so a virtual call
    // through Component reaches a private override.
    void FixedUpdate() override { j->push_back("hidden FixedUpdate"); }
    void OnApplicationPause(bool) override { j->push_back("hidden Pause"); }
};

}  // namespace

// A type's tickLists mask says which callback lists its components join. Comparing the whole mask
// shows that the overridden callbacks are in it and that no others are; Transform overrides none
// and has 0.
TEST_F(EngineTest, EachCallbackReachesTheTypesThatOverrideIt) {
    const auto lists = [](const TypeInfo& type) { return type.tickLists; };
    auto& types = TypeRegistry::global();
    EXPECT_EQ(lists(types.of<OnlyUpdates>()), tickListBit(TickList::Update));
    EXPECT_EQ(lists(types.of<QuitsThroughItsBase>()), tickListBit(TickList::Update));
    EXPECT_EQ(lists(types.of<QuitsThroughABase>()),
              tickListBit(TickList::Update) | tickListBit(TickList::ApplicationQuit));
    EXPECT_EQ(lists(types.of<Transform>()), 0);

    Journal& j = journal;
    GameObject* go = GameObject::Create("go");
    go->AddComponent<QuitsThroughABase>()->j = &j;
    go->AddComponent<HidesItsOverrides>()->j = &j;
    frame(0.02);
    // The component added second writes first, because fixed steps precede Update within a frame.
    EXPECT_EQ(j, (Journal{"hidden FixedUpdate", "Update"}));
    j.clear();
    Application::setPaused(true);
    Application::Quit();
    EXPECT_EQ(j, (Journal{"hidden Pause", "Quit"}));
}

TEST_F(EngineTest, SystemsRunAtTheirPhaseInOrder) {
    Journal& j = journal;
    addRecorder(GameObject::Create("a"), j);
    frame();
    j.clear();
    world->addSystem(FramePhase::PreUpdate, [&] { j.push_back("pre"); });
    // Registered first but with order 5, so it runs after the later one, which has the default
    // order.
    world->addSystem(
        FramePhase::Input, [&] { j.push_back("input-late"); }, 5);
    world->addSystem(FramePhase::Input, [&] { j.push_back("input"); });
    auto id = world->addSystem(FramePhase::EndOfFrame, [&] { j.push_back("end"); });
    world->addSystem(FramePhase::PostLateUpdate, [&] { j.push_back("post"); });
    // Runs with each fixed step, after the components' FixedUpdate; a frame of 0.02 s has one step
    // and so one entry.
    world->addSystem(FramePhase::FixedStep, [&] { j.push_back("physics"); });
    frame(0.02);
    EXPECT_EQ(j, (Journal{"input", "input-late", "a:FixedUpdate", "physics", "pre", "a:Update",
                          "a:LateUpdate", "post", "end"}));
    world->removeSystem(id);
    j.clear();
    frame(0.001);
    EXPECT_EQ(j.back(), "post");
}

TEST_F(EngineTest, SystemAddedAheadOfTheRunningOneLeavesTheRestOfThePhaseAsItWas) {
    Journal& j = journal;
    world->addSystem(FramePhase::PreUpdate, [&] {
        j.push_back("pre");
        // True only in the first frame, where "pre" is the first entry. In the second, "input" and
        // "pre-early" come before it and the size is 3, so nothing is added twice.
        if (j.size() == 1) {  // a facility made on first use, with systems of an earlier point
            world->addSystem(FramePhase::Input, [&] { j.push_back("input"); });
            world->addSystem(
                FramePhase::PreUpdate, [&] { j.push_back("pre-early"); }, -1);
        }
    });
    world->addSystem(FramePhase::PreUpdate, [&] { j.push_back("pre-next"); });
    frame();
    // The Input phase has passed and order -1 sorts ahead of the running system, so both additions
    // wait for the next frame. The insertion must neither repeat "pre" nor skip "pre-next".
    EXPECT_EQ(j, (Journal{"pre", "pre-next"}));
    j.clear();
    frame();
    EXPECT_EQ(j, (Journal{"input", "pre-early", "pre", "pre-next"}));
}

TEST_F(EngineTest, EachEngineStartsEmptyAndTearsDownItsObjects) {
    Journal& j = journal;
    addRecorder(GameObject::Create("a"), j);
    // Destroying the engine destroys its objects, with their callbacks, and leaves no current
    // engine, so Create throws until a new one is made.
    world.reset();
    EXPECT_EQ(j.back(), "a:OnDestroy");
    EXPECT_EQ(Engine::currentOrNull(), nullptr);
    EXPECT_THROW(GameObject::Create("x"), EngineError);
    world = std::make_unique<Engine>();
    EXPECT_EQ(world->objectCount(), 0u);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

namespace {

// Moves its object out of the tree that is being destroyed.
class Escaper : public Component {
public:
    // Runs while the destruction of the tree is under way and would turn the child into a root of
    // its own.
    void OnDestroy() override { transform()->SetParent(nullptr); }
};

}  // namespace

// The whole tree was doomed when the root was: the child's move must save neither it nor the
// grandchild below it, nor leave an entry among the roots.
TEST_F(EngineTest, ObjectMovedOutOfADyingTreeGoesWithIt) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child");
    GameObject* grandchild = GameObject::Create("grandchild");
    child->transform()->SetParent(root->transform());
    grandchild->transform()->SetParent(child->transform());
    child->AddComponent<Escaper>();
    Ref<GameObject> childRef(child), grandchildRef(grandchild);

    Object::Destroy(root);
    frame();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandchildRef);
    EXPECT_EQ(world->objectCount(), 0u);
    EXPECT_TRUE(world->roots().empty());
    world.reset();  // tearing down must not wait on a half-destroyed root
}

namespace {

// Takes its whole object down at once from one of its own callbacks.
class SelfDestroyer : public Component {
public:
    // Both are off by default, so a test can add the component to an active object and choose the
    // callback afterwards.
    bool inAwake = false, inOnDisable = false;
    std::vector<std::string>* journal = nullptr;
    void Awake() override {
        // The last statement of the callback, so no member is touched after the object has gone.
        if (inAwake) DestroyImmediate(gameObject());
    }
    void OnDisable() override {
        if (inOnDisable) DestroyImmediate(gameObject());
    }
    void OnDestroy() override {
        if (journal) journal->push_back("OnDestroy");
    }
};

}  // namespace

TEST_F(EngineTest, ComponentThatDestroysItsObjectFromItsOwnCallbackIsNotUsedAfterwards) {
    GameObject* go = GameObject::Create("go");
    // Awake must wait until inAwake is set; on an active object it would already have run inside
    // AddComponent.
    go->SetActive(false);
    auto* early = go->AddComponent<SelfDestroyer>();
    early->inAwake = true;
    go->SetActive(true);
    EXPECT_EQ(world->objectCount(), 0u);

    // Added to an active object: its Awake runs inside AddComponent, which must not hand back the freed one.
    struct AwakeDestroyer : Component {
        void Awake() override { DestroyImmediate(gameObject()); }
    };
    EXPECT_EQ(GameObject::Create("other")->AddComponent<AwakeDestroyer>(), nullptr);

    GameObject* third = GameObject::Create("third");
    auto* late = third->AddComponent<SelfDestroyer>();
    late->inOnDisable = true;
    late->journal = &journal;
    // The calls nest: this one triggers OnDisable, which destroys the whole object, component
    // included. The outer call must then notice that its target has gone, or OnDestroy would run
    // twice.
    Object::DestroyImmediate(late);  // its OnDisable frees the object, and with it the component
    EXPECT_EQ(journal, (Journal{"OnDestroy"}));
    EXPECT_EQ(world->objectCount(), 0u);
}
