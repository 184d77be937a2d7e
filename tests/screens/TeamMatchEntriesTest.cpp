/*
 * Checks how the fight-mode page turns room tables and the server's timed rooms into cards, along
 * with the small texts, prices and item order of the team screens. The fixture parses the sample
 * data into JSON, a test edits rooms in it, and load hands the result to the shared data accessor,
 * from which the entry builder reads. Edits therefore have to come before the load. Timed rooms
 * are first sorted by whether they are open, and the sorted ids and records are then passed on to
 * build the cards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "data/DataAccessor.h"
#include "data/DataShop.h"
#include "data/Localization.h"
#include "data/TableFixture.h"
#include "protocol/room/room_type_list.h"
#include "screens/team_match/FightModEntries.h"
#include "screens/team_match/FightSceneCardUI.h"
#include "screens/team_match/PrepareItem.h"
#include "screens/team_match/TeamMatchUi.h"
#include "screens/team_match/formPropItem.h"
#include "screens/team_match/formTeamItem2.h"

namespace game {
namespace {

namespace json = boost::json;

std::shared_ptr<protocol::RoomType> roomType(const std::string& id, std::int64_t start, std::int64_t end) {
    auto t = std::make_shared<protocol::RoomType>();
    t->set_id(id);
    t->set_start(start);
    t->set_end(end);
    return t;
}

// Starts from a copy of an existing row, so fields that a test does not care about keep usable
// values. A locked room is made by giving a level above the player's.
json::object timedRoom(const json::object& like, const std::string& id, int lv) {
    json::object row = like;
    row["id"] = id;
    row["name"] = "room_name_" + id;
    row["type"] = "PVE";
    row["random"] = 2;
    row["lv"] = lv;
    return row;
}

// The sample game data with a few rooms of the tests' own.
class TeamMatchEntries : public ::testing::Test {
protected:
    void SetUp() override {
        data = json::parse(readSampleData()).as_object();
        // Points into the parsed data. Adding rooms through it is fine, but replacing the data or
        // adding a new top-level key could leave it dangling.
        rooms = &data["room"].as_object();
    }
    // The accessor is shared by the whole process and keeps the last data loaded, so each test
    // that reads tables loads its own version first.
    void load() { DataAccessor::instance().loadDataText(json::serialize(data)); }

    json::object data;
    json::object* rooms = nullptr;
};

// Flattens each entry to room, scene and index, such as "t1.random2#2", so one comparison checks
// content and order together.
std::vector<std::string> shown(const std::vector<SceneMapInfo>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.roomId + "." + e.sceneId + "#" + std::to_string(e.idx));
    return out;
}

TEST_F(TeamMatchEntries, AFreeTabShowsTheRandomCardThenEachRoomAndItsScenesInMapOrder) {
    // One random-scene room whose scenes are listed against their map order.
    (*rooms)["teamfight"].as_object()["scenes"] = R"(["scene_capture", "scene_desert", "scene_snow"])";
    // Map number 3 moves this scene to the end, although the room lists it first.
    data["scene"].as_object()["scene_capture"].as_object()["mapnum"] = 3;
    load();
    std::vector<SceneMapInfo> datas, pk;
    FightModEntries::RoomIdType(std::vector<std::string>{"teamfight"}, datas, pk, nullptr);
    EXPECT_EQ(shown(datas), (std::vector<std::string>{"random.bigrandom#-1", "teamfight.random#0",
                                                      "teamfight.scene_desert#1", "teamfight.scene_snow#2",
                                                      "teamfight.scene_capture#3"}));
    EXPECT_TRUE(pk.empty());

    // A room type not configured for the random card gets none; ids without a row are skipped.
    std::vector<SceneMapInfo> none;
    FightModEntries::RoomIdType(std::vector<std::string>{"nosuchroom"}, none, pk, nullptr);
    EXPECT_TRUE(none.empty());
    // Having no ids at all is accepted and gives no cards, just like an unknown id.
    FightModEntries::RoomIdType(std::nullopt, none, pk, nullptr);
    EXPECT_TRUE(none.empty());
}

TEST_F(TeamMatchEntries, FiveTimedRoomsTwoLockedShowTheThreeOpenOnesByStart) {
    const json::object like = (*rooms)["pvetimed"].as_object();
    (*rooms)["t1"] = timedRoom(like, "t1", 1);
    (*rooms)["t2"] = timedRoom(like, "t2", 40);
    (*rooms)["t3"] = timedRoom(like, "t3", 1);
    (*rooms)["t4"] = timedRoom(like, "t4", 40);
    (*rooms)["t5"] = timedRoom(like, "t5", 1);
    // Caps the timed cards at three, so with five rooms the two locked ones at the end fall away.
    data["config"].as_object()["fight.mod.pve.showcout"].as_object()["value"] = 3;
    load();
    const FightModEntries::RoomTypes server{roomType("t5", 500, 900), roomType("t2", 100, 900),
                                            roomType("t1", 300, 900), roomType("t4", 200, 900),
                                            roomType("t3", 400, 900)};
    // At level 10, t2 and t4 need level 40 and are locked. The open rooms come first by start,
    // 300, 400 and 500, giving t1, t3 and t5. The locked ones follow by their own starts, 100 and
    // 200, even though these are the earliest of all.
    const auto ordered = FightModEntries::openFirst(server, 10, "PVE", {});
    std::vector<std::string> ids;
    for (const auto& t : ordered) ids.push_back(t->id().value_or(""));
    EXPECT_EQ(ids, (std::vector<std::string>{"t1", "t3", "t5", "t2", "t4"}));

    std::vector<SceneMapInfo> datas, pk;
    // The ids decide the order of the cards, and the server records passed along supply the start
    // and end times checked below.
    FightModEntries::RoomIdType(ids, datas, pk, &ordered);
    EXPECT_EQ(shown(datas), (std::vector<std::string>{"t1.random2#2", "t3.random2#2", "t5.random2#2"}));
    EXPECT_EQ(datas.front().startTime, 300);
    EXPECT_EQ(datas.front().endTime, 900);

    // A room whose entries are used up counts as closed.
    const auto limited = FightModEntries::openFirst(server, 10, "PVE", {{"t1", 0}});
    // With no entries left for t1, the earliest open room is t3, which starts at 400.
    EXPECT_EQ(limited[0]->id().value_or(""), "t3");
}

TEST_F(TeamMatchEntries, DuelRoomsGiveOneDuelCardAndOneDuelEntryEach) {
    const json::object like = (*rooms)["pvetimed"].as_object();
    for (const char* id : {"d1", "d2"}) {
        json::object row = timedRoom(like, id, 1);
        // A random value of 0 and the arena as the only scene make the copied row a duel room
        // instead of a random-scene one.
        row["random"] = 0;
        row["scenes"] = R"(["scene_arena"])";
        (*rooms)[id] = row;
    }
    load();
    const FightModEntries::RoomTypes server{roomType("d1", 100, 900), roomType("d2", 200, 900)};
    std::vector<SceneMapInfo> datas, pk;
    FightModEntries::RoomIdType(std::vector<std::string>{"d1", "d2"}, datas, pk, &server);
    // Both rooms share one card, which carries the id of the first. The second list keeps an entry
    // for each room, so the choice between them is not lost.
    EXPECT_EQ(shown(datas), (std::vector<std::string>{"d1.pk#1"}));
    EXPECT_EQ(shown(pk), (std::vector<std::string>{"d1.scene_arena#2", "d2.scene_arena#2"}));
    // Without the server's list a duel room makes nothing.
    FightModEntries::RoomIdType(std::vector<std::string>{"d1"}, datas, pk, nullptr);
    // The list still held the duel card of the call before, so finding it empty also shows that
    // each call clears its output first.
    EXPECT_TRUE(datas.empty());
}

TEST(FightSceneCardText, CountdownsReadDaysHoursMinutesOrSeconds) {
    struct Case {
        int seconds;
        const char* original;
        const char* localised;
    };
    Localization::Set("en", {{"ui_time_mod_format_d", "{0} d"},
                             {"ui_time_mod_format_hm", "{0} h {1} min"},
                             {"ui_time_mod_format_ms", "{0}:{1}"},
                             {"ui_time_mod_format_s", "{0} s"}});
    // The largest unit decides the form. 90061 s is 1 day, 1 hour, 1 minute and 1 s, but only the
    // day shows; 3725 s is 1 hour, 2 minutes and 5 s, and the seconds are dropped. From 60 s on it
    // shows minutes and seconds, without padding, so 60 reads "1:0".
    for (const Case& c : {Case{90061, "1", "1 d"}, Case{3725, "1:2", "1 h 2 min"}, Case{59, "59", "59 s"},
                          Case{60, "1:0", "1:0"}, Case{0, "0", "0 s"}}) {
        EXPECT_EQ(FightSceneCardUI::hlpGetCountDownTimeStringDHMS(c.seconds, true), c.original) << c.seconds;
        EXPECT_EQ(FightSceneCardUI::hlpGetCountDownTimeStringDHMS(c.seconds, false), c.localised)
            << c.seconds;
    }
    // The dictionary is global, so it is emptied again to keep these formats out of later tests.
    Localization::Set("en", Localization::Dictionary{});
}

TEST(FightSceneCardText, TheCreateRequestNamesRoomAndSceneJoinedByAPoint) {
    EXPECT_EQ(FightSceneCardUI::teamRoomType("pvetimed", std::string("random")), "pvetimed.random");
    EXPECT_EQ(FightSceneCardUI::teamRoomType("random", std::string("bigrandom")), "random.bigrandom");
    // Without a scene the room id stands alone, with no trailing point.
    EXPECT_EQ(FightSceneCardUI::teamRoomType("teamfight", std::nullopt), "teamfight");
}

TEST(TeamMatchText, OtherPlayersTextsCannotCarryMarkup) {
    // Only the opening bracket is wrapped, since no tag can begin without it. The closing bracket
    // is harmless by itself and stays as typed.
    EXPECT_EQ(team_match::escapeMarkup("<color=#FF0000>Boss</color>"),
              "<noparse><</noparse>color=#FF0000>Boss<noparse><</noparse>/color>");
    EXPECT_EQ(team_match::escapeMarkup("plain"), "plain");
}

// The pack price is reckoned in 64 bits; one the purchase request cannot carry is refused, not wrapped.
TEST(PrepareItemPrice, APackCostsItsSizeTimesTheUnitPriceWithinTheRequestsRange) {
    EXPECT_EQ(PrepareItem::purchaseTotal(5, 30), std::optional<std::int64_t>(150));
    // A price of 0 is a valid total, so a refusal has to be an empty optional and not a zero.
    EXPECT_EQ(PrepareItem::purchaseTotal(1, 0), std::optional<std::int64_t>(0));
    EXPECT_EQ(PrepareItem::purchaseTotal(65536, 32768), std::nullopt);  // 2^31: wraps to a negative int
    EXPECT_EQ(PrepareItem::purchaseTotal(3, -1), std::nullopt);         // no price for this offer
    EXPECT_EQ(PrepareItem::purchaseTotal(0, 30), std::nullopt);
}

// The shelf lists what the player holds first, each group in table order; a slot counts up to 99.
TEST_F(TeamMatchEntries, TheShelfListsHeldItemsFirstAndASlotCountsToNinetyNine) {
    load();
    const auto shop = DataAccessor::instance().shopGetData();
    const auto rows = shop->datGetShopItemsByShopType("CONSUME");
    // Two rows are the least with which moving the last one to the front changes the order and
    // leaves another row to check behind it.
    ASSERT_GE(rows.size(), 2u);
    const std::string held = rows.back()->itemNo;
    const auto ordered =
        formTeamItem2::ownedFirst(rows, [&](const std::string& itemno) { return itemno == held; });
    ASSERT_EQ(ordered.size(), rows.size());
    EXPECT_EQ(ordered.front()->itemNo, held);
    // The former first row moves back by one place. The comparison is on the row pointers, so the
    // sorted list must hold the same rows and not copies.
    EXPECT_EQ(ordered[1], rows.front());

    EXPECT_EQ(formPropItem::takeCountText(0), "0");
    EXPECT_EQ(formPropItem::takeCountText(99), "99");
    EXPECT_EQ(formPropItem::takeCountText(150), "99+");
}

}  // namespace
}  // namespace game
