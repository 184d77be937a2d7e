/*
 * Checks how LegionMerge applies pushes to a Legion held in memory. The tests start from the small
 * legion that current() builds, pass it a partial or new record, and then read the legion's fields
 * and lists as well as the return value. Presence decides what changes: fields that a push leaves
 * unset keep their held value.
 */
#include <gtest/gtest.h>

#include "protocol/legion/LegionMerge.h"
#include "protocol/legion/legion_records.h"

using namespace game::protocol;

namespace {

// The nickname is derived from the id, so member 7 is "m7" and a test can tell whether a merge
// kept or replaced it.
std::shared_ptr<LegionMember> member(std::int64_t id, std::int32_t job) {
    auto m = std::make_shared<LegionMember>();
    m->set_id(id);
    m->set_job(job);
    m->set_nickname("m" + std::to_string(id));
    return m;
}

std::shared_ptr<LegionEvent> event(const char* id) {
    auto e = std::make_shared<LegionEvent>();
    e->set_id(id);
    return e;
}

Legion current() {
    Legion legion;
    legion.set_id(1);
    legion.set_name("old");
    legion.set_score(100);
    legion.set_money(5);
    legion.member().push_back(member(7, 0));
    return legion;
}

}  // namespace

// A photo of "0" is stored as "1", and a score of 50 leaves the held 100 alone. The result is true
// only for the pushes in the loop below, which carry one of the four activity fields.
TEST(LegionMergeTest, DataPushTakesItsPresentFieldsAndNeverLowersTheScore) {
    Legion legion = current();
    Legion push;
    push.set_id(99);  // ignored
    push.set_photo("0");
    push.set_score(50);
    push.set_lv(3);
    EXPECT_FALSE(LegionMerge::data(legion, push));
    EXPECT_EQ(legion.id(), 1);
    EXPECT_EQ(legion.name(), "old");
    EXPECT_EQ(legion.photo(), "1");
    EXPECT_EQ(legion.score(), 100);
    EXPECT_EQ(legion.lv(), 3);
    EXPECT_EQ(legion.money(), 5);

    Legion equal;
    equal.set_score(100);
    equal.set_weekscore(8);  // not a field the push applies
    EXPECT_FALSE(LegionMerge::data(legion, equal));
    EXPECT_FALSE(legion.weekscoreSpecified());

    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // four lambdas would have four different types and could not share one list.
    for (auto set : {+[](Legion& l) { l.set_active(1); }, +[](Legion& l) { l.set_dactive(1); },
                     +[](Legion& l) { l.set_weekactive(1); }, +[](Legion& l) { l.set_weeklegionscore(1); }}) {
        Legion activity;
        set(activity);
        EXPECT_TRUE(LegionMerge::data(legion, activity));  // the activity rankings go stale
    }
}

// The result tells an update (false) from an addition (true). An update changes the held record in
// place, while an addition stores the pushed pointer itself and leaves membernum as it was.
TEST(LegionMergeTest, MemberPushUpdatesHeldMembersOrAddsANewOne) {
    Legion legion = current();
    legion.set_membernum(1);
    auto jobOnly = std::make_shared<LegionMember>();
    jobOnly->set_id(7);
    jobOnly->set_job(8);
    jobOnly->set_vip(3);  // not taken from pushes
    EXPECT_FALSE(LegionMerge::member(legion, jobOnly));
    ASSERT_EQ(legion.member().size(), 1u);
    EXPECT_EQ(legion.member()[0]->job(), 8);
    EXPECT_EQ(legion.member()[0]->nickname(), "m7");
    EXPECT_FALSE(legion.member()[0]->vipSpecified());

    const auto fresh = member(8, 0);
    EXPECT_TRUE(LegionMerge::member(legion, fresh));
    EXPECT_EQ(legion.member().back(), fresh);
    EXPECT_EQ(legion.membernum(), 1);

    // A second member 7 is put in directly, so removal has to drop both and report 2, which leaves
    // only member 8.
    legion.member().push_back(member(7, 0));
    EXPECT_EQ(LegionMerge::removeMember(legion, 7), 2u);
    EXPECT_EQ(LegionMerge::removeMember(legion, 42), 0u);
    EXPECT_EQ(legion.member().size(), 1u);
}

// The last argument is the limit, and the oldest entries go first: a, b, b with limit 2 leaves b,
// b.
TEST(LegionMergeTest, EventAndBattleListsKeepTheirLastEntries) {
    Legion legion = current();
    LegionMerge::addEvent(legion, event("a"), 2);
    LegionMerge::addEvent(legion, event("b"), 2);
    LegionMerge::addEvent(legion, event("b"), 2);  // same id: a second event
    ASSERT_EQ(legion.event().size(), 2u);
    EXPECT_EQ(legion.event()[0]->id(), "b");
    EXPECT_EQ(LegionMerge::removeEvents(legion, "b"), 2u);
    EXPECT_TRUE(legion.event().empty());

    for (int i = 0; i < 3; ++i) {
        auto battle = std::make_shared<LegionBattle>();
        battle->set_time(i);
        LegionMerge::addBattle(legion, battle, 2);
    }
    ASSERT_EQ(legion.battle().size(), 2u);
    EXPECT_EQ(legion.battle()[0]->time(), 1);

    Legion whole = current();
    whole.set_photo("0");
    for (const char* id : {"1", "2", "3"}) whole.event().push_back(event(id));
    // The first number limits the events: of 1, 2, 3 the last two stay, where a limit of 5 would
    // have kept all three.
    LegionMerge::whole(whole, 2, 5);
    EXPECT_EQ(whole.photo(), "1");
    ASSERT_EQ(whole.event().size(), 2u);
    EXPECT_EQ(whole.event()[0]->id(), "2");
}
