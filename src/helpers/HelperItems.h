#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace game::ItemSpace {
class ItemTypes;
}

namespace game {

class LuaFunction;

// The item and money side of the helper family: kinds of ids, what the player can pay for or may buy,
// the discount of a shop entry and the texts and colours of money and quality.
struct HelperItems {
    // What hlpItemLimit found short: the item or currency key, the item's name key (none for a
    // currency) and what the player holds.
    struct itemlimitinfo {
        std::string itemno;
        std::optional<std::string> name;
        std::int64_t hascount = 0;
    };

    // The kind key of an id by its range; a text that is no number counts as 0 ("itm_type_uiskin").
    static std::string hlpGetItemType(std::int32_t itemId);
    static std::string hlpGetItemType(std::string_view itemId);
    // The kind under which the shop lists an id, or none; the text form raises FormatError for a text
    // that is no decimal integer.
    static std::optional<std::string> hlpGetShopItemType(std::int32_t itemId);
    static std::optional<std::string> hlpGetShopItemType(std::string_view itemId);
    // Trial equipment: equipment numbers 2500 to 2999.
    static bool hlpIsTempEquip(std::int32_t equipno);
    static bool hlpIsValidItem(std::string_view itemno);
    // A new item record of the client's own making.
    static std::shared_ptr<ItemSpace::ItemTypes> hlpItmCreateItem(const std::string& itemId,
                                                                  const std::string& itemno,
                                                                  std::int32_t stack);
    // The total held of an item number, 0 when none is owned.
    static std::int64_t GetItemCount(const std::string& itemno);

    // Runs the purchase when the player holds at least `needcoincount` coins (the Lua callback instead
    // of `buttonMethod` when one is given); otherwise says so in the inform window.
    static void hlpBuyCoinLimit(std::int64_t needcoincount, std::function<void()> buttonMethod, bool isTur,
                                const std::shared_ptr<LuaFunction>& luacallback,
                                std::function<void()> closebtn);
    // The same with crystals; the window's button opens the recharge screen.
    static void hlpBuyDDLimit(std::int64_t needDDCount, std::function<void()> buyMethod, bool isTur,
                              const std::shared_ptr<LuaFunction>& luacallback);
    static void hlpItemLimitMsg(const std::string& itemname, std::function<void()> gotomettod);
    // True when the player holds fewer than `count` of the currency or item `itemtype`.
    static bool hlpItemLimit(const std::string& itemtype, std::int64_t count, itemlimitinfo& limitinfo);
    // True when a requirement of the shop entry is not met; the last failing one is reported.
    static bool isshopbuylimit(const std::string& shopno, std::string& limitkey, std::any& value);

    // The percent of the full price a shop entry costs now (100 without a discount).
    static std::int32_t hlpGetDisCount(const std::string& shopno);
    static std::string hlpGetMoneyStr(std::int64_t money);
    // The item's localised description; a first buff of mode "N" fills its "{0}" with the buff's value,
    // in seconds for a stealth buff (whose value is held in milliseconds).
    static std::string hlpGetItemDesc(std::string_view itemno);
    static glm::vec4 hlpGetItemColor(const std::string& itemno);
    static glm::vec4 hlpGetAccessoryColor(std::int32_t colorid);
};

}  // namespace game
