#include <gtest/gtest.h>

#include "core/SlotOrderedMap.h"

namespace game {
namespace {

using Map = SlotOrderedMap<std::string, int>;

std::vector<std::string> keys(const Map& m) {
    std::vector<std::string> out;
    for (const auto& [k, v] : m.entries()) out.push_back(k);
    return out;
}

TEST(SlotOrderedMapTest, ANewKeyTakesTheSlotRemovedLastElseGoesLast) {
    Map m;
    for (const char* k : {"a", "b", "c", "d"}) m.set(k, 1);
    m.set("b", 5);  // a held key keeps its slot
    EXPECT_EQ(keys(m), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(*m.find("b"), 5);
    m.erase("a");
    m.erase("c");
    EXPECT_EQ(keys(m), (std::vector<std::string>{"b", "d"}));
    m.set("e", 1);  // into c's slot, removed last
    m.set("f", 1);  // into a's
    m.set("g", 1);  // no slot free: last
    EXPECT_EQ(keys(m), (std::vector<std::string>{"f", "b", "e", "d", "g"}));
    EXPECT_FALSE(m.erase("zz"));
    EXPECT_EQ(m.find("zz"), nullptr);
    m.clear();
    m.set("h", 1);
    EXPECT_EQ(keys(m), std::vector<std::string>{"h"});
}

}  // namespace
}  // namespace game
