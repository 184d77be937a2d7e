/*
 * Tests a message bus that maps a string key to a chain of typed callbacks. Broadcast takes the
 * key, the arguments and a closing bool; it checks the signature against the chain, runs the
 * listeners in order and then, if the bool is true, hands the key and arguments to the scripts as
 * "Messenger.Brocast". The table is static, so SetUp and TearDown both empty it. Recorders and the
 * fake script machine append to one `order` list, which shows who ran and when.
 */
#include "core/Messenger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/MessengerHelper.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "support/TempDir.h"
#include "support/TestServices.h"

namespace game {
namespace {

struct ScriptCall {
    std::string function;
    ScriptValues args;
};

class MessengerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Messenger::Cleanup();
        scripts.answer = [this](std::string_view function, const ScriptValues& args) {
            order.push_back("lua");
            scriptCalls.push_back({std::string(function), args});
            return ScriptValues{};
        };
    }
    void TearDown() override { Messenger::Cleanup(); }

    TestServices world;
    // Initialised from `world`, so it has to be declared after it.
    fakes::Scripts& scripts = world.fake<ScriptMachine, fakes::Scripts>();

    // A test that wants to remove its listener keeps the returned callback and passes that same
    // one to RemoveListener.
    Callback<> recorder(std::string name) {
        return [this, name] { order.push_back(name); };
    }

    // Lets a test compare the exact message. Only GameError is caught; another exception type
    // passes through and fails the test.
    template <class F>
    static std::string errorOf(F&& f) {
        try {
            f();
        } catch (const GameError& e) {
            return e.what();
        }
        return "no error";
    }

    std::vector<std::string> order;
    std::vector<ScriptCall> scriptCalls;
};

