/*
 * Pins down the prices for skipping waiting time and for upgrades. The tests load a configuration
 * or set discounts on the stubbed activities, then compare the helper's prices, so a load has to
 * come before the calls that rely on it. Malformed settings must raise the error named in the
 * test.
 */
#include "HelperWorld.h"

#include "base/Errors.h"

namespace game {
namespace {

using H = HelperUtils;

class HelperCostsTest : public HelperWorld {};

TEST_F(HelperCostsTest, SpeedUpCostsByTheFirstMatchingIntervalCappedByTheUpperLimit) {
    // The raw string needs the j delimiter because the key "[0,60)" contains the two characters
    // that would end a plain one.
    loadWithConfig({{"time.acceler.formula", R"j({"[0,60)": "1", "[60,3600)": "TIME/60"})j"},
                    {"time.acceler.upside", "100"}});
    // 60 falls in the second interval and costs 60/60 = 1. 7200 is in neither, so the last formula
    // gives 120, which the upper limit cuts to 100.
    const std::pair<std::int32_t, double> cases[] = {
        {0, 1.0}, {59, 1.0}, {60, 1.0}, {3599, 3599.0 / 60}, {7200, 100.0}};
    for (const auto& [seconds, cost] : cases) EXPECT_DOUBLE_EQ(H::hlpGetCostByTime(seconds), cost) << seconds;

    loadWithConfig(
        {{"time.acceler.formula", R"({"(0,60]": "5", "[61,100]": "7"})"}, {"time.acceler.upside", "100"}});
    EXPECT_DOUBLE_EQ(H::hlpGetCostByTime(0), 7.0);  // outside every interval: the last formula
    EXPECT_DOUBLE_EQ(H::hlpGetCostByTime(60), 5.0);

    // A negative span costs nothing, whatever the configuration holds.
    loadWithConfig({{"time.acceler.formula", R"("not an object")"}});
    // The unusable formula raises no error here, so the sign is checked before the formula is
    // read.
    EXPECT_DOUBLE_EQ(H::hlpGetCostByTime(-1), 0.0);
    EXPECT_THROW(H::hlpGetCostByTime(5), MalformedInputError);
    loadWithConfig({{"time.acceler.formula", R"j({"[0;60)": "1"})j"}});
    try {
        H::hlpGetCostByTime(5);
        FAIL() << "a key without a comma is malformed";
    } catch (const MalformedInputError& e) {
        EXPECT_NE(std::string(e.what()).find("[0;60)"), std::string::npos);
    }
}

TEST_F(HelperCostsTest, PlainTimeCostRoundsUpOnlyAPartBelowASecond) {
    loadWithConfig({{"time.buy.cost", R"("60")"}});
    // The 64-bit argument picks the overload in milliseconds. 90500 is 90 whole seconds, 90/60 =
    // 1, plus 1 for the half second; 121000 gives 121/60 = 2 and the odd second is dropped.
    EXPECT_EQ(H::hlpGetCostByTime(std::int64_t{90500}), 2);
    EXPECT_EQ(H::hlpGetCostByTime(std::int64_t{120000}), 2);
    EXPECT_EQ(H::hlpGetCostByTime(std::int64_t{121000}), 2);
    loadWithConfig({{"time.buy.cost", R"("0")"}});
    EXPECT_THROW(H::hlpGetCostByTime(std::int64_t{1000}), ArgumentError);
    loadWithConfig({{"time.buy.cost", R"("sixty")"}});
    EXPECT_THROW(H::hlpGetCostByTime(std::int64_t{1000}), FormatError);
}

TEST_F(HelperCostsTest, SpeedUpPricesRoundUpTheDiscountedCostAsTheServerCharges) {
    loadWithConfig({{"time.acceler.formula", R"({"[0,86400]": "10"})"}, {"time.acceler.upside", "100"}});
    // A base cost of 10 at 75 percent is 7.5, hence 8. At 30 percent 4 is expected, not 3: 0.3 as
    // a float lies slightly above 0.3, so rounding up reaches the next whole number. Exact decimal
    // sums would break this case.
    const std::pair<float, std::int32_t> cases[] = {{100.0f, 10}, {75.0f, 8}, {30.0f, 4}};
    for (const auto& [percent, price] : cases) {
        activities->equipSpeed["1001_1"] = percent;
        activities->driverSpeed["5001"] = percent;
        EXPECT_EQ(H::hlpGetEquipSpeedCost("1001_1", 600), price) << percent;
        EXPECT_EQ(H::hlpGetDriverSpeedCost("5001", 600), price) << percent;
    }
    EXPECT_EQ(H::hlpGetEquipSpeedCost("no-such-part", 600), 0);
    EXPECT_EQ(H::hlpGetDriverSpeedCost("no-such-driver", 600), 0);
}

TEST_F(HelperCostsTest, UpgradeCostsPastTheLastEntryCostWhatTheLastSays) {
    std::optional<std::string> type;
    EXPECT_EQ(H::hlpGetEquipUpCost("1001_1", 0, type), 500);
    EXPECT_EQ(type, "dollar");
    EXPECT_EQ(H::hlpGetEquipUpCost("1001_1", 50, type), 20);
    EXPECT_EQ(type, "crystal");
    // An unknown part also clears the currency left by the call before.
    EXPECT_EQ(H::hlpGetEquipUpCost("no-such-part", 1, type), 0);
    EXPECT_EQ(type, std::nullopt);

    EXPECT_EQ(H::hlpGetDrvierUpCost("5001", 0), 1000);
    EXPECT_EQ(H::hlpGetDrvierUpCost("5001", 9), 3000);
    // The discount applies to upgrades too: 33.3 percent of 1000 is 333.
    activities->driverLvUp["5001"] = 33.3f;
    EXPECT_EQ(H::hlpGetDrvierUpCost("5001", 0), 333);
    EXPECT_EQ(H::hlpGetDrvierUpCost("no-such-driver", 0), 0);
}

}  // namespace
}  // namespace game
