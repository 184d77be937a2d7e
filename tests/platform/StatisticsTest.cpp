/*
 * Covers two ways of recording what happens in the client. StatisticsManager sends named events
 * with a map of texts to the phone's analytics, and OnEvent adds common members to the caller's
 * map. EventRecord numbers its events, holds them in memory and writes the whole list as JSON into
 * the QEventLog folder, with a dirty flag that decides whether a save writes. File names come from
 * the user id and the engine clock.
 */
#include "PlatformFixture.h"

#include "base/Errors.h"
#include "core/FPS.h"
#include "platform/EventRecord.h"
#include "platform/StatisticsManager.h"

#include <boost/json.hpp>

#include <fstream>
#include <sstream>

using game::StatisticsManager;
using game::QEventRecord::EventRecord;
using Events = StatisticsManager::StatisticsEvents;

namespace {

class StatisticsTest : public PlatformTest {
protected:
    // Valid only after an event has been sent, since back() on an empty list is undefined.
    const engine::PhoneAnalytics::Event& last() { return phone().analytics().events().back(); }
};

TEST_F(StatisticsTest, EventsCarryTheCommonMembersOfALoggedInPlayer) {
    // Nobody is logged in yet, so userId, lv and fps_range are left out, while ping_range is still
    // sent as "-1".
    StatisticsManager::OnEvent(Events::EVENT_CONNECT_TO_SERVER, {{"result", "success"}});
    EXPECT_EQ(last().name, "EVENT_CONNECT_TO_SERVER");
    EXPECT_EQ(last().data, (StatisticsManager::EventData{{"result", "success"}, {"ping_range", "-1"}}));

    fake<game::SessionService, fakes::Session>().user = game::SessionService::LoggedInUser{1001, 12};
    fake<game::NetworkService, fakes::Network>().ping = "51~100";
    // An average of 45 falls into the range ">=40"; the event carries the range, not the number.
    engine::GameObject::Create("FPS")->AddComponent<game::FPS>()->averagefps = 45;
    StatisticsManager::OnEvent("EVENT_BATTLE_OUT", {{"roomno", "7"}});
    EXPECT_EQ(last().data, (StatisticsManager::EventData{{"roomno", "7"},
                                                         {"userId", "1001"},
                                                         {"lv", "12"},
                                                         {"fps_range", ">=40"},
                                                         {"ping_range", "51~100"}}));
    // A member that the caller sets wins over the common one: userId stays "77" although 1001 is
    // logged in, and lv is still filled in.
    StatisticsManager::OnEvent(Events::EVENT_BATTLE_RESULT, {{"userId", "77"}});
    EXPECT_EQ(last().data.at("userId"), "77");
    EXPECT_EQ(last().data.at("lv"), "12");

    // The direct senders keep their maps as they are.
    StatisticsManager::OnPurchase("s1", 2, "300", true);
    EXPECT_EQ(last().name, "EVENT_BUY_ITEM");
    EXPECT_EQ(last().data, (StatisticsManager::EventData{
                               {"shopno", "s1"}, {"count", "2"}, {"coin", "300"}, {"isGold", "true"}}));
    StatisticsManager::VisitScreen("GaragePanel");
    EXPECT_EQ(last().data, (StatisticsManager::EventData{{"visit", "GaragePanel"}}));
    // An event sent without a map stays empty, even though a player is logged in.
    StatisticsManager::OnEvent(Events::EVENT_FB_SHARE);
    EXPECT_TRUE(last().data.empty());
    StatisticsManager::setAccount("1001");
    EXPECT_EQ(phone().analytics().userId(), "1001");
}

TEST_F(StatisticsTest, EventNamesFollowTheirValues) {
    EXPECT_EQ(StatisticsManager::eventName(Events::EVENT_STARTUP), "EVENT_STARTUP");
    EXPECT_EQ(StatisticsManager::eventName(Events::EVENT_PLAYER_KILLED), "EVENT_PLAYER_KILLED");
    // 45 is a value without a name; it gives an empty text and does not fail.
    EXPECT_EQ(StatisticsManager::eventName(static_cast<Events>(45)), "");
    EXPECT_EQ(StatisticsManager::eventName(Events::LEGION_FAILED_ADD), "LEGION_FAILED_ADD");
    EXPECT_EQ(StatisticsManager::eventName(Events::VISIT_SCREEN), "VISIT_SCREEN");
}

class EventRecordTest : public PlatformTest {
protected:
    // A file that cannot be opened gives an empty text, which the JSON parser then refuses with an
    // exception.
    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::filesystem::path> logs() const {
        std::vector<std::filesystem::path> out;
        // The iterator throws when the folder does not exist, so this also relies on EventRecord
        // having made the folder before anything is saved.
        for (const auto& e : std::filesystem::directory_iterator(folder / "QEventLog"))
            out.push_back(e.path());
        return out;
    }
};

TEST_F(EventRecordTest, RecordsOnlyOnceStarted) {
    EventRecord log(folder, "", "gp");
    log.record("ShowWindow", "GaragePanel");
    // The event before start is dropped and uses up no number, so the ids in a file begin at 1.
    EXPECT_EQ(log.curId(), 1);
    log.save();
    EXPECT_TRUE(logs().empty());
    EXPECT_EQ(log.logPath().filename(), "2026_01_01_00_00_00.log");
}

TEST_F(EventRecordTest, SaveWritesEveryEventInOrderAndOnlyWhenSomethingChanged) {
    EventRecord log(folder, "1001", "gp");
    log.start();
    log.record("Login", "userid:1001");
    log.record("ShowWindow", "GaragePanel");
    log.record("Quit", "Destroy");
    log.save();
    const auto json = boost::json::parse(read(log.logPath())).as_object();
    const auto& infos = json.at("eventInfos").as_array();
    ASSERT_EQ(infos.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& e = infos[i].as_object();
        EXPECT_EQ(e.at("id").as_string(), std::to_string(i + 1));
        std::vector<std::string> keys;
        // Boost.JSON objects keep the order of insertion, so this checks the order in which the
        // members were written.
        for (const auto& member : e) keys.emplace_back(member.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"id", "uid", "time", "platform", "key", "ext"}));
    }
    EXPECT_EQ(infos[0].at("uid"), "1001");
    EXPECT_EQ(infos[1].at("key"), "ShowWindow");
    EXPECT_EQ(infos[2].at("ext"), "Destroy");
    EXPECT_FALSE(log.dirty());

    // With the file gone, a needless write would show: a clean record must not bring it back.
    std::filesystem::remove(log.logPath());
    log.save();
    EXPECT_FALSE(std::filesystem::exists(log.logPath()));
}