TEST_F(MessengerTest, ListenersRunInOrderAndRemovalTakesTheLastCopy) {
    auto a = recorder("a");
    auto b = recorder("b");
    Messenger::AddListener("k", a);
    Messenger::AddListener("k", b);
    Messenger::AddListener("k", a);
    Messenger::Broadcast("k", false);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a"}));

    order.clear();
    Messenger::RemoveListener("k", a);
    Messenger::RemoveListener("k", recorder("never added"));  // not in the chain: no change, no error
    Messenger::Broadcast("k", false);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

TEST_F(MessengerTest, ArgumentsReachListenersThenTheScripts) {
    std::vector<std::string> got;
    Callback<std::int64_t, std::string, bool, double, GameEvents> listener =
        [&](std::int64_t id, std::string text, bool flag, double value, GameEvents event) {
            order.push_back("listener");
            got = {std::to_string(id), text, flag ? "true" : "false", std::to_string(value),
                   std::string(gameEventName(event))};
        };
    Messenger::AddListener("k", listener);
    // The closing `true` is the forwarding flag, not a sixth argument; the listener's own bool is
    // the third one.
    Messenger::Broadcast("k", std::int64_t{7}, "text", true, 0.5, GameEvents::EVT_BATTLE_KILL, true);

    EXPECT_EQ(got, (std::vector<std::string>{"7", "text", "true", "0.500000", "EVT_BATTLE_KILL"}));
    EXPECT_EQ(order, (std::vector<std::string>{"listener", "lua"}));
    ASSERT_EQ(scriptCalls.size(), 1u);
    EXPECT_EQ(scriptCalls[0].function, "Messenger.Brocast");
    // The enum goes over to the scripts as its integer value, 108 for EVT_BATTLE_KILL.
    EXPECT_EQ(scriptCalls[0].args,
              (ScriptValues{std::string("k"), std::int64_t{7}, std::string("text"), true, 0.5,
                            std::int64_t{static_cast<int>(GameEvents::EVT_BATTLE_KILL)}}));
}

TEST_F(MessengerTest, ScriptsReceiveTheKeyAndEveryArgumentUpToTheLastNonNull) {
    // A key without listeners can be broadcast and still reaches the scripts, but only when the
    // flag is true.
    Messenger::Broadcast("quiet", false);
    EXPECT_TRUE(scriptCalls.empty());

    Messenger::Broadcast("none", true);
    // An empty optional stands for null. Nulls at the end are cut, so "trailing" sends just the
    // key and 3; one before a real value stays as monostate, so the 3 in "inner" keeps its
    // position. Zero is a value and is not cut.
    Messenger::Broadcast("null", std::optional<std::string>(), true);
    Messenger::Broadcast("zero", 0, true);
    Messenger::Broadcast("inner", std::optional<std::string>(), 3, true);
    Messenger::Broadcast("trailing", 3, std::optional<std::string>(), std::optional<std::string>(), true);
    const std::vector<ScriptValues> expected = {
        {std::string("none")},
        {std::string("null")},
        {std::string("zero"), std::int64_t{0}},
        {std::string("inner"), std::monostate{}, std::int64_t{3}},
        {std::string("trailing"), std::int64_t{3}},
    };
    ASSERT_EQ(scriptCalls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(scriptCalls[i].args, expected[i]) << i;
}

TEST_F(MessengerTest, ForwardingWithoutScriptMachineDoesNothing) {
    // The broadcast below asks for forwarding, but with the machine stopped that is skipped
    // without an error, and "lua" is missing from `order`.
    scripts.isRunning = false;
    Messenger::AddListener("k", recorder("a"));
    Messenger::Broadcast("k", true);
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
}

TEST_F(MessengerTest, ListenerOfAnotherSignatureIsRefused) {
    std::vector<std::int64_t> got;
    // Signatures must match exactly: int is not widened to int64. The texts below print
    // std::int64_t as long, so they hold where it is that type.
    Messenger::AddListener("k", Callback<std::int64_t>([&](std::int64_t v) { got.push_back(v); }));
    EXPECT_EQ(
        errorOf([] { Messenger::AddListener("k", Callback<int>([](int) {})); }),
        "Attempting to add listener with inconsistent signature for event type k. Current listeners have "
        "type Callback<long> and listener being added has type Callback<int>");
    EXPECT_THROW(Messenger::AddListener("k", Callback<int>([](int) {})), Messenger::ListenerException);
    EXPECT_EQ(errorOf([] { Messenger::RemoveListener("k", Callback<std::string>([](std::string) {})); }),
              "Attempting to remove listener with inconsistent signature for event type k. Current listeners "
              "have type Callback<long> and listener being removed has type Callback<string>");

    Messenger::Broadcast("k", std::int64_t{5}, false);
    EXPECT_EQ(got, (std::vector<std::int64_t>{5}));
}

TEST_F(MessengerTest, BroadcastOfAnotherSignatureRunsNothing) {
    bool ran = false;
    Messenger::AddListener("k", Callback<std::int64_t>([&](std::int64_t) { ran = true; }));
    Messenger::AddListener("pair", Callback<int, std::int64_t>([&](int, std::int64_t) { ran = true; }));
    const std::string message =
        "Broadcasting message \"k\" but listeners have a different signature than the broadcaster.";
    // 5 is an int, not an int64. The next call passes no argument at all, its `true` being the
    // forwarding flag, and the one after swaps the pair's types.
    EXPECT_EQ(errorOf([] { Messenger::Broadcast("k", 5, true); }), message);
    EXPECT_EQ(errorOf([] { Messenger::Broadcast("k", true); }), message);
    EXPECT_THROW(Messenger::Broadcast("pair", std::int64_t{1}, 2, true), Messenger::BroadcastException);
    EXPECT_FALSE(ran);
    // The broadcasts asked for forwarding, so the signature check also comes before the scripts.
    EXPECT_TRUE(scriptCalls.empty());
}

TEST_F(MessengerTest, RemovingTheLastListenerRemovesTheKey) {
    auto a = recorder("a");
    Messenger::AddListener("k", a);
    Messenger::RemoveListener("k", a);
    Messenger::RemoveListener("k", a);                   // no entry any more: silent
    Messenger::Broadcast("k", std::string("x"), false);  // and any signature may broadcast it
    Messenger::AddListener("k", Callback<int>([](int) {}));
    EXPECT_TRUE(order.empty());
}

TEST_F(MessengerTest, AKeyWithOnlyANullListenerRefusesBroadcastAndRemoval) {
    // A null callback creates the key but gives it no signature. Until a real listener arrives,
    // broadcasting and removing are errors; afterwards the real one's type counts, here int.
    Messenger::AddListener("k", Callback<>());
    EXPECT_THROW(Messenger::Broadcast("k", true), Messenger::BroadcastException);
    EXPECT_EQ(errorOf([] { Messenger::RemoveListener("k", Callback<>()); }),
              "Attempting to remove listener with for event type \"k\" but current listener is null.");
    EXPECT_TRUE(scriptCalls.empty());

    Messenger::AddListener("k", Callback<int>([this](int) { order.push_back("int"); }));
    Messenger::Broadcast("k", 1, false);
    EXPECT_EQ(order, (std::vector<std::string>{"int"}));
}

TEST_F(MessengerTest, ChangesDuringABroadcastApplyFromTheNextOne) {
    Callback<> self;
    auto late = recorder("late");
    // The lambda captures the variable `self` by reference, so by the time it runs it can pass its
    // own callback to RemoveListener.
    self = [&] {
        order.push_back("self");
        Messenger::RemoveListener("k", self);
        Messenger::AddListener("k", late);
    };
    Messenger::AddListener("k", self);
    Messenger::AddListener("k", recorder("other"));
    // The running broadcast works through the chain as it stood at the start: self, other.
    // Meanwhile the table becomes other, late, which the second broadcast uses.
    Messenger::Broadcast("k", false);
    EXPECT_EQ(order, (std::vector<std::string>{"self", "other"}));
    order.clear();
    Messenger::Broadcast("k", false);
    EXPECT_EQ(order, (std::vector<std::string>{"other", "late"}));
}

TEST_F(MessengerTest, ListenerErrorStopsTheBroadcast) {
    Messenger::AddListener("k", recorder("first"));
    // The exception comes out of Broadcast to its caller, and neither the later listener nor the
    // scripts get their turn, although the flag is true.
    Messenger::AddListener("k", Callback<>([] { throw std::runtime_error("listener failed"); }));
    Messenger::AddListener("k", recorder("after"));
    EXPECT_THROW(Messenger::Broadcast("k", true), std::runtime_error);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(scriptCalls.empty());
}

TEST_F(MessengerTest, MemberBindingsAreRemovedByANewBindingOfTheSameMethod) {
    struct Screen {
        int hits = 0;
        void onPop(std::string) { ++hits; }
    } screen;
    const auto key = gameEventKey(GameEvents::EVT_UI_MESSAGE_POP);
    Messenger::AddListener(key, Callback<std::string>::bind(&screen, &Screen::onPop));
    Messenger::Broadcast(key, "shown", false);  // a text literal is broadcast as a string
    // This is a fresh binding, so removal has to match on object and method, not on the callback
    // instance; otherwise the listener would stay and the next broadcast would throw.
    Messenger::RemoveListener(key, Callback<std::string>::bind(&screen, &Screen::onPop));
    Messenger::Broadcast(key, 1, false);  // the key is gone, so nothing checks the signature
    EXPECT_EQ(screen.hits, 1);
}

TEST_F(MessengerTest, CleanupKeepsOnlyPermanentKeys) {
    auto kept = recorder("kept");
    Messenger::AddListener("kept", kept);
    Messenger::AddListener("dropped", recorder("dropped"));
    Messenger::MarkAsPermanent("kept");
    // The mark carries "kept" through this Cleanup and would do the same in TearDown.
    Messenger::Cleanup();
    Messenger::Broadcast("kept", false);
    Messenger::Broadcast("dropped", false);
    EXPECT_EQ(order, (std::vector<std::string>{"kept"}));
    Messenger::RemoveListener("kept", kept);  // the key outlives this test; its listener must not
}

TEST_F(MessengerTest, PrintEventTableListsKeysWithTheirTypes) {
    engine::LogCapture capture;
    // The table is printed through Logger, which writes nothing while disabled. The switch is
    // static and this fixture's TearDown leaves it alone, so the test turns it off again itself.
    Logger::logEnable = true;
    Messenger::AddListener("k", Callback<int, std::string>([](int, std::string) {}));
    Messenger::PrintEventTable();
    Logger::logEnable = false;
    EXPECT_TRUE(capture.contains("<color=white>\t\t\t=== MESSENGER PrintEventTable ===</color>"));
    EXPECT_TRUE(capture.contains("<color=white>\t\t\tk\t\tCallback<int, string></color>"));
}

TEST_F(MessengerTest, HelperObjectEmptiesTheBusWhenTheApplicationEnds) {
    engine::Debug::setConsoleEnabled(false);
    // This local engine hides the fixture's `world`; owning it by pointer lets the test end it
    // midway with reset().
    auto world = std::make_unique<engine::Engine>();
    Messenger::AddListener("k", recorder("a"));
    Messenger::AddListener("k2", recorder("b"));
    engine::GameObject* helper = engine::GameObject::Find("MessengerHelper");
    ASSERT_NE(helper, nullptr);
    EXPECT_NE(helper->GetComponent<MessengerHelper>(), nullptr);
    EXPECT_TRUE(helper->isDontDestroyOnLoad());
    EXPECT_EQ(world->roots().size(), 1u);  // one helper, however many listeners

    TempDir scenes;  // a level change keeps the helper, and with it every listener
    scenes.write("Next.json", R"({"objects": [{"name": "Ground"}]})");
    engine::SceneManager::setSceneFolder(scenes.str());
    engine::SceneManager::LoadScene("Next");
    world->step();
    Messenger::Broadcast("k", false);
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));

    world.reset();
    // A leftover Callback<> listener under either key would make these int broadcasts throw.
    Messenger::Broadcast("k", 1, false);  // the table is empty: no signature left to clash with
    Messenger::Broadcast("k2", 1, false);
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
}

}  // namespace
}  // namespace game
