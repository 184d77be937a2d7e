/*
 * Exercises the room, scene and PVE scene tables with short rows that are filled up from default
 * rows before loading, so a case states just the fields it is about. Much of the checking concerns
 * ids without a row, where the getters differ: some give zero, empty text or no value, others
 * throw. The ids for random rooms and maps get answers of their own.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "base/Errors.h"
#include "data/DataPveScene.h"
#include "data/DataRoom.h"
#include "data/DataScene.h"
#include "engine/Debug.h"

using namespace game;

namespace {

// A row keeps these values unless it sets its own, so a room that names no type counts as TEAM and
// one without lv has level 1.
constexpr std::string_view kRoomDefaults =
    R"({"name":"room_name","desp":"d","type":"TEAM","battletype":"TEAM_BATLE",
    "random":1,"idx":1,"istimer":0,"showtime":"","showduration":0,"openduration":0,"costtype":"power","cost":5,
    "time":300,"scenes":"","isLocalRoom":0,"overCondition":0,"modicon":"","limittype":"","reborntime":0,"invite":0,
    "isnew":0,"lv":1,"rulecontent":"","ruletitle":""})";
constexpr std::string_view kSceneDefaults =
    R"({"name":"scene_name","desp":"d","thumb":"thumb","loadingicon":"load",
    "asset":"map_a","userlv":1,"people":10,"mapnum":1,"positions":"{}"})";

std::shared_ptr<DataRoom> roomsFrom(std::string_view rows) {
    return tableFrom<DataRoom>("room", withDefaults(rows, kRoomDefaults));
}

}  // namespace

TEST(DataRoomTest, RandomRoomLevelFollowsTheRunningRule) {
    // The levels follow a running minimum in which 0 also means "nothing yet", so row order
    // matters. In the first case 5 is replaced by 0, and 0 then gives way to 8; in the second, 5
    // stays against 8 and the final 0 replaces it. Rooms of type FREE or lower-case "team" take no
    // part.
    struct Case {
        const char* rows;
        std::int32_t level;
    } cases[] = {
        {R"({"a":{"lv":5},"b":{"lv":0},"c":{"lv":8},"f":{"type":"FREE","lv":2}})", 8},
        {R"({"a":{"lv":5},"b":{"lv":8},"c":{"lv":0}})", 0},
        {R"({"a":{"lv":7},"b":{"lv":3},"c":{"type":"team","lv":1}})", 3},
        {R"({})", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roomsFrom(c.rows)->dtrGetRoomLimitLv("random", "TEAM"), c.level) << c.rows;
    auto rooms = roomsFrom(R"({"a":{"lv":5}})");
    // A room asked for by id gives its own level whatever type is passed; here a TEAM room answers
    // a FREE request.
    EXPECT_EQ(rooms->dtrGetRoomLimitLv("a", "FREE"), 5);
    EXPECT_EQ(rooms->dtrGetRoomLimitLv("zz", "TEAM"), 0);
    EXPECT_EQ(rooms->dtrGetRoomLimitLv(std::nullopt, "TEAM"), 0);
}

TEST(DataRoomTest, LookupsAndTheirAnswersForAbsentIds) {
    auto rooms =
        roomsFrom(R"({"a":{"scenes":["s1",1002],"ruletitle":"rt","time":120},"scene_random":{"name":"x"},
        "b":{"type":"FREE","scenes":"[\"s2\"]"}})");
    // This id is answered with itself, although its row carries the name "x".
    EXPECT_EQ(rooms->dtrGetRoomName("scene_random"), "scene_random");
    EXPECT_EQ(rooms->dtrGetRoomName("a"), "room_name");
    EXPECT_FALSE(rooms->dtrGetRoomName("zz"));
    // No row is called "random", yet it yields a cost type, unlike the unknown "zz".
    EXPECT_EQ(rooms->dtrGetRoomCostType("random"), "power");
    EXPECT_FALSE(rooms->dtrGetRoomCostType("zz"));
    EXPECT_EQ(rooms->dtrGetRoomCost("zz", "TEAM"), 0);
    EXPECT_EQ(rooms->dtrGetRoomTime("a"), 120);
    EXPECT_EQ(rooms->dtrGetRoomTime("zz"), 0);
    EXPECT_EQ(rooms->dtrGetRoomRuleTitle("a"), "rt");
    // The default rule content is empty text, and that is reported as no value, just as for an
    // unknown room; the limit type below behaves alike.
    EXPECT_FALSE(rooms->dtrGetRoomRuleContent("a"));
    EXPECT_FALSE(rooms->dtrGetRoomRuleTitle("zz"));
    EXPECT_FALSE(rooms->dtrGetCurRoomLimitType("a"));

    // The old entry shows that the list is replaced and not appended to. A room without scenes or
    // without a row must leave it empty too.
    std::vector<std::string> scenes{"stale"};
    rooms->dtrGetRoomScene("a", scenes);
    EXPECT_EQ(scenes, (std::vector<std::string>{"s1", "1002"}));
    rooms->dtrGetRoomScene("scene_random", scenes);
    EXPECT_TRUE(scenes.empty());
    rooms->dtrGetRoomScene("zz", scenes);
    EXPECT_TRUE(scenes.empty());

    auto team = rooms->dtrGetRoomIdsByType("TEAM");
    EXPECT_EQ(*team, (std::vector<std::string>{"a", "scene_random"}));
    // Changing the returned list must not reach the table: the next call still has to find both
    // ids.
    team->clear();
    EXPECT_EQ(rooms->dtrGetRoomIdsByType("TEAM")->size(), 2u);
    EXPECT_FALSE(rooms->dtrGetRoomIdsByType("PVE"));
    EXPECT_EQ(rooms->dtrGetRoomInfos().size(), 3u);

    // Scene text that is no JSON list passes the load and fails when the scenes are asked for.
    auto bad = roomsFrom(R"({"a":{"scenes":"s1"}})");
    EXPECT_THROW(bad->dtrGetRoomScene("a", scenes), FormatError);
}

TEST(DataRoomTest, ScenesAndTheRandomMap) {
    auto scenes = tableFrom<DataScene>("scene", withDefaults(R"({"s1":{"userlv":10,"asset":"map_s1"},
        "random":{"name":"own"},"s2":{"userlv":11}})",
                                                             kSceneDefaults));
    // The random map wins over a row stored under the same id, so the name "own" is never seen.
    EXPECT_EQ(scenes->dtsGetName("random"), "scene_random");
    EXPECT_EQ(scenes->dtsGetThumb("random"), "scene_random");
    EXPECT_FALSE(scenes->dtsIsLockScene("random", 0));
    // The scene's userlv of 10 is the first level that opens it: 9 is locked, 10 is not.
    EXPECT_TRUE(scenes->dtsIsLockScene("s1", 9));
    EXPECT_FALSE(scenes->dtsIsLockScene("s1", 10));
    // The row "random" has the default level 1 and still adds nothing, so this is no plain count
    // of rows up to level 10.
    EXPECT_EQ(scenes->datGetUnlockScenes(10).size(), 1u);
    EXPECT_EQ(scenes->dtrGetSceneLimitLv("zz"), 0);
    EXPECT_EQ(scenes->dtrGetSceneLimitLv(std::nullopt), 0);
    // Having no id and having an unknown id are different cases here: the first gives 0, the
    // second throws. The name getter throws for both.
    EXPECT_EQ(scenes->dtsGetPeople(std::nullopt), 0);
    EXPECT_THROW(scenes->dtsGetPeople("zz"), KeyNotFoundError);
    EXPECT_THROW(scenes->dtsGetName("zz"), KeyNotFoundError);
    EXPECT_THROW(scenes->dtsGetName(std::nullopt), KeyNotFoundError);
    EXPECT_EQ(scenes->dtcGetLoadingIcon("zz"), "");
    EXPECT_FALSE(scenes->dtsGetInfo("zz"));

    engine::LogCapture logs;
    EXPECT_EQ(scenes->dtsGetAsset("s1"), "map_s1");
    EXPECT_TRUE(logs.entries().empty());
    // An unknown plain id is a level name itself; one with a path in it is none, and logged.
    EXPECT_EQ(scenes->dtsGetAsset("garage_02"), "garage_02");
    EXPECT_TRUE(logs.entries().empty());
    for (const char* bad : {"../Login", "a/b", "", "x\\..\\y"}) EXPECT_FALSE(scenes->dtsGetAsset(bad)) << bad;
    EXPECT_TRUE(logs.contains("no scene '../Login'"));

    auto pve = tableFrom<DataPveScene>("pvescene", R"({"s1":{"id":" s1 ","fightItems":" items_[] "}})");
    // Blanks around the id are kept while those around fightItems are removed; the row is still
    // found under "s1".
    EXPECT_EQ(pve->getPveScene("s1")->sceneId, " s1 ");
    EXPECT_EQ(pve->getPveScene("s1")->fightItems, "items_[]");
    EXPECT_FALSE(pve->getPveScene("zz"));
    EXPECT_THROW(tableFrom<DataPveScene>("pvescene", R"({"s1":{"id":"s1"}})"), DataLoadError);
}
