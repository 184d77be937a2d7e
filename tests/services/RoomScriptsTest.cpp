/*
 * Runs small Lua scripts against the real script bridge to check how C++ records, lists and tables
 * look from the Lua side. Each test defines script functions that store what they receive in a
 * global table, calls them through RoomScripts::lua(), and reads that table back with eval().
 */
#include "lua/LuaFixture.h"
#include "protocol/team/team_duel_online.h"
#include "protocol/team/team_members.h"
#include "services/room_team/RoomScripts.h"

namespace game {
namespace {

using RoomScriptsTest = LuaTest;

// A list arrives as a Lua array, so it has a length and its first record is at index 1.
TEST_F(RoomScriptsTest, ListsAndTablesReachTheScriptsAsArraysOfRecords) {
    start(R"(
        Seen = {}
        function Seen.list(users, name) Seen.count = #users; Seen.first = users[1].guid; Seen.name = name end
        function Seen.table(name, t) Seen.leader = t.leaderA; Seen.members = #t.members end
        function Seen.ask() return true end
    )");
    auto a = std::make_shared<protocol::QueueUser>();
    a->set_guid(7);
    auto b = std::make_shared<protocol::QueueUser>();
    b->set_guid(8);
    const auto scripts = RoomScripts::lua();
    scripts->call("Seen.list", {scriptRecords(std::vector{a, b}), LuaValue("x")});
    EXPECT_EQ(eval<int>("Seen.count"), 2);
    EXPECT_EQ(eval<int>("Seen.first"), 7);
    EXPECT_EQ(eval<std::string>("Seen.name"), "x");
    // Plain values and lists are kept apart in C++ but end up as fields of one Lua table, here
    // t.leaderA and t.members.
    ScriptTable table;
    table.values = {{"leaderA", LuaValue(std::int64_t{42})}};
    table.lists = {{"members", scriptRecords(std::vector{a})}};
    scripts->call("Seen.table", {LuaValue("FormTeamWindow"), table});
    EXPECT_EQ(eval<int>("Seen.leader"), 42);
    EXPECT_EQ(eval<int>("Seen.members"), 1);
    EXPECT_TRUE(scripts->callBool("Seen.ask", {}));
    // Asking a function that no script defines answers false instead of failing.
    EXPECT_FALSE(scripts->callBool("Seen.missing", {}));
}

TEST_F(RoomScriptsTest, ADuelNoticeShowsTheScriptsNoLegionId) {
    start(R"(
        Duel = {}
        function Duel.show(n) Duel.name = n.invitename; Duel.legion = n.legionid; Duel.legionSet = n.legionidSpecified end
    )");
    auto notice = std::make_shared<protocol::PKInvitePKNotice>();
    notice->set_invitename(std::string("anna"));
    notice->set_legionid(77);
    RoomScripts::lua()->call("Duel.show", {LuaValue(notice)});
    EXPECT_EQ(eval<std::string>("Duel.name"), "anna");
    // Although the notice holds 77, both the value and its Specified flag read as nil, not as 0 or
    // false.
    EXPECT_TRUE(eval<bool>("Duel.legion == nil and Duel.legionSet == nil"));
}

}  // namespace
}  // namespace game
