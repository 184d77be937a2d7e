/*
 * Checks the labels and reminders that NotifyManager leaves with the phone's push service when the
 * game is entered, paused, resumed or quit. Tests choose the time with at(), pause through the
 * engine or by a direct call, and read the result from the phone. Reminder delays depend on local
 * time, so SetUp fixes the zone to UTC before the component exists. The zone and the localization
 * are process-wide, so TearDown undoes both.
 */
#include "PlatformFixture.h"

#include "data/Localization.h"
#include "platform/NotifyManager.h"

#include <cstdlib>
#include <ctime>
#include <limits>

using game::Localization;
using game::NotifyManager;

namespace {

class NotifyManagerTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        const char* tz = std::getenv("TZ");
        // Copied into a string because setenv may invalidate the pointer. An empty optional
        // records that TZ was not set at all, which TearDown restores by unsetting it.
        savedTz = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "UTC", 1);
        // The C library takes up the changed TZ for certain only after this call.
        tzset();
        engine::Device::main().setProductName("Tanks");
        // The object's name matters: the push service addresses its events to "NotifyManager". The
        // frame after it lets the component start up before a test uses it.
        notify = engine::GameObject::Create("NotifyManager")->AddComponent<NotifyManager>();
        frame();
    }
    void TearDown() override {
        if (savedTz)
            setenv("TZ", savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        Localization::Set("", Localization::Dictionary{});
        PlatformTest::TearDown();
    }
    // Sets the manual clock to 2026-01-01 at the given UTC hour and minute.
    void at(int hour, int minute) {
        // The base is midnight in milliseconds; at(13, 0) adds 46,800 seconds, that is 46,800,000
        // ms.
        engine::Clock::main().useManualTime(1767225600000 + (hour * 3600 + minute * 60) * 1000LL);
    }
    const std::vector<engine::LocalNotification>& scheduled() { return phone().push().scheduled(); }

    NotifyManager* notify = nullptr;
    std::optional<std::string> savedTz;
};

TEST_F(NotifyManagerTest, EnteringTheGameLabelsTheDevice) {
    auto& channel = game::ChannelHelper::instance();
    channel.CurRuntimePlatform = game::ChannelHelper::CRuntimePlatform::Android;
    channel.androidInfo.ptName = "gp";
    channel.androidInfo.chKey = "01";
    channel.androidInfo.publicType = "production";
    engine::Application::setVersion("1.2.3");
    fake<game::HelperService, fakes::Helpers>().language = "zh-Hans";
    notify->resetTag(1001, false);
    // Dots in the version and the hyphen in the language become underscores: 1.2.3 gives 1_2_3 and
    // zh-Hans gives zh_Hans.
    EXPECT_EQ(phone().push().tags(), "gp_01_Android_1_2_3_zh_Hans");
    EXPECT_EQ(phone().push().alias(), "user_production_1001");
    NotifyManager::beforeQuit();
    EXPECT_EQ(phone().push().tags(), "");
    EXPECT_EQ(phone().push().alias(), "");
    EXPECT_EQ(phone().push().quits(), 1);
}

TEST_F(NotifyManagerTest, PausingSchedulesTheComingFightRemindersOnly) {
    at(13, 0);
    world->setPaused(true);
    // Two reminders a day, at 12:00 and 18:00, over seven days make 14; at 13:00 one of them is
    // already behind.
    ASSERT_EQ(scheduled().size(), 13u);  // today's 12:00 has passed
    EXPECT_EQ(scheduled()[0].delayMilliseconds, 5 * 3600 * 1000);
    EXPECT_EQ(scheduled()[0].content, Localization::Get("ui_notification_fight_tip_18", true));
    EXPECT_EQ(scheduled()[0].title, "Tanks");
    EXPECT_EQ(scheduled()[1].delayMilliseconds, 23 * 3600 * 1000);
    EXPECT_EQ(scheduled()[1].content, Localization::Get("ui_notification_fight_tip_12", true));
    // The last one is 18:00 six days on: 149 hours, or 536,400,000 ms, which still fits a 32-bit
    // int.
    EXPECT_EQ(scheduled().back().delayMilliseconds, (6 * 24 + 5) * 3600 * 1000);
    for (std::size_t i = 0; i < scheduled().size(); ++i) {
        EXPECT_EQ(scheduled()[i].notificationId, static_cast<int>(i) + 1);
        EXPECT_EQ(scheduled()[i].builderId, 0);
    }

    // Each pause replaces the reminders, with ids that go on counting; a resume removes them.
    world->setPaused(false);
    EXPECT_TRUE(scheduled().empty());
    at(9, 30);
    world->setPaused(true);
    ASSERT_EQ(scheduled().size(), 14u);
    // The first pause used ids 1 to 13. At 9:30 neither of today's times has passed, so all 14 are
    // set, the first 9,000,000 ms ahead.
    EXPECT_EQ(scheduled()[0].notificationId, 14);
    EXPECT_EQ(scheduled()[0].delayMilliseconds, (2 * 3600 + 30 * 60) * 1000);
}

