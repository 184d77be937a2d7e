/*
 * Covers notices, adverts, team sizes and the actions behind adverts. Read notices live in one
 * preference string whose parts are joined by underscores, and the tests check both that string
 * and the answers drawn from it. The other tests set the stubbed activities or load changed
 * tables, then ask the helper again.
 */
#include "HelperWorld.h"

#include "base/Errors.h"
#include "engine/PlayerPrefs.h"

namespace game {
namespace {

using H = HelperUtils;

class HelperNoticesTest : public HelperWorld {
protected:
    static std::string stored() { return engine::PlayerPrefs::GetString("ReadGMNotice"); }
};

TEST_F(HelperNoticesTest, ReadNoticesAreWholePartsInReadingOrder) {
    engine::PlayerPrefs::SetString("ReadGMNotice", "");
    H::hlpAddReadGMNotice("12");
    EXPECT_EQ(stored(), "12");
    H::hlpAddReadGMNotice("15");
    EXPECT_EQ(stored(), "12_15");
    H::hlpAddReadGMNotice("12");
    H::hlpAddReadGMNotice("");
    EXPECT_EQ(stored(), "12_15");
    // "1" occurs inside "12_15" but is no part of it, so a plain substring search would wrongly
    // call it read.
    EXPECT_FALSE(H::hlpIsGMNoticeRead("1"));
    EXPECT_TRUE(H::hlpIsGMNoticeRead("15"));
    // Trims the list to notices that still exist: 12 goes because it is not named, and 31 is not
    // added because it was never read.
    H::hlpInitReadGMNotce({"15", "31"});
    EXPECT_EQ(stored(), "15");

    // Junk is read part by part; empty parts are dropped.
    engine::PlayerPrefs::SetString("ReadGMNotice", "__7_x y__9_");
    EXPECT_EQ(H::hlpGetReadGMNotce(), (std::vector<std::string>{"7", "x y", "9"}));
    EXPECT_TRUE(H::hlpIsGMNoticeRead("x y"));
    H::hlpInitReadGMNotce({"9"});
    EXPECT_EQ(stored(), "9");

    EXPECT_TRUE(H::hlpIsAllReadGMNotice());  // no notices
    // The notice numbers are compared with the stored text parts: 9 is already there, and 10 is
    // missing until it is added below.
    social->noticeIds = {9, 10};
    EXPECT_FALSE(H::hlpIsAllReadGMNotice());
    H::hlpAddReadGMNotice("10");
    EXPECT_TRUE(H::hlpIsAllReadGMNotice());
}

TEST_F(HelperNoticesTest, AnAdvertIsOverOnceItsEndTimeHasPassed) {
    // An unknown activity counts as over, whereas a known one without an end time does not.
    EXPECT_TRUE(H::hlpGetIsADActiveOver("no-such-activity"));
    EXPECT_FALSE(H::hlpGetIsADActiveOver("newbag"));  // no end time known
    const std::int64_t now = Player::current()->plyGetCurSeverTime();
    activities->adEnds = {{"newbag", now - 1000}};
    EXPECT_TRUE(H::hlpGetIsADActiveOver("newbag"));
    activities->adEnds = {{"newbag", now + 60000}};
    EXPECT_FALSE(H::hlpGetIsADActiveOver("newbag"));
    // An end of 0 means that no end is set, although 0 lies before now.
    activities->adEnds = {{"newbag", 0}};
    EXPECT_FALSE(H::hlpGetIsADActiveOver("newbag"));

    EXPECT_EQ(H::GetAdClickInfo("ad1").clicktype, "recharge");
    EXPECT_EQ(H::GetAdClickInfo("ad1").clickextr, "");
    EXPECT_EQ(H::GetAdClickInfo("no-such-ad").clicktype, std::nullopt);
    EXPECT_FALSE(H::hlpIsMatchActiveOverTime("no-such-room"));
}

TEST_F(HelperNoticesTest, TheLargestTeamOfARoomOrOfEveryRoomOfItsKind) {
    // "random" looks at the rooms of the given kind, and a named room at its own scenes; an
    // unknown kind gives 0.
    EXPECT_EQ(H::GetMaxTeamPeople("random", "TEAM"), 10);
    EXPECT_EQ(H::GetMaxTeamPeople("bossroom", ""), 4);
    EXPECT_EQ(H::GetMaxTeamPeople("random", "NO-SUCH-KIND"), 0);
    loadWithConfig({}, [](boost::json::object& data) {
        // The scene list is JSON text inside a string. A scene missing from the tables is an error
        // and is not skipped.
        data["room"].as_object()["bossroom"].as_object()["scenes"] = R"(["scene_boss", "scene_gone"])";
    });
    EXPECT_THROW(H::GetMaxTeamPeople("bossroom", ""), KeyNotFoundError);
}

TEST_F(HelperNoticesTest, OnlyAnAdvertThatOpensAKnownWindowHasAnAction) {
    EXPECT_EQ(H::hlpGetActiveGoToMethod("newbag", 1), nullptr);  // a recharge advert
    EXPECT_EQ(H::hlpGetActiveGoToMethod("no-such-activity", 1), nullptr);
    loadWithConfig({}, [](boost::json::object& data) {
        auto& ad = data["ad"].as_object()["ad1"].as_object();
        ad["clicktype"] = "openwindow";
        // The first entry names the window and an object with arguments may follow. A window that
        // is not known gives no action, so callers have to expect null.
        ad["extr"] = R"(["w_missing"])";
    });
    EXPECT_EQ(H::hlpGetActiveGoToMethod("newbag", 1), nullptr);
    loadWithConfig({}, [](boost::json::object& data) {
        auto& ad = data["ad"].as_object()["ad1"].as_object();
        ad["clicktype"] = "openwindow";
        ad["extr"] = R"(["w_shop", {"tab": "ITEM"}])";
    });
    EXPECT_NE(H::hlpGetActiveGoToMethod("newbag", 1), nullptr);
}

}  // namespace
}  // namespace game
