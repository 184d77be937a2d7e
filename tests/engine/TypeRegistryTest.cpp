/*
 * Checks how a type registry describes types and which type a name leads to. Two small components
 * count the calls of their describe functions, which shows that adding a type does not describe it
 * and that the first lookup does, whether by name, by type_index or through of<T>(). The other
 * tests settle who holds a name when a type is added again, when two types share a name, or when a
 * name equals another class's name.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {

struct Gauge : Component {
    int value = 0;
    // The count is static and carries over between tests, so a test compares it with the value
    // read at its own start, not with zero.
    static inline int descriptions = 0;
    static void describe(TypeBuilder<Gauge>& t) {
        ++descriptions;
        t.field("value", &Gauge::value);
    }
};

struct Dial : Component {
    static inline int descriptions = 0;
    static void describe(TypeBuilder<Dial>&) { ++descriptions; }
};

}  // namespace

TEST(TypeRegistryTest, ATypeIsDescribedOnceAtItsFirstLookup) {
    TypeRegistry types;
    const int gauges = Gauge::descriptions, dials = Dial::descriptions;
    types.add<Gauge>("Meter");
    types.add<Dial>("");
    EXPECT_EQ(Gauge::descriptions, gauges);

    const TypeInfo* meter = types.find("Meter");
    ASSERT_NE(meter, nullptr);
    EXPECT_NE(meter->findField("value"), nullptr);
    EXPECT_NE(meter->create, nullptr);
    EXPECT_EQ(&types.of<Gauge>(), meter);
    EXPECT_EQ(types.find(std::type_index(typeid(Gauge))), meter);
    EXPECT_EQ(Gauge::descriptions, gauges + 1);
    EXPECT_EQ(Dial::descriptions, dials);

    // Without a name of its own a type goes by its class name; by type it is found as well.
    ASSERT_NE(types.find(std::type_index(typeid(Dial))), nullptr);
    EXPECT_EQ(types.find("Dial"), types.find(std::type_index(typeid(Dial))));
    EXPECT_EQ(Dial::descriptions, dials + 1);
    EXPECT_EQ(types.find("Missing"), nullptr);
}

TEST(TypeRegistryTest, ReAddingMovesTheTypeToTheLatestName) {
    TypeRegistry types;
    types.add<Gauge>("Old");
    types.add<Gauge>("New");
    EXPECT_EQ(types.find("Old"), nullptr);
    ASSERT_NE(types.find("New"), nullptr);
    // By now New has been looked up, so the move must also work for a type that is already
    // described.
    types.add<Gauge>("Newest");
    EXPECT_EQ(types.find("New"), nullptr);
    ASSERT_NE(types.find("Newest"), nullptr);
    EXPECT_EQ(types.find("Newest")->name, "Newest");
    EXPECT_EQ(&types.of<Gauge>(), types.find("Newest"));
}

// A name given at registration belongs to that type, though another class of that name is used first.
TEST(TypeRegistryTest, ARegisteredNameIsNotTakenByAClassOfThatName) {
    TypeRegistry types;
    types.add<Dial>("Gauge");
    // Gauge was not added here: of<Gauge>() makes its entry on demand and must leave the name
    // Gauge with Dial.
    EXPECT_EQ(types.of<Gauge>().type, std::type_index(typeid(Gauge)));
    ASSERT_NE(types.find("Gauge"), nullptr);
    EXPECT_EQ(types.find("Gauge")->type, std::type_index(typeid(Dial)));
}

TEST(TypeRegistryTest, ALaterTypeTakesOverAName) {
    TypeRegistry types;
    types.add<Gauge>("Shown");
    ASSERT_NE(types.find("Shown"), nullptr);
    types.add<Dial>("Shown");
    ASSERT_NE(types.find("Shown"), nullptr);
    EXPECT_EQ(types.find("Shown")->type, std::type_index(typeid(Dial)));
}