TEST_F(EventRecordTest, ANewUserStartsANewFileWithTheWholeRun) {
    EventRecord log(folder, "", "gp");
    log.start();
    // No save follows, yet the file is read below: passing true writes the event at once.
    log.record("ShowWindow", "LoginPanel", true);
    const auto first = log.logPath();
    // 61 seconds past midnight gives 00_01_01 in the new name, so the name takes the time of the
    // user change and not of the start.
    engine::Clock::main().advance(61);
    log.setUserId("1001");
    EXPECT_EQ(log.logPath().filename(), "1001_2026_01_01_00_01_01.log");
    log.record("Login", "userid:1001", true);
    // The array is copied, because the parsed document is a temporary that ends with this
    // statement.
    const auto infos = boost::json::parse(read(log.logPath())).at("eventInfos").as_array();
    ASSERT_EQ(infos.size(), 2u);
    // The earlier event moves into the new file with the uid it was recorded under, and the first
    // file stays where it is.
    EXPECT_EQ(infos[0].at("uid"), "");
    EXPECT_EQ(infos[1].at("uid"), "1001");
    EXPECT_TRUE(std::filesystem::exists(first));

    // A user id only names a file inside the log folder.
    log.setUserId("../../escape");
    EXPECT_EQ(log.logPath().parent_path(), folder / "QEventLog");
}

TEST_F(EventRecordTest, AFailedWriteKeepsTheEventsForTheNextOne) {
    auto log = std::make_unique<EventRecord>(folder, "1", "gp");
    log->start();
    log->record("A", "");
    // save does not make the folder again, so the write fails. The events must stay dirty, or the
    // later write would lose "A".
    std::filesystem::remove_all(folder / "QEventLog");
    EXPECT_THROW(log->save(), game::GameError);
    EXPECT_TRUE(log->dirty());
    std::filesystem::create_directories(folder / "QEventLog");
    log->record("B", "");
    // Taken now, because the record is gone when the file is read.
    const auto path = log->logPath();
    log.reset();  // the last write happens on destruction
    const auto infos = boost::json::parse(read(path)).at("eventInfos").as_array();
    EXPECT_EQ(infos.size(), 2u);
}

}  // namespace
