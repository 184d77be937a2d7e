#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct ShopItemInfo;

// The exchange cost of a shop row: (item number, count) per fragment entry, in the row's order. A
// fragment text that does not read, or a row the shop table does not hold, gives no entries and one
// logged line naming `goods` and the row (once for each row of the loaded table, however often it
// redraws), so that the goods show without fragments.
std::vector<std::pair<std::string, std::int32_t>> shopFragmentsOf(const ShopItemInfo& row,
                                                                  std::string_view goods);

}  // namespace game
