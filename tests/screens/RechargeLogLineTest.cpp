#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/DataAccessor.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "screens/shop/RechargeRows.h"

#include "ScreenWorld.h"

namespace game {
namespace {

// The coin-exchange log line under exchange settings of the test's own, with formats that show each
// argument as it is filled in.
class RechargeLogLineTest : public ScreenWorld {
protected:
    void SetUp() override {
        ScreenWorld::SetUp();
        Localization::Set("en", Localization::Dictionary{{"ui_exchange_add_des", "add {0}|{1}|{2}"},
                                                         {"ui_exchange_get_des", "get {0}|{1}|{2}"}});
    }
    void TearDown() override {
        Localization::Set("", Localization::Dictionary{});
        DataAccessor::instance().loadDataText(readSampleData());
        ScreenWorld::TearDown();
    }
    // The sample data with the three exchange values (JSON texts) in place.
    static void exchange(const std::string& cost, const std::string& get, const std::string& add) {
        boost::json::object data = boost::json::parse(readSampleData()).as_object();
        auto& config = data["config"].as_object();
        for (const auto& [key, value] : {std::pair{"dollar.exchange.cost", cost},
                                         {"dollar.exchange.get", get},
                                         {"dollar.exchange.randomadd", add}})
            config[key] = boost::json::object{{"id", key}, {"value", boost::json::parse(value)}};
        DataAccessor::instance().loadDataText(boost::json::serialize(data));
    }
    std::string line(std::int64_t coins) {
        auto* go = world->createObject("Log");
        auto* row = go->AddComponent<RechargeLogItem>();
        row->DesText = world->createObject("Des", go->transform())->AddComponent<engine::ui::Text>();
        row->itemRefresh(std::any(coins));
        return row->DesText->text();
    }
};

TEST_F(RechargeLogLineTest, AnExchangeAboveThePlainAmountShowsItsMultipleAndAnyOtherTheBonusFigure) {
    exchange("10", "100", "20");
    const struct {
        std::int64_t coins;
        const char* text;
    } cases[] = {
        {150, "add 10|150|1.5"},
        {300, "add 10|300|3"},
        {101, "add 10|101|1.01"},
        // Single precision, at most seven significant digits.
        {133, "add 10|133|1.33"},
        {100000001, "add 10|100000001|1000000"},
        // From eight digits on the exponent form, with a capital E.
        {5000000000, "add 10|5000000000|5E+07"},
        {100, "get 10|100|20"},
        {40, "get 10|40|20"},
        {0, "get 10|0|20"},
    };
    for (const auto& c : cases) EXPECT_EQ(line(c.coins), c.text) << c.coins;
    // Coins beyond 32 bits are written whole.
    exchange("10", "1000000000", "20");
    EXPECT_EQ(line(5000000000), "add 10|5000000000|5");
    EXPECT_EQ(line(1000000000), "get 10|1000000000|20");
}

TEST_F(RechargeLogLineTest, ValuesThatAreNoIntegersReadAsZeroAndAPlainAmountOfZeroDividesNothing) {
    // The cost as the exchange table's list of steps, the plain amount as a fraction, the bonus as a word.
    exchange(R"([[10, 100], [20, 210]])", "1.5", R"("many")");
    EXPECT_EQ(line(150), "get 0|150|0");
    exchange("\"10\"", "\"100\"", "\"20\"");
    EXPECT_EQ(line(150), "add 10|150|1.5");
}

TEST_F(RechargeLogLineTest, AValueOfAnotherTypeLeavesTheLineAsItWas) {
    exchange("10", "100", "20");
    auto* go = world->createObject("Log");
    auto* row = go->AddComponent<RechargeLogItem>();
    row->DesText = world->createObject("Des", go->transform())->AddComponent<engine::ui::Text>();
    row->DesText->setText("before");
    row->itemRefresh(std::any(150));  // an int, not the 64-bit count
    EXPECT_EQ(row->DesText->text(), "before");
    go->transform()->setLocalScale(glm::vec3(0.5f));
    row->objEnable();
    EXPECT_EQ(go->transform()->localScale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace game
