/*
 * Pushes values under string keys into a static cache and checks what bound components and plain
 * listeners receive. A component registers under its key when it starts on the next frame, is
 * given the cached value if there is one, and is then told of each later push at once, without a
 * frame between. The typed components convert the pushed value and stay silent when it does not
 * convert.
 */
#include "UiWorld.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "ui/PropertyBindCacheMgr.h"
#include "ui/PropertyBindCompnent.h"

using namespace game;

namespace {

class PropertyBindTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        // The cache is static and outlives a test's world, so it is emptied before and after each
        // test.
        PropertyBindCacheMgr::ClearAll();
    }
    void TearDown() override {
        // The world goes first, so its components are destroyed before the cache is cleared.
        UiWorld::TearDown();
        PropertyBindCacheMgr::ClearAll();
    }
    // A bound component on `key` whose raised values are noted in `got`; started on the next frame.
    template <class C>
    C* bind(const std::string& key, std::vector<engine::Argument>& got) {
        // The key and the listener are set before the first frame starts the component. The
        // listener holds a reference to got, which must outlive any push to it.
        auto* c = engine::GameObject::Create("bind")->AddComponent<C>();
        c->propertyKey = key;
        c->onValueChangedEvent.AddListener([&got](const engine::Argument& a) { got.push_back(a); });
        return c;
    }
};

TEST_F(PropertyBindTest, AComponentStartedAfterAPushGetsTheLastValueThenEveryLaterOne) {
    PropertyBindCacheMgr::Push("hp", 10);
    // Replaces 10 before anyone listens, so the component is told once, with 12.
    PropertyBindCacheMgr::Push("hp", 12);
    std::vector<engine::Argument> got;
    bind<PropertyBindCompnent_Int>("hp", got);
    frame();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(std::get<int>(got[0]), 12);
    PropertyBindCacheMgr::Push("hp", 7);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(std::get<int>(got[1]), 7);
}

TEST_F(PropertyBindTest, EachTypedComponentConvertsWhatIsPushed) {
    std::vector<engine::Argument> ints, floats, strings, bools;
    bind<PropertyBindCompnent_Int>("k", ints);
    bind<PropertyBindCompnent_Float>("k", floats);
    bind<PropertyBindCompnent_String>("k", strings);
    bind<PropertyBindCompnent_Bool>("k", bools);
    frame();
    PropertyBindCacheMgr::Push("k", 3);
    EXPECT_EQ(std::get<int>(ints.at(0)), 3);
    EXPECT_EQ(std::get<float>(floats.at(0)), 3.0f);
    EXPECT_EQ(std::get<std::string>(strings.at(0)), "3");
    EXPECT_TRUE(bools.empty());  // 3 is no boolean text
    PropertyBindCacheMgr::Push("k", std::string("tRuE"));
    EXPECT_TRUE(std::get<bool>(bools.at(0)));
    EXPECT_EQ(ints.size(), 1u);  // not a number
}

TEST_F(PropertyBindTest, FloatsBecomeTheNearestIntegerWithHalvesToTheEvenOne) {
    for (auto [pushed, expected] :
         std::vector<std::pair<float, int>>{{2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {2.6f, 3}}) {
        // -1 is none of the expected results, so a Get that leaves it untouched cannot pass.
        int result = -1;
        PropertyBindCacheMgr::Push("f", pushed);
        ASSERT_TRUE(PropertyBindCacheMgr::Get("f", result)) << pushed;
        EXPECT_EQ(result, expected) << pushed;
    }
}

TEST_F(PropertyBindTest, ClearForgetsTheValueButKeepsTheRegistrations) {
    std::vector<engine::Argument> older, newer;
    bind<PropertyBindCompnent_String>("name", older);
    frame();
    PropertyBindCacheMgr::Push("name", std::string("a"));
    PropertyBindCacheMgr::Clear("name");
    bind<PropertyBindCompnent_String>("name", newer);
    frame();
    EXPECT_TRUE(newer.empty());
    // A failed Get empties the output instead of leaving the old "x".
    std::string s = "x";
    EXPECT_FALSE(PropertyBindCacheMgr::Get("name", s));
    EXPECT_EQ(s, "");
    PropertyBindCacheMgr::Push("name", std::string("b"));
    // The older component heard "a" and "b", the newer one "b" alone.
    EXPECT_EQ(older.size(), 2u);
    EXPECT_EQ(newer.size(), 1u);
}

TEST_F(PropertyBindTest, ADestroyedComponentIsNoLongerNotifiedAndOneRegisteredTwiceHearsTwice) {
    // A plain listener on the stack, not a component: it must be unregistered by hand, once per
    // registration, before it goes out of scope.
    struct Counter : PropertyBindCacheMgr::IPropertyBind {
        int calls = 0;
        void iOnValueChanged(const engine::Argument&) override { ++calls; }
    } twice;
    PropertyBindCacheMgr::Register("p", &twice);
    PropertyBindCacheMgr::Register("p", &twice);
    std::vector<engine::Argument> got;
    auto* c = bind<PropertyBindCompnent_Bool>("p", got);
    frame();
    engine::Object::Destroy(c->gameObject());
    frame();
    PropertyBindCacheMgr::Push("p", true);
    EXPECT_EQ(twice.calls, 2);
    EXPECT_TRUE(got.empty());
    PropertyBindCacheMgr::UnRegister("p", &twice);
    PropertyBindCacheMgr::UnRegister("p", &twice);
}

}  // namespace
