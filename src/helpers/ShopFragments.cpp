#include "helpers/ShopFragments.h"

#include <fmt/format.h>

#include <memory>
#include <set>

#include "base/Errors.h"
#include "data/DataAccessor.h"
#include "data/DataShop.h"
#include "engine/Debug.h"

namespace game {
namespace {

// Whether the unreadable fragments of `shopno` are still to be told of: once per row of the loaded
// table, since the rows that show them redraw often. A new table is told of anew.
bool firstTelling(const std::shared_ptr<DataShop>& table, const std::string& shopno) {
    static std::weak_ptr<DataShop> toldOf;
    static std::set<std::string> told;
    if (toldOf.expired() || toldOf.lock() != table) {
        toldOf = table;
        told.clear();
    }
    return told.insert(shopno).second;
}

}  // namespace

std::vector<std::pair<std::string, std::int32_t>> shopFragmentsOf(const ShopItemInfo& row,
                                                                  std::string_view goods) {
    const auto table = DataAccessor::instance().shopGetData();
    try {
        return table->datGetFrag(row.shopno);
    } catch (const GameError& e) {
        if (firstTelling(table, row.shopno))
            engine::Debug::LogWarning(
                fmt::format("{}: shop row {}: no fragments shown: {}", goods, row.shopno, e.what()));
        return {};
    }
}

}  // namespace game
