/*
 * Checks that protocol records behave alike in scripts and in the core: building, encoding,
 * decoding, sharing and refusing wrong values. Most tests load a Lua chunk that leaves its results
 * in globals, which the C++ side then reads with eval. Bytes cross the border as strings and
 * records as shared pointers, so both directions can be compared with the C++ accessors. Refusals
 * are caught inside the script with pcall and come back as messages or flags.
 */
#include <gtest/gtest.h>

#include "lua/LuaFixture.h"
#include "protocol/account_items/login.h"
#include "protocol/codec/MessageType.h"
#include "protocol/codec/ProtocolSerializerTable.h"

namespace game {
namespace {

using protocol::LoginRequest;
using Records = LuaTest;

TEST_F(Records, AScriptBuildsALoginRequestThatTheCoreDecodes) {
    // Before is taken while params is still unset, so it is false. Assigning username turns its
    // flag on by itself. The passwd flag is switched on and off again without a value, and must
    // still be off after the round trip.
    start(R"(
        local P = com.qv.server.app.vandroket.protocol
        local req = P.LoginRequest.New()
        Before = req.paramsSpecified
        req.params = P.LoginRequest.Params.New()
        req.params.username = "pilot"
        NameSet = req.params.usernameSpecified
        PassSet = req.params.passwdSpecified
        req.params.passwdSpecified = true
        req.params.passwdSpecified = false
        function Encoded() return req:Encode() end
        function Name(bytes) return P.LoginRequest.Decode(bytes).params.username end)");
    EXPECT_FALSE(eval<bool>("Before"));
    EXPECT_TRUE(eval<bool>("NameSet"));
    EXPECT_FALSE(eval<bool>("PassSet"));
    const auto bytes = lua->CallFunctionPRet<std::string>("Encoded");
    auto decoded = protocol::ProtocolSerializerTable::DeserializeData<LoginRequest>(bytes);
    // Stops the test here if params was lost in encoding, since the lines below dereference it.
    ASSERT_TRUE(decoded->params());
    EXPECT_EQ(decoded->params()->username(), "pilot");
    EXPECT_TRUE(decoded->params()->usernameSpecified());
    EXPECT_FALSE(decoded->params()->passwdSpecified());

    // Now the other direction: the core changes the name and encodes, and the script decodes the
    // bytes and returns "back".
    decoded->params()->set_username("back");
    EXPECT_EQ(lua->CallFunctionPRet<std::string>("Name",
                                                 protocol::ProtocolSerializerTable::SerializeData(*decoded)),
              "back");
}

TEST_F(Records, CoreRecordsAreSharedWithTheScript) {
    start(
        "function Rename(req) req.params.username = 'changed' end\nfunction Kind(r) return r:GetTypeName() "
        "end");
    auto req = std::make_shared<LoginRequest>();
    // Rename writes into req.params without creating it, so the record must have its params before
    // the call.
    req->set_params(std::make_shared<LoginRequest::Params>());
    lua->CallFunctionP("Rename", req);
    // The script was given the same record and not a copy, so its change shows through the core's
    // own pointer.
    EXPECT_EQ(req->params()->username(), "changed");
    EXPECT_EQ(lua->CallFunctionPRet<std::string>("Kind", req->params()), "LoginRequest.Params");
}

TEST_F(Records, EveryTypeHasAnAccessRowPerFieldAndWrongValuesAreRefused) {
    for (const auto& type : protocol::allMessageTypes())
        ASSERT_EQ(type->access.size(), type->fields.size()) << type->name;
    // fails returns the error message, or nil if the function ran through, so a value accepted by
    // mistake leaves no message to search. WrongType assigns a whole LoginRequest where its Params
    // record belongs.
    start(R"(
        local P = com.qv.server.app.vandroket.protocol
        local function fails(f) local ok, e = pcall(f) return not ok and e or nil end
        local p = P.LoginRequest.Params.New()
        WrongKind = fails(function() p.username = {} end)
        NoField = fails(function() p.nonsense = 1 end)
        WrongType = fails(function() P.LoginRequest.New().params = P.LoginRequest.New() end)
        BadBytes = fails(function() P.LoginRequest.Decode("\255\255\255") end))");
    EXPECT_NE(eval<std::string>("WrongKind").find("LoginRequest.Params.username"), std::string::npos);
    EXPECT_NE(eval<std::string>("NoField").find("no such field"), std::string::npos);
    EXPECT_NE(eval<std::string>("WrongType").find("LoginRequest.params"), std::string::npos);
    EXPECT_FALSE(eval<std::string>("BadBytes").empty());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Records, RepeatedFieldsReadAsArraysAndAreReplacedWhole) {
    // The same record m is put in twice and counts as two elements. Assigning { "b3" } after {
    // "b1", "b2" } leaves just b3, as lists are replaced and not merged. Copy reads the first
    // element after an encode and decode.
    start(R"(
        local P = com.qv.server.app.vandroket.protocol
        local a = P.Accessory.New()
        a.bulletids = { "b1", "b2" }
        local m = P.MainAttr.New()
        a.mainattrs = { m, m }
        Ids = table.concat(a.bulletids, ",")
        Count = #a.mainattrs
        a.bulletids = { "b3" }
        After = table.concat(a.bulletids, ",")
        Copy = P.Accessory.Decode(a:Encode()).bulletids[1]
        NullElement = pcall(function() a.mainattrs = { 1 } end))");
    EXPECT_EQ(eval<std::string>("Ids"), "b1,b2");
    EXPECT_EQ(eval<int>("Count"), 2);
    EXPECT_EQ(eval<std::string>("After"), "b3");
    EXPECT_EQ(eval<std::string>("Copy"), "b3");
    // The global takes the first result of pcall, which is false because the number 1 is not a
    // record.
    EXPECT_FALSE(eval<bool>("NullElement"));
}

}  // namespace
}  // namespace game
