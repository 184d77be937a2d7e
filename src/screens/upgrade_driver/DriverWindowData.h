#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class ModuleServices;
struct ShopItemInfo;
namespace protocol {
class Driver;
class User;
}  // namespace protocol

// What the driver screens read of the game data and the player, each answering "none" or a neutral
// value where a row or key is missing, so that no missing row stops a screen.
namespace driver_data {

// "driver.up.limit": the number of seats (0 when missing).
std::int32_t seatCount();
// A configured JSON array of integers (empty when missing or malformed).
std::vector<std::int32_t> configInts(const std::string& key);
// The "DRIVER" shop rows in shop order.
std::vector<std::shared_ptr<ShopItemInfo>> shopDrivers();
// The first "DRIVER" shop row selling the driver; null when none does.
std::shared_ptr<ShopItemInfo> shopRowOf(const std::string& driverno);
// The fragments a hire of that shop row needs (item number, count); none, with one logged line, when the
// row's fragment text does not read.
std::vector<std::pair<std::string, std::int32_t>> fragmentsOf(const ShopItemInfo& row);
// The first seat (1 to `seatCount`) that holds the driver with that number; 0 when none.
std::int32_t seatOf(const std::string& driverno);
// The shop's first driver that is owned and not seated, else the first not owned.
std::optional<std::string> seatCandidate();
// Runs `then` when the player holds `amount` of the price's currency ("coin", "dd" or "score"; any
// other kind costs nothing); otherwise the shortage popup of that currency shows.
void payThen(const std::string& kind, std::int64_t amount, const std::function<void()>& then);
const protocol::User* user();
std::int64_t nowMs();
ModuleServices* services();

}  // namespace driver_data
}  // namespace game
