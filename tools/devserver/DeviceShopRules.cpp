/*
 * Adjusts or refuses a shop purchase after its offer is worked out. The two rules act differently:
 * equipRules never refuses and only rewrites the offer, while skinRules leaves the offer alone and
 * only gives a code.
 */
#include "DeviceShopRules.h"

#include <boost/json.hpp>

#include "protocol/account_items/equip.h"
#include "protocol/account_items/user.h"

namespace devserver::deviceshop {
namespace {

bool holdsSuperWeapon(PlayerLedger& ledger) {
    for (const auto& e : ledger.data().equip()) {
        const std::string no = e->equipno().value_or("");
        // Only the leading digits count, so "2500" and "2500x" both give 2500, and text without
        // digits gives 0.
        const long n = no.empty() ? 0 : std::strtol(no.c_str(), nullptr, 10);
        if (n >= 2500 && n <= 2999) return true;
    }
    return false;
}

}  // namespace

std::int32_t equipRules(const InventoryData& data, PlayerLedger& ledger, ShopOffer& offer,
                        const std::string& shopno) {
    const boost::json::object* row = data.row("shop", shopno);
    const boost::json::value* type = row ? field(row, "shoptype") : nullptr;
    if (!type || textOf(*type).find("SUPERWEAPON") == std::string::npos || holdsSuperWeapon(ledger))
        return codes::kOk;
    const std::int64_t trial = data.configInt("new.super.time", 0);
    // Without a positive trial time the offer keeps its price and duration.
    if (trial <= 0) return codes::kOk;
    offer.cost = Cost{};
    offer.validTime = trial;
    return codes::kOk;
}

std::int32_t skinRules(const InventoryData& data, PlayerLedger& ledger, ShopOffer&,
                       const std::string& shopno) {
    const boost::json::object* row = data.row("shop", shopno);
    if (!row) return codes::kBadInput;
    const auto& user = ledger.user();
    const auto text = [&](const char* key) {
        const boost::json::value* v = field(row, key);
        return v ? textOf(*v) : std::string();
    };
    // Reaching the value is enough: with 20 asked, 20 passes and 19 is unmet.
    if (user.termlv() < number(field(row, "usertermlv")) || user.goldcup() < number(field(row, "goldcup")) ||
        number(field(row, "legionlv")) > 0 || !text("achievement").empty() || !text("activedesp").empty())
        return codes::kUnmet;
    return codes::kOk;
}

}  // namespace devserver::deviceshop
