#include "ActiveClaimKit.h"

#include <boost/json.hpp>

#include "protocol/codec/change_sets.h"

namespace devserver::activeclaims {

namespace json = boost::json;
using game::protocol::Active;

std::int64_t today() {
    return nowSeconds() / 86400;
}

std::shared_ptr<Active> activeOf(PlayerLedger& ledger, const std::string& no) {
    for (const auto& active : ledger.data().active())
        if (active->activeno() == no) return active;
    auto active = std::make_shared<Active>();
    active->set_activeno(no);
    active->set_rewardnum(0);
    ledger.data().active().push_back(active);
    return active;
}

void changed(PlayerLedger& ledger, const std::shared_ptr<Active>& active) {
    auto& list = ledger.change()->active();
    for (auto& entry : list)
        if (entry->activeno() == active->activeno()) {
            *entry = *active;
            return;
        }
    list.push_back(std::make_shared<Active>(*active));
}

bool pay(const InventoryData& data, PlayerLedger& ledger, const std::string& reward) {
    const auto rows = rewardRows(data, reward);
    if (rows.empty()) return false;
    const std::int64_t now = nowSeconds();
    for (const RewardRow& row : rows)
        if (!ledger.grant(row.type, row.count, row.life, now) && row.count != 0) return false;
    return true;
}

const json::object* activityRow(const InventoryData& data, const std::string& id) {
    return data.row("active", id);
}

std::string rowText(const json::object* row, const char* key) {
    const json::value* v = field(row, key);
    return v ? textOf(*v) : std::string();
}

json::value parsed(const json::value* value) {
    if (!value) return nullptr;
    if (value->is_string()) {
        json::error_code error;
        json::value inner = json::parse(value->as_string(), error);
        return error ? json::value(nullptr) : inner;
    }
    return *value;
}

}  // namespace devserver::activeclaims
