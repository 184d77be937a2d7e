/*
 * Checks how received changes are merged into lists the caller already holds, and how marks are
 * derived from the mails. Both merges edit the passed list directly and match records by id, so
 * the order of the list and the identity of its pointers matter to the expectations.
 */
#include <gtest/gtest.h>

#include "protocol/social_activity/SocialRecordMerge.h"
#include "protocol/social_activity/social_records.h"

using namespace game::protocol;

namespace {

std::shared_ptr<Mail> mail(const char* id, std::int32_t mtype, std::int32_t extrstate) {
    auto m = std::make_shared<Mail>();
    m->set_id(id);
    m->set_mtype(mtype);
    m->set_extrstate(extrstate);
    return m;
}

std::shared_ptr<Active> active(const char* no, std::int32_t rewardnum) {
    auto a = std::make_shared<Active>();
    a->set_activeno(no);
    a->set_rewardnum(rewardnum);
    return a;
}

// A mail without an id shows up as "?" instead of being dropped, so the length of the result still
// matches the list.
std::vector<std::string> ids(const std::vector<std::shared_ptr<Mail>>& list) {
    std::vector<std::string> out;
    for (const auto& m : list) out.push_back(m->id().value_or("?"));
    return out;
}

}  // namespace

TEST(SocialRecordMergeTest, ChangedMailsReplaceInPlaceOrLeaveOrJoinTheList) {
    std::vector<std::shared_ptr<Mail>> list{mail("a", 0, 0), mail("b", 2, 0), mail("c", 1, 0)};
    const auto changedB = mail("b", 2, 0);
    // b is open and replaces the old b at its place. The changed a has mtype 0 and extrstate 1,
    // which removes it from the list, while d has the same values but is not in the list yet and
    // is appended.
    SocialRecordMerge::mails(list, {changedB, mail("a", 0, 1), mail("d", 0, 1)});
    EXPECT_EQ(ids(list), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(list[0], changedB);  // replaced in place

    // A duplicate id is matched from the end of the list.
    list.push_back(mail("c", 2, 0));
    SocialRecordMerge::mails(list, {mail("c", 0, 1)});
    EXPECT_EQ(ids(list), (std::vector<std::string>{"b", "c", "d"}));
    // The surviving c has mtype 1, which proves that the one pushed last, with mtype 2, was
    // removed.
    EXPECT_EQ(list[1]->mtype(), 1);
}

TEST(SocialRecordMergeTest, MailMarksCountOpenMailsPerBox) {
    struct Case {
        std::vector<std::shared_ptr<Mail>> list;
        bool system, friends;
    };
    // Only mails with extrstate 0 raise a mark here: mtype 1 raises system, mtype 2 raises friends
    // and mtype 5 raises neither.
    const Case cases[] = {
        {{}, false, false},
        {{mail("a", 1, 0)}, true, false},
        {{mail("a", 2, 0)}, false, true},
        {{mail("a", 0, 1), mail("b", 2, 3)}, false, false},
        {{mail("a", 5, 0)}, false, false},
    };
    for (const auto& c : cases) {
        const auto marks = SocialRecordMerge::mailMarks(c.list);
        EXPECT_EQ(marks.system, c.system);
        EXPECT_EQ(marks.friends, c.friends);
    }
}

TEST(SocialRecordMergeTest, ActivitiesAreMergedByIdAndNewOnesNeedATableRow) {
    const auto known = [](std::string_view no) { return no == "newbag"; };
    std::vector<std::shared_ptr<Active>> list;
    SocialRecordMerge::actives(list, {active("unknown", 1)}, known);
    ASSERT_EQ(list.size(), 1u);  // an empty list takes the received list whole

    // The predicate is asked about additions only: "unknown" is already listed and gets its new
    // rewardnum of 2, "other" is dropped, and "newbag" is appended.
    SocialRecordMerge::actives(list, {active("unknown", 2), active("other", 1), active("newbag", 3)}, known);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->rewardnum(), 2);
    EXPECT_EQ(list[1]->activeno(), "newbag");
}
