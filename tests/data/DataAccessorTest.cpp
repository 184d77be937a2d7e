/*
 * Tests how one JSON document becomes the game's data tables. A load builds fresh tables, hands
 * each top-level key to its table in document order, runs a finishing pass and passes the text to
 * the scripts. Order and failure cases swap real tables for recorders that write to a shared log.
 * The other cases load the sample document and read it through the typed getters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <boost/json.hpp>

#include "TableFixture.h"
#include "base/Errors.h"
#include "core/ScriptBridge.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataItem.h"
#include "data/DataParticle.h"
#include "data/DataQuest.h"
#include "data/DataRank.h"
#include "data/DataReward.h"
#include "data/DataRoom.h"
#include "data/DataScene.h"
#include "data/DataScore.h"
#include "data/DataShop.h"
#include "data/DataTutorial.h"
#include "data/DataWindow.h"
#include "support/TestServices.h"

using namespace game;

namespace {

// Records every call the registry makes on a table.
struct Recorder : JsonDataObjBase {
    explicit Recorder(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void jsdInit(std::string_view key, const boost::json::object&) override {
        log.push_back(name + ".init(" + std::string(key) + ")");
    }
    void jsdAllFinished() override { log.push_back(name + ".finished"); }
    std::string name;
    // Shared by the recorders of a test, so the log shows the order of calls across tables and not
    // just within one.
    std::vector<std::string>& log;
};

// A running script machine of the test's own engine that notes each call and its first argument.
struct ScriptCapture {
    ScriptCapture() {
        world.fake<ScriptMachine, fakes::Scripts>().answer = [this](std::string_view function,
                                                                    const ScriptValues& args) {
            // std::get throws if the first argument is not a string, so a call of another shape
            // cannot pass unnoticed.
            calls.emplace_back(std::string(function), std::get<std::string>(args.at(0)));
            return ScriptValues{};
        };
    }
    TestServices world;
    std::vector<std::pair<std::string, std::string>> calls;
};

class DataAccessorTest : public ::testing::Test {
protected:
    // Call this before a load, since the load builds its tables from the factories. The lambda
    // keeps only a view of the key, which holds because callers pass string literals.
    void record(std::initializer_list<std::string_view> keys) {
        for (auto key : keys) {
            registry.setTableFactory(
                key, [this, key] { return std::make_shared<Recorder>(std::string(key), log); });
        }
    }
    DataAccessor registry;
    std::vector<std::string> log;
};

TEST_F(DataAccessorTest, RegistersTheThirtyNineKeysInOrder) {
    const auto& keys = DataAccessor::registeredKeys();
    ASSERT_EQ(keys.size(), 39u);
    EXPECT_EQ(keys.front(), "item");
    EXPECT_EQ(keys[13], "iap");
    EXPECT_EQ(keys[14], "iap_channel");
    EXPECT_EQ(keys.back(), "property");

    EXPECT_EQ(registry.dataMaps().size(), 0u);
    // A getter throws until the map has been filled, and does not return an empty table.
    EXPECT_THROW(registry.itmGetData(), KeyNotFoundError);
    registry.resInitMap();
    ASSERT_EQ(registry.dataMaps().size(), 39u);
    std::size_t i = 0;
    // The map must iterate in registration order, not sorted by key.
    for (const auto& [key, table] : registry.dataMaps()) EXPECT_EQ(key, keys[i++]);
}

TEST_F(DataAccessorTest, RoutesKeysInDocumentOrderThenFinishesRegisteredOnes) {
    record({"item", "iap", "iap_channel"});
    ScriptCapture scripts;
    // Keys starting with "iap" go to the iap table, so "iap_USD" and "iapx" land there, while
    // "iap_channel" has a table of its own and keeps its rows. "notatable" and "Item" match no
    // key, as case counts, and are passed over without an error.
    const std::string text =
        R"({"item":{},"notatable":{},"iap":{},"iap_USD":{},"iap_channel":{},"Item":{},"iapx":{}})";
    registry.loadDataText(text);
    EXPECT_EQ(log, (std::vector<std::string>{"item.init(item)", "iap.init(iap)", "iap.init(iap_USD)",
                                             "iap_channel.init(iap_channel)", "iap.init(iapx)",
                                             "item.finished", "iap.finished", "iap_channel.finished"}));
    // The scripts get the whole text in a single call, not one call per table.
    ASSERT_EQ(scripts.calls.size(), 1u);
    EXPECT_EQ(scripts.calls[0].first, "DataAccessor.ParserData");
    EXPECT_EQ(scripts.calls[0].second, text);
}

TEST_F(DataAccessorTest, CurrencyMapWithoutDefaultGetsNoFinish) {
    record({"iap"});
    registry.loadDataText(R"({"iap_EUR":{}})");
    // The finishing pass looks for the registered key itself in the document. "iap_EUR" fills the
    // iap table but "iap" is absent, so that table gets no finish.
    EXPECT_EQ(log, (std::vector<std::string>{"iap.init(iap_EUR)"}));
}

TEST_F(DataAccessorTest, EmptyDocumentStillReachesTheScripts) {
    ScriptCapture scripts;
    registry.loadDataText("{}");
    EXPECT_EQ(registry.dataMaps().size(), 39u);
    ASSERT_EQ(scripts.calls.size(), 1u);
    EXPECT_EQ(scripts.calls[0].second, "{}");
    // An empty document still gives usable tables, just without rows.
    EXPECT_TRUE(registry.itmGetData()->rows().empty());
}

TEST_F(DataAccessorTest, BadInputStopsTheLoad) {
    record({"item", "buff"});
    // The top level must be an object, so valid JSON of another kind fails just like the cut-off
    // text below.
    EXPECT_THROW(registry.loadDataText("[1,2]"), DataLoadError);
    EXPECT_EQ(registry.dataMaps().size(), 39u);  // emptied before the parse
    EXPECT_THROW(registry.loadDataText("{\"item\":"), DataLoadError);
    try {
        registry.loadDataText(R"({"item":{},"buff":[1]})");
        FAIL();
    } catch (const DataLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("buff"), std::string::npos);
    }
    // Only the third load got as far as a table: item was read, buff failed, and no finish
    // followed.
    EXPECT_EQ(log, (std::vector<std::string>{"item.init(item)"}));
}

TEST_F(DataAccessorTest, BadRowStopsLaterKeysAndTheSecondPass) {
    record({"buff"});
    const std::string text = R"({"item":{"4001":{"cd":"x"}},"buff":{}})";
    try {
        registry.loadDataText(text);
        FAIL();
    } catch (const DataLoadError& e) {
        EXPECT_STREQ(e.what(), "game data table 'item', row '4001', field 'cd': 'x' is not a 32-bit integer");
    }
    // The recorder for buff comes after the bad item row, so it sees neither an init nor a finish.
    EXPECT_TRUE(log.empty());
}

// Whatever a row's reader raises, the load fails with the load error that names the table.
TEST_F(DataAccessorTest, ARowStoredUnderAnotherKeyFailsAsALoadError) {
    // The second row is stored under 20002 but gives its own id as 10002.
    const std::string text = R"({"score":{"10001":{"id":"10001","min":0,"max":99},)"
                             R"("20002":{"id":"10002","min":100,"max":299}}})";
    try {
        registry.loadDataText(text);
        FAIL();
    } catch (const DataLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("game data table 'score'"), std::string::npos) << e.what();
    }
}

TEST_F(DataAccessorTest, ReloadReplacesTablesButOldReferencesKeepTheirRows) {
    registry.loadDataText(readSampleData());
    auto oldItems = registry.itmGetData();
    ASSERT_TRUE(oldItems->datGetItem("4001"));
    // A load puts new tables in the map instead of clearing the old ones, so the reference taken
    // before keeps its rows.
    registry.loadDataText("{}");
    EXPECT_FALSE(registry.itmGetData()->datGetItem("4001"));
    EXPECT_TRUE(oldItems->datGetItem("4001"));
}

// Rows keep parts of the parsed document in place; those parts stay readable after the load and after
// the registry that loaded them is gone.
TEST_F(DataAccessorTest, KeptValuesOutliveTheLoadAndTheRegistry) {
    std::shared_ptr<DataQuest> quests;
    {
        DataAccessor local;
        local.loadDataText(readSampleData());
        quests = local.questGetData();
    }
    const auto quest = quests->datGetQuest("q_lv5");
    ASSERT_TRUE(quest && quest->questAward);
    EXPECT_EQ(boost::json::serialize(*quest->questAward), R"(["r_chest"])");
}

TEST_F(DataAccessorTest, SampleDocumentFillsEveryTable) {
    registry.loadDataText(readSampleData());
    EXPECT_EQ(registry.configGetData()->dtcGetUserMaxLevel(), 60);
    EXPECT_EQ(registry.getData<DataConfig>("config"), registry.configGetData());
    // A known key asked for as the wrong table type gives null, while an unknown key throws.
    EXPECT_EQ(registry.getData<DataItem>("config"), nullptr);
    EXPECT_THROW(registry.getData<DataItem>("nothing"), KeyNotFoundError);
    // Tables outside the registered keys are still loaded and reachable.
    EXPECT_NO_THROW(registry.actionGetData());
    EXPECT_NO_THROW(registry.coinexchangeGetData());
    EXPECT_NO_THROW(registry.accessoryGetData());
    EXPECT_NO_THROW(registry.aniGetData());
    // Table keys are case-sensitive, so "Item" is refused although "item" is registered.
    EXPECT_THROW(registry.setTableFactory("Item", nullptr), ArgumentError);
}

TEST_F(DataAccessorTest, SampleDocumentServesTheDefaultRun) {
    // This is the shared registry, so what is loaded here stays visible beyond this test until the
    // next load.
    DataAccessor& shared = DataAccessor::instance();
    shared.loadDataText(readSampleData());
    auto rooms = shared.roomGetData();
    std::vector<std::string> battleTypes;
    for (const auto& room : rooms->dtrGetRoomInfos()) {
        battleTypes.push_back(room->battleRoomType);
        // A new vector for each room, so that scenes left from the previous one cannot hide a room
        // without any.
        std::vector<std::string> scenes;
        rooms->dtrGetRoomScene(room->RoomId, scenes);
        ASSERT_FALSE(scenes.empty()) << room->RoomId;
        // Links two tables: each scene a room names must have an asset entry in the scene table.
        for (const auto& scene : scenes) EXPECT_TRUE(shared.sceGetData()->dtsGetAsset(scene)) << scene;
    }
    for (const char* type :
         {"TEAM_BATLE", "TEAM_CAPTURE_BATLE", "FREE_BATLE", "FREE_ROB_BATLE", "PK_FREE_BATLE", "TUTORIAL_FB"})
        EXPECT_NE(std::find(battleTypes.begin(), battleTypes.end(), type), battleTypes.end()) << type;
    // The cost depends on the battle kind as well as on the room: "random" costs 5 for TEAM and
    // nothing for PK.
    EXPECT_EQ(rooms->dtrGetRoomCost("random", "TEAM"), 5);
    EXPECT_EQ(rooms->dtrGetRoomCost("random", "PK"), 0);

    EXPECT_EQ(shared.tutGetData()->getTurName(1), "tutorial_battle");
    EXPECT_FALSE(shared.shopGetData()->datGetShopItemsByShopType("CONSUME").empty());
    EXPECT_EQ(shared.shopGetData()->datGetMilitaryLimit("s1002"), 1000);
    EXPECT_EQ(shared.rwdGetData()->drbGetReward("r_chest").size(), 2u);
    EXPECT_EQ(shared.rnkGetData()->rankGetRewardInfo("weekkillrecord").size(), 2u);
    EXPECT_EQ(shared.scoGetData()->KingScoreGet()->scoreId, "10008");
    EXPECT_TRUE(shared.windowGetData()->winGetInfo("w_active"));
    EXPECT_NO_THROW(shared.tutGetParticle()->ptcGetParticle("explosion_big"));
    // Empties the shared registry again, so the sample rows do not reach tests that run later.
    shared.loadDataText("{}");
}

}  // namespace
