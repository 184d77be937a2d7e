/*
 * Pins down how the desktop phone behaves: calls return defined values at once, while messages
 * wait in a queue until a frame delivers them to a scene object by name. Inbox is such an object
 * and keeps what it receives. The last test covers a responder that is replaced during its own
 * call.
 */
#include "PlatformFixture.h"

namespace {

class PhoneTest : public PlatformTest {};

// Receives the phone's messages as a scene object would.
class Inbox : public engine::Component {
public:
    // Messages name their method as text, so note must be registered under that name to be
    // reachable.
    static void describe(engine::TypeBuilder<Inbox>& t) { t.method("note", &Inbox::note); }
    void note(const std::string& text) {
        notes.push_back(text);
        // Sending from inside a delivery shows that the new message joins the next frame's batch,
        // not the current one.
        if (text == "again") engine::Phone::main().sendMessage("Inbox", "note", "later");
    }
    std::vector<std::string> notes;
};

TEST_F(PhoneTest, DesktopAnswersEveryCallWithADefinedValue) {
    engine::Application::setVersion("2.0.1");
    EXPECT_EQ(phone().callStaticString("com.qv.client.AppControl", "GetVersionName"), "2.0.1");
    // The class is part of the match: the same method name on another class gives empty text.
    EXPECT_EQ(phone().callStaticString("com.other.Class", "GetVersionName"), "");
    EXPECT_FALSE(phone().callBool("qvIsLoginFB"));
    EXPECT_EQ(phone().callString("qvFBUID"), "");
    EXPECT_FALSE(phone().callBool("somethingUnknown"));
    phone().call("loginRequest");  // before the SDK is initialised nobody is told
    EXPECT_EQ(phone().pendingMessages(), 0u);
    // Ten calls more than the record holds: the oldest are dropped and the newest, numbered
    // kCallsKept + 9, stays.
    for (std::size_t i = 0; i < engine::Phone::kCallsKept + 10; ++i)
        phone().call("qvTrackEvent", {std::to_string(i)});
    EXPECT_EQ(phone().calls().size(), engine::Phone::kCallsKept);
    EXPECT_EQ(phone().calls().back().args,
              std::vector<std::string>{std::to_string(engine::Phone::kCallsKept + 9)});
}

TEST_F(PhoneTest, MessagesReachTheNamedObjectOncePerFrame) {
    auto* inbox = engine::GameObject::Create("Inbox")->AddComponent<Inbox>();
    phone().sendMessage("Inbox", "note", "first");
    phone().sendMessage("Inbox", "note", "again");
    // A missing target is logged and does not hold up the other messages.
    phone().sendMessage("Nobody", "note", "lost");
    EXPECT_TRUE(inbox->notes.empty());
    engine::LogCapture log;
    frame();
    EXPECT_EQ(inbox->notes, (std::vector<std::string>{"first", "again"}));
    EXPECT_TRUE(log.contains("no object Nobody"));
    frame();  // what was sent during delivery arrives a frame later
    EXPECT_EQ(inbox->notes.back(), "later");
}

}  // namespace

namespace {

TEST_F(PhoneTest, ResponderMayRemoveItselfWhileAnswering) {
    std::string seen = "a responder whose capture outlives its removal";
    phone().setResponder("qvFBUID", [&phone = phone(), seen](const engine::PhoneCall&) {
        // Removing the responder could destroy the closure that is running. The phone has to keep
        // it alive until it returns, because the next line still reads its captured text.
        phone.setResponder("qvFBUID", nullptr);  // answers once
        return engine::PhoneAnswer{seen};
    });
    EXPECT_EQ(phone().callString("qvFBUID"), seen);
    EXPECT_EQ(phone().callString("qvFBUID"), "");
}

}  // namespace
