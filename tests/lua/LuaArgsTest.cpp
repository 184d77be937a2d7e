#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>

#include "lua/LuaArgs.h"

namespace game {
namespace {

// A bare state: the readers need no manager for plain numbers and tables.
class LuaArgsTest : public ::testing::Test {
protected:
    void SetUp() override {
        L = luaL_newstate();
        luaL_openlibs(L);
    }
    void TearDown() override { lua_close(L); }
    // Pushes the value of a Lua expression and returns its index.
    int push(const std::string& expression) {
        EXPECT_EQ(luaL_dostring(L, ("return " + expression).c_str()), LUA_OK);
        return lua_gettop(L);
    }
    // The reader refuses the value with the bridge's error naming the argument.
    template <class Read>
    void expectRefused(Read read, const std::string& expression) {
        const int index = push(expression);
        try {
            read(L, index);
            ADD_FAILURE() << expression << " was accepted";
        } catch (const ArgumentError& e) {
            EXPECT_NE(std::string(e.what()).find("argument #" + std::to_string(index)), std::string::npos)
                << e.what();
        }
    }
    lua_State* L = nullptr;
};

TEST_F(LuaArgsTest, Int32KeepsTheRangeAndRefusesWhatWouldWrap) {
    EXPECT_EQ(luaarg::int32(L, push("2147483647")), 2147483647);
    EXPECT_EQ(luaarg::int32(L, push("-2147483648")), -2147483647 - 1);
    for (const char* wraps : {"2147483648", "-2147483649", "4294967297", "math.maxinteger"})
        expectRefused(luaarg::int32, wraps);
}

TEST_F(LuaArgsTest, PointRefusesCoordinatesBeyondTheFloatRange) {
    const glm::vec3 p = luaarg::point(L, push("{x = 3.4e38, y = -1.5, z = nil}"));
    EXPECT_FLOAT_EQ(p.x, 3.4e38f);
    EXPECT_FLOAT_EQ(p.y, -1.5f);
    EXPECT_FLOAT_EQ(p.z, 0.0f);
    for (const char* far : {"{x = 1e39}", "{y = -1e300}", "{z = math.maxinteger * 1e30}"})
        expectRefused(luaarg::point, far);
}

}  // namespace
}  // namespace game
