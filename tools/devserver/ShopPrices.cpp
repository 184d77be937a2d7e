/*
 * Reads shop discounts and festival offers out of the "active" table. eachActivity hands on just
 * the rows that run now and match the type, parsedExtr turns a row's extr into JSON, and
 * discountOf and festivalSells look for the shop number in it. discounted then applies a percent
 * to a price.
 */
#include "ShopPrices.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <boost/json.hpp>

#include "InventoryKit.h"

namespace devserver::shopprices {
namespace {

namespace json = boost::json;

// The activity rows of one type and target type.
template <class Visit>
void eachActivity(const InventoryData& data, const char* type, const char* targettype, Visit visit) {
    const json::object* rows = data.table("active");
    if (!rows) return;
    for (const auto& [id, row] : *rows) {
        if (!row.is_object() || !data.activityRuns(std::string(id))) continue;
        const json::object& r = row.as_object();
        const json::value* t = field(&r, "type");
        const json::value* tt = field(&r, "targettype");
        if (!t || textOf(*t) != type || (targettype && (!tt || textOf(*tt) != targettype))) continue;
        visit(r);
    }
}

json::value parsedExtr(const json::object& row) {
    const json::value* extr = field(&row, "extr");
    if (!extr) return nullptr;
    if (!extr->is_string()) return *extr;
    boost::system::error_code ec;
    json::value v = json::parse(extr->as_string(), ec);
    // Text that doesn't parse becomes a JSON null, which the callers skip as neither object nor
    // array.
    return ec ? json::value() : v;
}

}  // namespace

std::int32_t discountOf(const InventoryData& data, const std::string& shopno) {
    std::int32_t percent = 100;
    eachActivity(data, "discount", "shop", [&](const json::object& row) {
        const json::value extr = parsedExtr(row);
        if (!extr.is_object()) return;
        // Within a row the entry's own percent beats "all", yet a later row's "all" replaces both:
        // {"7":50} followed by {"all":80} gives 80 for entry 7.
        if (const json::value* all = extr.as_object().if_contains("all"))
            percent = static_cast<std::int32_t>(number(all, 100));
        if (const json::value* own = extr.as_object().if_contains(shopno))
            percent = static_cast<std::int32_t>(number(own, 100));
    });
    return percent;
}

std::int64_t discounted(std::int32_t percent, std::int64_t price) {
    // The seven digits drop float noise, which ceil would otherwise lift by a whole unit. 85
    // percent of 99 is 84.15 and costs 85; 100 percent of 12345678 reads back as 12345680.
    const float product = static_cast<float>(percent) / 100.0f * static_cast<float>(price);
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(product));
    return static_cast<std::int64_t>(std::ceil(std::strtod(text, nullptr)));
}

bool festivalSells(const InventoryData& data, const std::string& shopno) {
    bool sells = false;
    eachActivity(data, "festivalbuy", nullptr, [&](const json::object& row) {
        const json::value extr = parsedExtr(row);
        if (!extr.is_array()) return;
        for (const auto& listed : extr.as_array())
            if (listed.is_string() && listed.as_string() == shopno) sells = true;
    });
    return sells;
}

}  // namespace devserver::shopprices
