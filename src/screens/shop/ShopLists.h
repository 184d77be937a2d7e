#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/DataRewardBase.h"
#include "data/ShopItemData.h"
#include "engine/Ref.h"
#include "ui/WindowParams.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// The records of the shop lists, shared by the shop window and the recharge window's shop tabs.
namespace shoplists {

// The player's limited offers (offer id to times bought) that the offer table holds and lists
// (`random` not 0), by the offers' order; `keepBoughtUp` keeps those bought `num` times.
std::vector<ShopItemData> limitedOffers(const std::map<std::string, std::int32_t>& offers, bool keepBoughtUp);
// The shop entries of the "CONSUME" tab with the discount in force; `visibleOnly` leaves out the entries
// tied to an activity that no running festival sells.
std::vector<ShopItemData> consumeGoods(bool visibleOnly);

// The coin-exchange steps, cheapest first, as the exchange rows take them (index, crystals to coins).
std::vector<std::pair<std::int32_t, Recharge2Info>> coinExchanges();
// The crystal packs of the recharge products on offer ("dd" products), in the products' order, as
// reward entries of their crystals.
std::vector<RewardBaseData> crystalPacks();

// One tab header: its icon and its label.
struct Header {
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> label;
};
// Draws `selected` (an index into `headers`, or none when out of range) with the selected look and the
// others with the plain one.
void paintHeaders(const std::vector<Header>& headers, std::size_t selected, const std::string& fg,
                  const std::string& bg);

// The text form of a window parameter (a text or a whole number); none when it is missing.
std::optional<std::string> paramText(const WindowParams* params, const std::string& key);

}  // namespace shoplists
}  // namespace game
