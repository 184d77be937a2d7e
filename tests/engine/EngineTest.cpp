/*
 * Checks which engine is current as engines come and go, which clock code sees, and in what order
 * an engine tears down its facilities. The newest engine is current, and destroying either of two
 * hands over to the survivor. Objects and facilities record what they see during teardown in
 * variables that outlive the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/EngineError.h"

using namespace engine;

namespace {

// Notes which engine is current when its object is torn down.
struct TeardownProbe : Component {
    // Points at a variable of the fixture, because the component itself is gone by the time the
    // test reads the result.
    Engine** seen = nullptr;
    void OnDestroy() override { *seen = Engine::currentOrNull(); }
};

class TwoEngines : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::setConsoleEnabled(false);
        Clock::main().useManualTime(1767225600000);
        a = std::make_unique<Engine>();
        a->createObject("probe")->AddComponent<TeardownProbe>()->seen = &seenByA;
        b = std::make_unique<Engine>();
        b->createObject("probe")->AddComponent<TeardownProbe>()->seen = &seenByB;
    }

    // Destroys `first`, then `second`; current() must name a live engine at every point.
    void destroyInOrder(std::unique_ptr<Engine>& first, Engine** seenByFirst,
                        std::unique_ptr<Engine>& second) {
        EXPECT_EQ(Engine::currentOrNull(), b.get());
        Engine* const dying = first.get();
        Engine* const survivor = second.get();
        first.reset();
        // When the older engine dies first, it was not current before, so it has to be made
        // current for its teardown and the newer one restored afterwards.
        EXPECT_EQ(*seenByFirst, dying);  // its own teardown ran with it current
        EXPECT_EQ(Engine::currentOrNull(), survivor);
        EXPECT_EQ(&Engine::current(), survivor);
        GameObject::Create("after");
        // The count is the survivor's own probe plus the object just created, so creation went to
        // the right engine.
        EXPECT_EQ(survivor->objectCount(), 2u);
        second.reset();
        EXPECT_EQ(Engine::currentOrNull(), nullptr);
        EXPECT_THROW(Engine::current(), EngineError);
    }

    std::unique_ptr<Engine> a, b;
    Engine* seenByA = nullptr;
    Engine* seenByB = nullptr;
};

TEST_F(TwoEngines, OlderDestroyedFirstLeavesTheNewerCurrent) {
    destroyInOrder(a, &seenByA, b);
}

TEST_F(TwoEngines, NewerDestroyedFirstMakesTheOlderCurrentAgain) {
    destroyInOrder(b, &seenByB, a);
}

TEST(EngineClock, ASecondEngineDoesNotTurnBackTheSharedClock) {
    Debug::setConsoleEnabled(false);
    Clock& clock = Clock::main();
    clock.useManualTime(1767225600000);
    Engine first;
    clock.advance(1.0);
    first.step();
    const double before = clock.time();
    ASSERT_GT(before, 0);
    {
        Engine second;
        // Building an engine must not reset a clock that another engine is already using.
        EXPECT_EQ(clock.time(), before);
    }
    EXPECT_EQ(&Engine::currentClock(), &clock);
}

TEST(EngineClock, CodeReadsTheClockOfTheCurrentEngine) {
    Clock own;
    own.useManualTime(1'000'000);
    {
        Engine world(own);
        own.advanceMilliseconds(250);
        EXPECT_EQ(&Engine::currentClock(), &own);
        EXPECT_EQ(Engine::currentClock().utcMilliseconds(), 1'000'250);
    }
    EXPECT_EQ(&Engine::currentClock(), &Clock::main());  // no engine: the program's clock
}

// Lives outside any engine, as the destructors write to it while the engine is going away. The
// test clears it first.
std::vector<std::string> destroyedFacilities;

// Facilities are looked up by type, so the letter makes each instantiation a separate facility.
template <char Name>
struct NamedFacility : Facility {
    std::string name{Name};
    explicit NamedFacility(Engine&) {}
    ~NamedFacility() override { destroyedFacilities.push_back(name); }
};

// Makes its dependency while being made, and still reads it in its own destructor.
struct DependentFacility : Facility {
    NamedFacility<'d'>& dependency;
    // Asking for the dependency here creates it before this facility is finished, so it counts as
    // the older one and is destroyed later. The reference therefore still holds in the destructor.
    explicit DependentFacility(Engine& engine) : dependency(engine.facility<NamedFacility<'d'>>()) {}
    ~DependentFacility() override { destroyedFacilities.push_back("dependent of " + dependency.name); }
};

TEST(EngineFacilities, AreDestroyedInReverseOrderOfCreation) {
    destroyedFacilities.clear();
    {
        Engine world;
        world.facility<NamedFacility<'c'>>();
        world.facility<NamedFacility<'a'>>();
        world.facility<DependentFacility>();
        world.facility<NamedFacility<'b'>>();
        world.facility<NamedFacility<'a'>>();  // already there: keeps its place
        EXPECT_TRUE(destroyedFacilities.empty());
    }
    // Creation was completed in the order c, a, d, dependent, b, and this is the exact reverse.
    EXPECT_EQ(destroyedFacilities, (std::vector<std::string>{"b", "dependent of d", "d", "a", "c"}));
}

}  // namespace