TEST_F(NotifyManagerTest, ALoggedInPlayerAlsoGetsActivityReminders) {
    at(13, 0);
    auto& activities = fake<game::ActivityService, fakes::Activities>();
    // Times are seconds from now, while delays are milliseconds. Thirty days are 2,592,000,000 ms,
    // more than a 32-bit int holds (2,147,483,647), so that start is left out.
    activities.starts = {{"act_race", 60}, {"act_far", 30 * 86400}};
    // The smallest 64-bit value would overflow if it were multiplied by 1000 before being
    // recognised as past.
    activities.finishes = {
        {"act_race", 0}, {"act_cup", 7200}, {"act_long_gone", std::numeric_limits<std::int64_t>::min()}};
    // The brackets show that {0} is filled with the translated name and not with the raw activity
    // id.
    Localization::Set("en", Localization::Dictionary{{"ui_notification_active_start", "{0} starts"},
                                                     {"ui_notification_active_over", "{0} ends"},
                                                     {"act_race", "[act_race]"},
                                                     {"act_cup", "[act_cup]"}});
    notify->OnApplicationPause(true);
    EXPECT_EQ(scheduled().size(), 13u);  // nobody logged in
    fake<game::SessionService, fakes::Session>().user = game::SessionService::LoggedInUser{1001, 5};
    // No resume comes between the two pauses, so the earlier 13 must be replaced, not added to: 13
    // fight reminders and 2 for activities make 15, with the activities first.
    notify->OnApplicationPause(true);
    ASSERT_EQ(scheduled().size(),
              15u);  // a start 30 days away does not fit; a finish now or long past is skipped
    EXPECT_EQ(scheduled()[0].content, "[act_race] starts");
    EXPECT_EQ(scheduled()[0].delayMilliseconds, 60000);
    EXPECT_EQ(scheduled()[1].content, "[act_cup] ends");
    EXPECT_EQ(scheduled()[1].delayMilliseconds, 7200000);
}

TEST_F(NotifyManagerTest, PluginEventsReachTheirHandlers) {
    auto& push = phone().push();
    EXPECT_EQ(push.receiverObject(), "NotifyManager");
    EXPECT_TRUE(push.raise("setTags", {{"tags", "t1"}}));
    EXPECT_TRUE(push.raise("setAlias", {{"alias", "a1"}}));
    EXPECT_TRUE(push.raise("stop"));
    EXPECT_EQ(push.tags(), "t1");
    EXPECT_EQ(push.alias(), "a1");
    EXPECT_TRUE(push.stopped());
    push.raise("addLocalNotification", {{"builderId", "1"},
                                        {"content", "c"},
                                        {"title", "t"},
                                        {"notificationId", "9"},
                                        {"broadcastTime", "500"},
                                        {"extras", "x"}});
    // Numbers arrive as text. "ten" cannot be read as an id, so the whole request is dropped and
    // the list stays at one.
    push.raise("addLocalNotification",
               {{"builderId", "1"}, {"notificationId", "ten"}, {"broadcastTime", "5"}});
    ASSERT_EQ(push.scheduled().size(), 1u);
    EXPECT_EQ(push.scheduled()[0].notificationId, 9);
    EXPECT_EQ(push.scheduled()[0].extras, "x");
    // raise tells whether the event has a handler, and this one has none.
    EXPECT_FALSE(push.raise("setPushTime"));
    // Destroying the object must take its handlers away, or a later event would reach a dead
    // component. The notify pointer dangles from here on.
    engine::Object::DestroyImmediate(notify->gameObject());
    EXPECT_FALSE(push.has("setTags"));
}

}  // namespace
