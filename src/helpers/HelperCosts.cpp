/*
 * Computes prices for buying time, finishing upgrades early and raising levels, from configured
 * values and the part and driver tables. Speed-up prices run from a formula chosen by time span,
 * through a cap, to a discount and a final rounding up. Level prices come straight from the table
 * rows, with the discount applied here for drivers alone. An unknown part or driver costs 0, while
 * malformed configuration throws.
 */
#include "helpers/HelperCosts.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "base/Services.h"
#include "core/HelperConversions.h"
#include "data/ActivityService.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataDriver.h"
#include "data/DataEquipPart.h"
#include "data/HelperFormulas.h"

namespace game {
namespace {

namespace json = boost::json;

const std::string& configValue(std::string_view key) {
    return DataAccessor::instance().configGetData()->GetConfigInfo(key).configValue();
}

// Whether `seconds` lies in an interval key such as "[0,60)": "(" and ")" exclude their bound, any other
// bracket includes it.
bool inInterval(std::string_view key, std::int32_t seconds) {
    // The test rejects a missing, leading or trailing comma, so both halves hold at least one
    // character and front and back below are valid.
    const auto comma = key.find(',');
    if (comma == std::string_view::npos || comma == 0 || comma + 1 >= key.size())
        throw MalformedInputError(fmt::format("time.acceler.formula: interval key '{}' is malformed", key));
    const std::string_view left = key.substr(0, comma);
    const std::string_view right = key.substr(comma + 1);
    const char open = left.front();
    const char close = right.back();
    const std::int32_t lower = HelperConversions::hlpObjectToInt(left.substr(1));
    const std::int32_t upper = HelperConversions::hlpObjectToInt(right.substr(0, right.size() - 1));
    // Both bounds pass this test, and the brackets then decide about an exact hit: for "[0,60)" 0
    // and 59 are inside and 60 is not.
    if (seconds < lower || seconds > upper) return false;
    if (seconds == lower && open == '(') return false;
    if (seconds == upper && close == ')') return false;
    return true;
}

// The number written with `digits` significant digits, read back: the rounding the shown price uses,
// which must match what the server charges.
double significant(double value, int digits) {
    return std::stod(fmt::format("{:.{}g}", value, digits));
}

// The percentage is divided in float and only then widened, and this affects the price. A cost of
// 10 at 80 percent gives 8.00000011920929, which rounds up to 9; dividing in double would give 8.
std::int32_t speedUpPrice(std::int32_t time_, float percent) {
    const double cost = HelperCosts::hlpGetCostByTime(time_);
    const double factor = static_cast<double>(percent / 100.0f);
    return static_cast<std::int32_t>(std::ceil(significant(cost * factor, 15)));
}

}  // namespace

// The argument type chooses the unit: a 64-bit value means milliseconds here, a 32-bit one means
// seconds in the other overload. Changing the type of a caller's variable therefore changes the
// price.
std::int64_t HelperCosts::hlpGetCostByTime(std::int64_t Mseconds) {
    const std::string& text = configValue("time.buy.cost");
    const auto c = HelperConversions::parseLong(text);
    if (!c) throw FormatError(fmt::format("time.buy.cost: '{}' is not an integer", text));
    // Zero has to be refused before the division below.
    if (*c == 0) throw ArgumentError("time.buy.cost: 0 seconds buy nothing (division by zero)");
    std::int64_t q = Mseconds / (*c * 1000);
    // With 60 configured, 90000 ms costs 1 unit because the 30 whole seconds left over are not
    // charged, while 90500 ms costs 2.
    if ((Mseconds % 1000) * *c > 0) ++q;
    return q;
}

double HelperCosts::hlpGetCostByTime(std::int32_t seconds) {
    if (seconds < 0) return 0;
    const std::string& text = configValue("time.acceler.formula");
    json::error_code ec;
    const json::value parsed = json::parse(text, ec);
    // An empty object is refused here because the fallback below takes the last member.
    if (ec || !parsed.is_object() || parsed.as_object().empty())
        throw MalformedInputError("time.acceler.formula: not a JSON object with at least one member");
    const json::value* formula = nullptr;
    for (const auto& member : parsed.as_object()) {
        if (inInterval(member.key(), seconds)) {
            formula = &member.value();
            break;
        }
    }
    // A span outside every interval uses the last formula in the text. With "[0,60)" and
    // "[60,3600]", 4000 seconds is priced by the second.
    if (!formula) formula = &(parsed.as_object().end() - 1)->value();
    const std::string expression = HelperConversions::hlpTextForm(*formula);
    const double value = HelperFormulas::hlpExpression(expression, {{"TIME", std::to_string(seconds)}});
    const double upside = HelperConversions::hlpObjectToInt(configValue("time.acceler.upside"));
    return std::min(value, upside);
}

std::int32_t HelperCosts::hlpGetEquipSpeedCost(const std::string& key, std::int32_t time_) {
    if (!DataAccessor::instance().eqpPartGetData()->eqpGetEquipPart(key)) return 0;
    return speedUpPrice(time_, Services::current().get<ActivityService>().equipSpeedDiscount(key));
}

std::int32_t HelperCosts::hlpGetDriverSpeedCost(const std::string& key, std::int32_t time_) {
    if (!DataAccessor::instance().driverGetData()->driverGet(key)) return 0;
    return speedUpPrice(time_, Services::current().get<ActivityService>().driverSpeedDiscount(key));
}

// The currency is cleared first, so an early return of 0 leaves it empty and a caller can tell "no
// price" from an amount of 0.
std::int64_t HelperCosts::hlpGetEquipUpCost(const std::string& key, std::int32_t lv,
                                            std::optional<std::string>& type) {
    type.reset();
    const auto row = DataAccessor::instance().eqpPartGetData()->eqpGetEquipPart(key);
    if (!row) return 0;
    const auto last = static_cast<std::int64_t>(row->lvupex.size()) - 1;
    // With 5 entries, level index 7 reads entry 4. An empty list gives -1 and costs 0.
    const std::int64_t index = std::min<std::int64_t>(lv, last);
    if (index < 0) return 0;
    const auto& data = row->lvupex[static_cast<std::size_t>(index)].data;
    if (data.size() < 3)
        throw MalformedInputError(
            fmt::format("part {}: level-up entry {} lacks its currency or amount", key, index));
    type = data[1];
    return HelperConversions::hlpObjectToLong(data[2]);
}

std::int32_t HelperCosts::hlpGetDrvierUpCost(const std::string& key, std::int32_t lv) {
    const auto& drivers = *DataAccessor::instance().driverGetData();
    if (!drivers.driverGet(key)) return 0;
    const auto needs = drivers.driverGetLvUpNeeds(key);
    if (needs.empty()) return 0;
    // The empty check above must come first, since the upper bound is the size minus one. A
    // negative level index reads the first entry.
    const std::size_t index = static_cast<std::size_t>(std::clamp<std::int64_t>(lv, 0, needs.size() - 1));
    const std::int32_t amount = needs[index].empty() ? 0 : needs[index].front().second;
    const float price = static_cast<float>(amount) *
                        (Services::current().get<ActivityService>().driverLvUpDiscount(key) / 100.0f);
    // Seven digits remove float noise before rounding up: 50 at 54 percent is about 27.000002 in
    // float, which would otherwise cost 28 instead of 27.
    return static_cast<std::int32_t>(std::ceil(significant(price, 7)));
}

}  // namespace game
