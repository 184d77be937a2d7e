/*
 * Checks how scripts see engine objects: lookup by path, destruction, and component members
 * registered by name. A test hands its objects to Lua by calling the script function Keep, which
 * stores them as globals, then evaluates short Lua expressions and compares the results with the
 * C++ side. The tests share the small tree built in SetUp. Where a test destroys something, it
 * runs a frame before reading the outcome.
 */
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/TypeRegistry.h"
#include "lua/LuaFixture.h"
#include "lua/Util.h"

namespace game {
namespace {

// A component with registered fields and a method, as a template's components have.
class Gauge : public engine::Component {
public:
    int level = 3;
    std::string label = "fuel";
    engine::Ref<engine::GameObject> target;
    void Reset() { level = 0; }
    // The strings given here are the names scripts use. A name that is not registered, such as
    // nothing, is refused with a log message when a script assigns to it.
    static void describe(engine::TypeBuilder<Gauge>& t) {
        t.field("level", &Gauge::level)
            .field("label", &Gauge::label)
            .field("target", &Gauge::target)
            .method("Reset", &Gauge::Reset);
    }
};

class LuaObjectsTest : public LuaTest {
protected:
    // The tree is Root with A and C, and B under A, so Root has two direct children. Keep and U
    // exist only after start, the last step.
    void SetUp() override {
        LuaTest::SetUp();
        engine::TypeRegistry::global().add<Gauge>("Gauge");
        root = engine::GameObject::Create("Root");
        a = child(root, "A");
        child(a, "B");
        child(root, "C");
        start(R"(
            function Keep(name, value) _G[name] = value end
            U = Ostrevel.Util)");
    }
    static engine::GameObject* child(engine::GameObject* parent, const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    engine::GameObject* root = nullptr;
    engine::GameObject* a = nullptr;
};

TEST_F(LuaObjectsTest, ChildAndPeerFindByPathFromAnObjectOrItsTransform) {
    Util::CallMethodP("Keep", "Root", root);
    Util::CallMethodP("Keep", "A", a);
    // Rows that expect no object go through tostring, so that nil can be compared as text. Peer
    // searches from the parent: for A, the path A/B starts at Root and leads back through A.
    const struct {
        const char* expression;
        const char* result;
    } cases[] = {
        {"U.Child(Root, 'A/B').name", "B"},
        {"U.Child(Root.transform, 'A/B').name", "B"},
        {"U.Peer(A, 'C').name", "C"},
        {"U.Peer(A.transform, 'A/B').name", "B"},
        {"tostring(U.Child(Root, 'A/X'))", "nil"},
        {"tostring(U.Child(nil, 'A'))", "nil"},
        {"tostring(U.Peer(Root, 'A'))", "nil"},  // a root object has no parent to look under
        {"U.Child(Root, 'A').transform.parent.gameObject.name", "Root"},
    };
    for (const auto& c : cases) EXPECT_EQ(eval<std::string>(c.expression), c.result) << c.expression;
    // The object found by path and the one stored by Keep must compare equal in Lua, not merely
    // share a name.
    EXPECT_TRUE(eval<bool>("U.Child(Root, 'A') == A"));
}

TEST_F(LuaObjectsTest, ClearChildDestroysEveryChildAndSkipsNull) {
    Util::CallMethodP("Keep", "Root", root);
    EXPECT_EQ(eval<int>("Root.transform.childCount"), 2);
    // The right side of "or" runs only if the nil call returns nil or false without raising an
    // error. Otherwise Root would keep its two children and the count below would fail.
    eval<bool>("U.ClearChild(nil) or U.ClearChild(Root.transform)");
    frame();
    EXPECT_EQ(root->transform()->childCount(), 0);
    EXPECT_EQ(eval<std::string>("tostring(A)"), "nil");
}

TEST_F(LuaObjectsTest, ADestroyedObjectReadsAsNilAndItsMethodsFailCleanly) {
    Util::CallMethodP("Keep", "A", a);
    Util::CallMethodP("Keep", "T", a->transform());
    engine::Object::Destroy(a);
    frame();
    // Reading a field of a destroyed object gives nil and no error; two such reads joined make
    // "nilnil".
    EXPECT_EQ(eval<std::string>("tostring(A.name) .. tostring(T.childCount)"), "nilnil");
    engine::LogCapture log;
    // Had the call returned normally, "or true" would make the result true, so false shows that it
    // raised an error.
    EXPECT_FALSE(eval<bool>("A:SetActive(false) or true"));  // the script error is caught and logged
    EXPECT_TRUE(log.contains("SetActive"));
    // Read back by the core, the destroyed object is null.
    script("lua", "Back.lua.bytes", "function Back() return A end");
    lua->DoFile("Back");
    const auto results = lua->CallFunction("Back", {});
    // The nil that the script returns must still arrive as one result, and the check guards the
    // index below.
    ASSERT_TRUE(results && !results->empty());
    EXPECT_EQ((*results)[0].object(), nullptr);
}

TEST_F(LuaObjectsTest, ComponentFieldsAndMethodsAreReachedByTheirRegisteredNames) {
    auto* gauge = a->AddComponent<Gauge>();
    Util::CallMethodP("Keep", "A", a);
    EXPECT_EQ(eval<std::string>("A:GetComponent('Gauge').label .. A:GetComponent('Gauge').level"), "fuel3");
    // eval takes an expression, so the assignments are wrapped in a function that is called on the
    // spot.
    eval<bool>(
        "(function() local g = A:GetComponent('Gauge'); g.level = 9; g.label = 'ammo'; g.target = "
        "U.Child(A, 'B') end)()");
    EXPECT_EQ(gauge->level, 9);
    EXPECT_EQ(gauge->label, "ammo");
    ASSERT_TRUE(gauge->target);
    EXPECT_EQ(gauge->target->name(), "B");
    eval<bool>("A:GetComponent('Gauge'):Reset()");
    EXPECT_EQ(gauge->level, 0);
    EXPECT_EQ(eval<std::string>("tostring(A:GetComponent('Missing'))"), "nil");
    engine::LogCapture log;
    eval<bool>("(function() A:GetComponent('Gauge').nothing = 1 end)()");
    EXPECT_TRUE(log.contains("no settable member nothing"));
    EXPECT_EQ(gauge->level, 0);
}

}  // namespace
}  // namespace game
