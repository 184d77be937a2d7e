/*
 * Checks the ways a component method is called without naming it in code: by a timer, by a message
 * sent through the object tree, and by an event binding. They rest on the names that Receiver
 * registers in describe(), which lead to its member functions. The test then reads the counters
 * and values those functions store. Calls that cannot be carried out are checked through the lines
 * they log.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/EventBinding.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {

// Each method leaves its trace in a field of its own, so a test can see which one ran and how its
// argument was converted.
struct Receiver : Component {
    int hits = 0;
    int number = 0;
    float real = 0;
    std::string text;
    GameObject* object = nullptr;
    void Hit() { ++hits; }
    void SetNumber(int v) { number = v; }
    void SetReal(float v) { real = v; }
    void SetText(const std::string& v) { text = v; }
    void SetObject(GameObject* go) { object = go; }
    // Only names listed here can be reached by name; "Missing" and "Nobody" are absent and lead to
    // a log line.
    static void describe(TypeBuilder<Receiver>& t) {
        t.method("Hit", &Receiver::Hit)
            .method("SetNumber", &Receiver::SetNumber)
            .method("SetReal", &Receiver::SetReal)
            .method("SetText", &Receiver::SetText)
            .method("SetObject", &Receiver::SetObject);
    }
};

GameObject* under(const char* name, GameObject* parent) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

}  // namespace

TEST_F(EngineTest, InvokeByNameAfterDelayAndRepeating) {
    auto* r = GameObject::Create("r")->AddComponent<Receiver>();
    // Due at 0.1 s: nothing after the first 0.05, one call after the second, and no repeat in the
    // 0.5 s that follow.
    r->Invoke("Hit", 0.1);
    frame(0.05);
    EXPECT_EQ(r->hits, 0);
    frame(0.05);
    EXPECT_EQ(r->hits, 1);
    frame(0.5);
    EXPECT_EQ(r->hits, 1);

    r->hits = 0;
    r->InvokeRepeating("Hit", 0.1, 0.2);
    EXPECT_TRUE(r->IsInvoking("Hit"));
    for (int i = 0; i < 6; ++i) frame(0.1);  // due at 0.1, 0.3, 0.5
    EXPECT_EQ(r->hits, 3);
    r->CancelInvoke("Hit");
    EXPECT_FALSE(r->IsInvoking("Hit"));
    frame(1);
    EXPECT_EQ(r->hits, 3);

    LogCapture log;
    r->Invoke("Missing", 0);
    // An interval of 0 would never move the next due time forward, so the call is refused with a
    // log line.
    r->InvokeRepeating("Hit", 0, 0);
    EXPECT_TRUE(log.contains("Missing"));
    EXPECT_TRUE(log.contains("repeat rate"));
    EXPECT_FALSE(r->IsInvoking(""));

    // If it outlived its component, this invoke would fall due in the next frame. From the
    // destruction on r dangles and must not be read.
    r->InvokeRepeating("Hit", 0, 0.01);
    Object::DestroyImmediate(r);
    frame(0.1);  // the invoke goes with its component
}

TEST_F(EngineTest, MessagesReachRegisteredMethodsUpAndDownTheTree) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = under("mid", root);
    GameObject* leaf = under("leaf", mid);
    GameObject* hidden = under("hidden", mid);
    auto* atRoot = root->AddComponent<Receiver>();
    auto* atMid = mid->AddComponent<Receiver>();
    auto* atLeaf = leaf->AddComponent<Receiver>();
    auto* atHidden = hidden->AddComponent<Receiver>();
    hidden->SetActive(false);

    mid->SendMessage("Hit");
    EXPECT_EQ(atMid->hits, 1);
    EXPECT_EQ(atRoot->hits + atLeaf->hits, 0);
    leaf->SendMessageUpwards("Hit");
    EXPECT_EQ(atRoot->hits, 1);
    EXPECT_EQ(atMid->hits, 2);
    // Goes down from the root and includes it. The leaf had 1 hit from its own upward message and
    // now has 2.
    root->BroadcastMessage("Hit");
    EXPECT_EQ(atLeaf->hits, 2);
    EXPECT_EQ(atHidden->hits, 0);  // inactive objects are skipped

    atLeaf->SendMessage("SetNumber", 7);
    atLeaf->SendMessage("SetReal", 2);  // a whole number passes as a float
    atLeaf->SendMessage("SetText", std::string("hi"));
    // The argument carries a Ref to the base type, while the method takes a GameObject pointer;
    // the call converts between them.
    atLeaf->SendMessage("SetObject", Ref<Object>(root));
    atLeaf->SendMessage("Hit", 5);  // a method without parameter ignores the argument
    EXPECT_EQ(atLeaf->number, 7);
    EXPECT_EQ(atLeaf->real, 2.0f);
    EXPECT_EQ(atLeaf->text, "hi");
    EXPECT_EQ(atLeaf->object, root);
    EXPECT_EQ(atLeaf->hits, 3);

    LogCapture log;
    // Text is not converted to a number: the log names the type that the method expects.
    leaf->SendMessage("SetNumber", std::string("seven"));
    EXPECT_TRUE(log.contains("SetNumber takes an int"));
    leaf->SendMessage("Nobody");
    EXPECT_TRUE(log.contains("Nobody has no receiver"));
    // Emptied first, so the check below covers only the call that waives the need for a receiver.
    log.clear();
    leaf->SendMessage("Nobody", {}, SendMessageOptions::DontRequireReceiver);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(EngineTest, EventCallsBoundMethodsThenListeners) {
    auto* a = GameObject::Create("a")->AddComponent<Receiver>();
    auto* b = GameObject::Create("b")->AddComponent<Receiver>();
    const TypeInfo& type = TypeRegistry::global().of<Receiver>();
    EventBinding event;
    event.addPersistentCall({Ref<Component>(a), type.findMethod("SetNumber"), Argument(3)});
    // Without a stored argument, the call passes on whatever Invoke is given.
    event.addPersistentCall({Ref<Component>(b), type.findMethod("SetNumber"), std::nullopt});
    std::vector<int> heard;
    // std::get throws when the argument holds another type, so this listener suits only events
    // raised with an int.
    auto id = event.AddListener([&](const Argument& arg) { heard.push_back(std::get<int>(arg)); });
    event.Invoke(9);
    EXPECT_EQ(a->number, 3);  // the fixed argument wins
    EXPECT_EQ(b->number, 9);  // no fixed argument: the raised one
    EXPECT_EQ(heard, std::vector<int>{9});

    event.RemoveListener(id);
    // Frees b as well, so only the event's own Ref may deal with that target from here on.
    Object::DestroyImmediate(b->gameObject());
    event.Invoke(4);  // a destroyed target is skipped
    EXPECT_EQ(heard.size(), 1u);
    // Skipping a dead target does not remove its call: both are still counted.
    EXPECT_EQ(event.GetPersistentEventCount(), 2);
}
