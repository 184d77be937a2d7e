/*
 * Runs small Lua statements against the bound record types, game-data tables and protocol
 * requests, and checks the values or error texts that come back. The fixture starts the Lua
 * manager before a test body runs. From then on eval carries a result back as a C++ value, while
 * failure turns a raised error into text. The tests search that text for a fragment only, so the
 * rest of the wording may change.
 */
#include <gtest/gtest.h>

#include <string>

#include "lua/LuaFixture.h"

namespace game {
namespace {

// The game-data tables, product and tutorial rows and protocol requests as scripts make and call them.
class DataBindingsTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        start();
    }
    // The error message of a statement that must fail; "no error" when it ran.
    std::string failure(const std::string& statement) {
        // The statement becomes the body of an inner function under pcall, so it may hold several
        // statements or a return of its own. The outer function is called on the spot because eval
        // accepts only an expression.
        return eval<std::string>("(function() local ok, e = pcall(function() " + statement +
                                 " end) return ok and 'no error' or tostring(e) end)()");
    }
};

TEST_F(DataBindingsTest, RecordsStartFromTheirDefaultsAndTakeOnlyTheirOwnFields) {
    EXPECT_EQ(eval<std::string>("(function(r) return r.IapId .. '|' .. r.idx .. '|' .. r.currencyCode .. '|' "
                                ".. tostring(r.sku) end)(IapInfo.New({IapId = 'p1', idx = 3}))"),
              "p1|3|USD|nil")
        << "a field whose default is none reads as nil";
    EXPECT_EQ(eval<std::string>("(function(r) r.sku = 'com.x'; r.IapOff = 20; return r.sku .. r.IapOff end)"
                                "(IapInfo.New())"),
              "com.x20");
    // The two defaults differ in kind: a flag starts as false and a list as nil, hence "false"
    // followed by "nil".
    EXPECT_EQ(eval<std::string>("(function(r) return tostring(r.ontrigger) .. tostring(r.turImageList) end)"
                                "(TutorialInfo.New())"),
              "falsenil");

    // Reading, assigning and constructing are tried in turn, and names are case-sensitive: iapid
    // is refused although IapId exists.
    const std::pair<const char*, const char*> misspelt[] = {
        {"return IapInfo.New().IapPrice", "IapInfo.IapPrice"},
        {"IapInfo.New().iapid = 'x'", "IapInfo.iapid"},
        {"IapInfo.New({Cost = 1})", "IapInfo.Cost"},
        {"return TutorialInfo.New().images", "TutorialInfo.images"},
    };
    for (const auto& [statement, named] : misspelt)
        EXPECT_NE(failure(statement).find(named), std::string::npos) << statement;
    EXPECT_NE(failure("IapInfo.New(5)").find("argument #1"), std::string::npos);
}

TEST_F(DataBindingsTest, ScriptsFillATableFromATableOrItsJsonTextAndReadItsRows) {
    // The icon text is split at its colon, so "icons:heavy" gives bundle "icons" and icon "heavy",
    // while "none" leaves the icon name nil.
    EXPECT_EQ(eval<std::string>(R"((function()
        local t = DataTankTree.New()
        t:jsdInit("tanktree", { t1 = { id = "t1", typeicon = "icons:heavy", leveldesc = "Lv 3", position = "2,1" } })
        t:jsdAllFinished()
        local r = t:getData("t1")
        local j = DataTankTree.New()
        j:jsdInit("tanktree", '{"t2":{"id":"t2","typeicon":"none","leveldesc":"","position":"0,0"}}')
        return r.bundleKey .. "/" .. r.iconName .. "/" .. r.leveldesc .. "/" .. tostring(j:getData("t2").iconName)
    end)())"),
              "icons/heavy/Lv 3/nil");
    EXPECT_EQ(failure("local b = JsonDataObjBase.New(); b:jsdInit('any', {}); b:jsdAllFinished()"),
              "no error");

    // The colon call passes the table itself as argument 1, so the rows are argument 3. The text
    // '[1]' parses but is an array, which gets a different error from broken text.
    const std::pair<const char*, const char*> refused[] = {
        {"DataTankTree.New():getData('t9')", "t9"},
        {"DataTankTree.New():jsdInit('tanktree', 5)", "argument #3"},
        {"DataTankTree.New():jsdInit('tanktree', '{broken')", "unreadable JSON"},
        {"DataTankTree.New():jsdInit('tanktree', '[1]')", "a JSON object expected"},
        {"JsonDataObjBase.New():getData('t1')", "JsonDataObjBase.getData"},
        {"DataTankTree.getData({}, 't1')", "a game-data table expected"},
    };
    for (const auto& [statement, named] : refused)
        EXPECT_NE(failure(statement).find(named), std::string::npos)
            << statement << ": " << failure(statement);
}

TEST_F(DataBindingsTest, ProtocolRequestsReadTheirArgumentsByTypeAndAnswerWhetherTheyWentOut) {
    EXPECT_FALSE(eval<bool>("GameLogicProtocolRequest.sevOpenChestRequest('c1', 1)")) << "no connection";
    EXPECT_EQ(failure("GameLogicProtocolRequest.sevOnLineStateRequest({4, 5}); "
                      "GameLogicProtocolRequest.sevMateTeamRequest()"),
              "no error")
        << "without a logged-in player the forwards do nothing";
    // These calls use a dot, so the numbering starts at the first written argument. The types are
    // checked even though nothing could be sent.
    EXPECT_NE(failure("GameLogicProtocolRequest.sevOpenChestRequest('c1', 'one')").find("argument #2"),
              std::string::npos);
    EXPECT_NE(failure("GameLogicProtocolRequest.sevOnLineStateRequest(4)").find("argument #1"),
              std::string::npos);
}

}  // namespace
}  // namespace game
