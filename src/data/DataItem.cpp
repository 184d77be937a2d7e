/*
 * Builds the item rows from JSON and answers lookups by item number. The ItemInfo constructor does
 * the checking and reshaping once at load, so the getters only fetch stored fields. The battle
 * icon is the exception: it is kept as one text and split on each request.
 */
#include "data/DataItem.h"

#include <boost/json.hpp>

#include "core/HelperConversions.h"
#include "data/JsonRow.h"

namespace json = boost::json;

namespace game {

ItemInfo::ItemInfo(const JsonRow& row)
    : cdTime(row.strictInt("cd")),
      itemNo(row.rawText("id")),
      itemNameKey(row.text("name")),
      itemDescKey(row.text("desp")),
      itemIcon(row.text("icon")),
      itemBattleIcon(row.text("iconbattle")),
      modelPath(row.text("model")),
      rewardKey(row.text("reward")),
      lifeTime(row.strictInt("life")),
      takeCount(row.strictInt("num")) {
    const json::value& buffs = row.get("buffs");
    // An empty text means no buffs and leaves the list empty; an array or other text goes through
    // textListOf.
    if (buffs.is_array() || !row.textOf("buffs", buffs).empty()) buffList = row.textListOf("buffs", buffs);
    itemcolor = row.strictInt("color");

    const json::value& use = row.get("clientusetype");
    // Declared out here because useArray may point into it until the end of the block below.
    json::value parsed;
    const json::array* useArray = use.if_array();
    if (!useArray) {
        auto text = row.textOf("clientusetype", use, false);
        if (!text.empty()) {
            parsed = row.parse("clientusetype", text);
            useArray = &row.arrayOf("clientusetype", parsed);
        }
    }
    if (useArray) {
        // ["fixed", [1, 2, 3]] gives the type "fixed" and the position (1, 2, 3); an empty array
        // leaves the type unset and the position at zero.
        if (!useArray->empty()) clientusetype = row.textOf("clientusetype", (*useArray)[0], false);
        if (useArray->size() >= 2) {
            const auto& pos = row.arrayOf("clientusetype", (*useArray)[1]);
            // Numbers after the third are ignored.
            if (pos.size() < 3) row.fail("clientusetype", "the position needs three numbers");
            clientusetPosition = {HelperConversions::hlpObjectToFloat(pos[0]),
                                  HelperConversions::hlpObjectToFloat(pos[1]),
                                  HelperConversions::hlpObjectToFloat(pos[2])};
        }
    }
    cost_battle_point = row.strictInt("cost_battle_point");
}

void DataItem::jsdInit(std::string_view, const json::object& jsd) {
    fillRows<ItemInfo>(dataItems_, "item", jsd);
}

std::optional<std::string> DataItem::datGetItemName(std::string_view itemNo) const {
    return dataItems_.findField(itemNo, &ItemInfo::itemNameKey);
}

std::optional<std::string> DataItem::datGetItemIcon(std::string_view itemNo) const {
    return dataItems_.findField(itemNo, &ItemInfo::itemIcon);
}

void DataItem::datGetBattleItemIcon(std::string_view itemNo, std::optional<std::string>& reskey,
                                    std::optional<std::string>& resname) const {
    // Cleared before the lookup, so an unknown number, on which at() raises, leaves no old values
    // behind.
    reskey.reset();
    resname.reset();
    std::string_view icon = dataItems_.at(itemNo).itemBattleIcon;
    auto colon = icon.find(':');
    if (colon == std::string_view::npos) return;
    std::string_view rest = icon.substr(colon + 1);
    reskey = std::string(icon.substr(0, colon));
    // Stops at a second ':' if there is one: "a:b:c" gives "a" and "b".
    resname = std::string(rest.substr(0, rest.find(':')));
}

}  // namespace game
