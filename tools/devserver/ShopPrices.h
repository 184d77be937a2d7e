#pragma once
#include <cstdint>
#include <string>

namespace devserver {

class InventoryData;

// The shop's own price rules, read from the server's game data and never from a request.
namespace shopprices {

// Both read only the activity rows that run now by the server's schedule.
// The percent of the full price that the shop entry costs now: the extr object (shop number or "all"
// to percent) of the shop-discount activity rows ("discount" / "shop"), later rows winning; 100 for none.
std::int32_t discountOf(const InventoryData& data, const std::string& shopno);
// The discounted price as the client shows it: the single-precision product of percent / 100 and the
// price, read back at 7 significant digits and rounded up.
std::int64_t discounted(std::int32_t percent, std::int64_t price);
// Whether a festival-offer activity ("festivalbuy") lists the shop entry.
bool festivalSells(const InventoryData& data, const std::string& shopno);

}  // namespace shopprices
}  // namespace devserver
