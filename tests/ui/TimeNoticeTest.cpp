/*
 * Checks that points in time are announced through the messenger once they have passed, with the
 * event key and the item's name. The fixture levels the player's server time with the clock,
 * creates the notice component and collects the announcements of two keys. Follow-up requests go
 * to a fake source that records them as text. Tests record points relative to the current server
 * time, let frames pass, and compare both records; a stored 0 marks an item already announced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UiWorld.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "net/Player.h"
#include "support/FakeServices.h"
#include "ui/TimeNotice.h"
#include "ui/TimeNoticeSource.h"

namespace game {
namespace {

const std::string kSkin(gameEventName(GameEvents::EVT_TIME_NOTICE_SKIN_OVER));
const std::string kStart(gameEventName(GameEvents::EVT_TIME_NOTICE_ACTIVE_START));

class TimeNoticeTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        source = &fakes::standIn<TimeNoticeSource, fakes::TimeNotices>(world->facility<Services>());
        Player& p = Player::instance();
        p.severTime = p.severTimeUpdateTime = HelperConversions::hlpGetMilliseconds();
        notice = world->createObject("TimeNotice")->AddComponent<TimeNotice>();
        // The key is copied into the handler, because the loop variable refers to an element of a
        // temporary list that is gone after the loop.
        for (const std::string& key : {kSkin, kStart})
            Messenger::AddListener(key, Callback<std::string>([this, key](std::string item) {
                                       heard.push_back(key + " " + item);
                                   }));
    }
    // The player and the messenger are shared by all tests. The handlers also hold this fixture's
    // pointer, so they must be removed before it is destroyed.
    void TearDown() override {
        Player::instance().plyLogout();
        UiWorld::TearDown();
        Messenger::Cleanup();
    }
    // Game time follows in frames of at most a third of a second.
    void seconds(double n) {
        // Adding 0.5 rounds to the nearest whole frame: 2 seconds give 8 frames of 0.25 s.
        for (int i = 0; i < static_cast<int>(n * 4 + 0.5); ++i) frame(0.25);
    }
    std::int64_t now() const { return Player::instance().plyGetCurSeverTime(); }

    fakes::TimeNotices* source = nullptr;
    TimeNotice* notice = nullptr;
    std::vector<std::string> heard;
};

TEST_F(TimeNoticeTest, TwoItemsDueTogetherShareOnePointAndOnePass) {
    const std::int64_t due = now() + 3000;
    notice->SetTimeNotice(kSkin, "a", due);
    notice->SetTimeNotice(kSkin, "b", due);
    // A time shared by several items is listed once.
    EXPECT_EQ(notice->TimenoticeMap, std::vector<std::int64_t>{due});
    seconds(2);
    EXPECT_TRUE(heard.empty());
    seconds(1);
    EXPECT_EQ(heard, (std::vector<std::string>{kSkin + " a", kSkin + " b"}));
    EXPECT_EQ(notice->DataMaps[kSkin]["a"], 0);
    EXPECT_EQ(notice->DataMaps[kSkin]["b"], 0);
    // Items set to 0 are not announced again, so three more seconds add nothing.
    seconds(3);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(TimeNoticeTest, NonPositivePointsChangeNothingAndPassedOnesAnnounceAtOnce) {
    notice->SetTimeNotice(kSkin, "a", 0);
    EXPECT_TRUE(notice->DataMaps.empty());
    // A point already passed is announced within the call, without a frame.
    notice->SetTimeNotice(kSkin, "a", now() - 1);
    EXPECT_EQ(heard, std::vector<std::string>{kSkin + " a"});
    // The negative point is ignored, so the 0 left by the announcement stays.
    notice->SetTimeNotice(kSkin, "a", -5);
    EXPECT_EQ(notice->DataMaps[kSkin]["a"], 0);
    // Armed again by a new point; the follow-up of an activity start reaches its service.
    notice->SetTimeNotice(kStart, "act1", now() - 1);
    EXPECT_EQ(source->calls, std::vector<std::string>{"start act1"});
}

TEST_F(TimeNoticeTest, AnInactiveServiceStartsNoCheckUntilAPointIsRecordedWhileActive) {
    notice->gameObject()->SetActive(false);
    // The point is kept although no check runs while the object is inactive.
    notice->SetTimeNotice(kSkin, "a", now() - 1);
    seconds(2);
    EXPECT_TRUE(heard.empty());
    notice->gameObject()->SetActive(true);
    // Recording b starts the check, which also finds the older a and announces it first.
    notice->SetTimeNotice(kSkin, "b", now() + 500);
    seconds(1);
    EXPECT_EQ(heard, (std::vector<std::string>{kSkin + " a", kSkin + " b"}));
}

TEST_F(TimeNoticeTest, ReAnnouncementRepeatsEveryPassedNoticeOfTheKey) {
    notice->SetTimeNotice(kSkin, "a", now() - 1);
    // This point is 100 seconds ahead, so it must stay out of the repeats.
    notice->SetTimeNotice(kStart, "x", now() + 100000);
    heard.clear();
    notice->IsHasOverTimeObj(kSkin);
    // Without a key all keys are gone through. Only a has passed, so each of the two calls adds
    // one repeat.
    notice->IsHasOverTimeObj(std::nullopt);
    EXPECT_EQ(heard, (std::vector<std::string>{kSkin + " a", kSkin + " a"}));
}

TEST_F(TimeNoticeTest, TheDayRollsOverAtUtcMidnightOncePerDay) {
    // Integer division drops the part of the day that has passed, and the result is in seconds.
    // For example, 90000000 ms is day 1, giving 86400. Recorded points are in milliseconds, hence
    // the factor of 1000 below.
    const std::int64_t today = HelperConversions::hlpGetMilliseconds() / 86400000 * 86400;
    const std::string key(gameEventName(GameEvents::EVT_TIME_NOTICE_SYSTEM_TIME_OVER));
    notice->updateSystemTime();
    EXPECT_EQ(notice->DataMaps[key]["system_time"], (today + 86400) * 1000);
    // Announced while the login day is still today: nothing to refresh.
    Player::instance().loginday = today;
    notice->SetTimeNotice(key, "system_time", now() - 1);
    EXPECT_TRUE(source->calls.empty());
    // A new day: the activity configuration is asked for once and the next midnight is armed.
    Player::instance().loginday = today - 86400;
    notice->SetTimeNotice(key, "system_time", now() - 1);
    EXPECT_EQ(source->calls, std::vector<std::string>{"config"});
    // The login day moves up to today, which puts any further roll on the same day on the path
    // that refreshes nothing.
    EXPECT_EQ(Player::instance().loginday, today);
    EXPECT_EQ(notice->DataMaps[key]["system_time"], (today + 86400) * 1000);
}

TEST_F(TimeNoticeTest, ThePowerRequestRepeatsAFewTimesUntilAnUpdateArrives) {
    notice->SetTimeNotice(TimeNotice::PowerTime, "powertime", now() - 1);
    // Thirty seconds leave room for more requests than allowed, so an equal count shows that the
    // repeats end by themselves.
    seconds(30);
    EXPECT_EQ(source->calls.size(), static_cast<std::size_t>(TimeNotice::kPowerRequestTries));
    source->calls.clear();
    notice->SetTimeNotice(TimeNotice::PowerTime, "powertime", now() - 1);
    seconds(1);
    // The update arrives after the first request and before the second, so just one is recorded.
    Messenger::Broadcast(gameEventName(GameEvents::EVT_PLY_POWER_UPDATE), false);
    seconds(10);
    EXPECT_EQ(source->calls, std::vector<std::string>{"power"});
}

}  // namespace
}  // namespace game
