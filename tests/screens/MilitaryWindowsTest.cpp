/*
 * Opens the rank view and the rating prompt of the garage and checks what they show and store for
 * a number of military points. The rank view is given the points as a window parameter, while the
 * prompt takes them from the player's own data. What the player answers to the prompt is kept in
 * PlayerPrefs, where the test reads it back.
 */
#include "GarageFixture.h"
#include "data/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/garage/AssessmentWindow.h"
#include "screens/garage/MilitaryInforWindow.h"

namespace game {
namespace {

class MilitaryTest : public GarageTest {
protected:
    MilitaryInforWindow* ranks(std::int64_t points) {
        const WindowParams params{{"militaryrank", points}};
        return open<MilitaryInforWindow>("MilitaryInforWindow", &params);
    }
};

TEST_F(MilitaryTest, TheRankViewShowsTheBandTheProgressAndTheNextRankFromOneRow) {
    struct Case {
        std::int64_t points;
        float slider;
        const char *min, *max, *cur, *next;
    };
    // 0-999, 1000-2999 and 3000-9999 in the sample; the top rank is its own next rank, and points
    // past it fill the bar.
    for (const Case& c : {Case{0, 0.0f, "0", "1000", "military_20001", "military_20002"},
                          Case{500, 0.5f, "0", "1000", "military_20001", "military_20002"},
                          Case{1000, 0.0f, "1000", "3000", "military_20002", "military_20003"},
                          Case{5000, 2000.0f / 7000.0f, "3000", "9999", "military_20003", "military_20003"},
                          Case{20000, 1.0f, "3000", "9999", "military_20003", "military_20003"}}) {
        SCOPED_TRACE(c.points);
        MilitaryInforWindow* w = ranks(c.points);
        ASSERT_NE(w, nullptr);
        // The bar's width counts both ends of the band: 5000 lies 2000 into 3000 to 9999, which is
        // 7000 points wide. Dividing by 6999 would be off by about 4e-5, more than the tolerance.
        EXPECT_NEAR(w->curmilitaryslider->value(), c.slider, 1e-5);
        EXPECT_EQ(w->minmilitary->text(), c.min);
        // Below the top rank the right label is the start of the next band, 1000 and not 999; the
        // top rank shows its own last value, 9999.
        EXPECT_EQ(w->maxmilitary->text(), c.max);
        EXPECT_EQ(w->minName->text(), Localization::Get(c.cur));
        EXPECT_EQ(w->maxName->text(), Localization::Get(c.next));
        EXPECT_EQ(w->militarycount->text(), std::to_string(c.points));
    }
}

TEST_F(MilitaryTest, DecliningTheRatingPromptRemembersTheRanksPlaceAndRatingEndsIt) {
    me().set_militaryrank(5000);  // the third entry of the sample's list
    auto* w = open<AssessmentWindow>("AssessmentWindow");
    ASSERT_NE(w, nullptr);
    w->ReturnBtn();
    // The place counts from 0, so the third entry is 2. The default of -1 is no valid place and
    // would show that nothing was stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("valuate_military_lastidx", -1), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("valuate_count", 0), 1);
    frame();
    EXPECT_FALSE(UIManager::UIMIsOpened("AssessmentWindow"));

    w = open<AssessmentWindow>("AssessmentWindow");
    ASSERT_NE(w, nullptr);
    // Rating sets the count straight to the configured limit, where declining added one.
    w->AssessmentMethod(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("valuate_count", 0),
              DataAccessor::instance().configGetData()->dtcGetvaluateLimitCount());
}

}  // namespace
}  // namespace game
