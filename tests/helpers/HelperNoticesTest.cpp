#include "HelperWorld.h"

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
    EXPECT_FALSE(H::hlpIsGMNoticeRead("1"));
    EXPECT_TRUE(H::hlpIsGMNoticeRead("15"));
    H::hlpInitReadGMNotce({"15", "31"});
    EXPECT_EQ(stored(), "15");

    // Junk is read part by part; empty parts are dropped.
    engine::PlayerPrefs::SetString("ReadGMNotice", "__7_x y__9_");
    EXPECT_EQ(H::hlpGetReadGMNotce(), (std::vector<std::string>{"7", "x y", "9"}));
    EXPECT_TRUE(H::hlpIsGMNoticeRead("x y"));
    H::hlpInitReadGMNotce({"9"});
    EXPECT_EQ(stored(), "9");

    EXPECT_TRUE(H::hlpIsAllReadGMNotice());  // no notices
    social->noticeIds = {9, 10};
    EXPECT_FALSE(H::hlpIsAllReadGMNotice());
    H::hlpAddReadGMNotice("10");
    EXPECT_TRUE(H::hlpIsAllReadGMNotice());
}

TEST_F(HelperNoticesTest, AnAdvertIsOverOnceItsEndTimeHasPassed) {
    EXPECT_TRUE(H::hlpGetIsADActiveOver("no-such-activity"));
    EXPECT_FALSE(H::hlpGetIsADActiveOver("newbag"));  // no end time known
    const std::int64_t now = Player::current()->plyGetCurSeverTime();
    activities->adEnds = {{"newbag", now - 1000}};
    EXPECT_TRUE(H::hlpGetIsADActiveOver("newbag"));
    activities->adEnds = {{"newbag", now + 60000}};
    EXPECT_FALSE(H::hlpGetIsADActiveOver("newbag"));
    activities->adEnds = {{"newbag", 0}};
    EXPECT_FALSE(H::hlpGetIsADActiveOver("newbag"));

    EXPECT_EQ(H::GetAdClickInfo("ad1").clicktype, "recharge");
    EXPECT_EQ(H::GetAdClickInfo("ad1").clickextr, "");
    EXPECT_EQ(H::GetAdClickInfo("no-such-ad").clicktype, std::nullopt);
    EXPECT_FALSE(H::hlpIsMatchActiveOverTime("no-such-room"));
}

}  // namespace
}  // namespace game
