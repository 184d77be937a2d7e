#include "helpers/ShopFragments.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "data/DataAccessor.h"
#include "data/DataShop.h"
#include "engine/Debug.h"

namespace game {

std::vector<std::pair<std::string, std::int32_t>> shopFragmentsOf(const ShopItemInfo& row,
                                                                  std::string_view goods) {
    try {
        return DataAccessor::instance().shopGetData()->datGetFrag(row.shopno);
    } catch (const GameError& e) {
        engine::Debug::LogWarning(
            fmt::format("{}: shop row {}: no fragments shown: {}", goods, row.shopno, e.what()));
        return {};
    }
}

}  // namespace game
