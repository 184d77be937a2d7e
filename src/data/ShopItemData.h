#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/DataShop.h"

namespace game {

// What a shop list hands one goods row: a shop entry, or a limited offer with the times it was bought.
struct ShopItemData {
    ShopItemData(std::shared_ptr<ShopItemInfo> siiData, std::optional<std::string> limitId,
                 std::int32_t hasCount, std::int32_t disCount, bool hot)
        : siiData(std::move(siiData)),
          limitId(std::move(limitId)),
          hasCount(hasCount),
          DisCount(disCount),
          Hot(hot) {}

    std::shared_ptr<ShopItemInfo> siiData;  // ordinary goods only
    std::optional<std::string> limitId;     // a limited offer only
    std::int32_t hasCount;                  // times a limited offer was bought; -1 for ordinary goods
    std::int32_t DisCount;                  // percent of the full price charged; 100 for none
    bool Hot;
};

// One offer of coins for crystals.
struct Recharge2Info {
    Recharge2Info(std::int32_t dd, std::int64_t dolloar) : dd(dd), dolloar(dolloar) {}
    std::int32_t dd;
    std::int64_t dolloar;
};

}  // namespace game
