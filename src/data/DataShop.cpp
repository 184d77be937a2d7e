/*
 * Loads the shop table and answers queries on it by shop number, item type, shop tab and unlock
 * level. jsdInit fills dataItems_ first and then derives the listing indexes, which hold only shop
 * numbers, so each listing goes back to dataItems_ for the rows. jsdAllFinished later adds the
 * index of skins, using the rows already loaded. Queries that go through find and test for null
 * have a neutral answer for an unknown shop number, while those that go through at expect the
 * number to be stored.
 */
#include "data/DataShop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"
#include "base/Services.h"
#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/DataMilitary.h"
#include "data/HelperService.h"
#include "data/JsonParse.h"
#include "data/JsonRow.h"
#include "data/Localization.h"
#include "engine/Random.h"

namespace json = boost::json;

namespace game {

namespace {

// Gives at least one piece for any input: an empty text yields one empty string, and "a,,b" yields
// "a", "" and "b". datGetAnimationShow counts on this when it picks an index.
std::vector<std::string> splitCommas(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        auto comma = text.find(',', start);
        parts.emplace_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

// A shop number's text: a blank text is 0, anything else must be a 32-bit integer (none when not).
std::optional<std::int32_t> blankOrParsed(std::string_view text) {
    if (HelperConversions::hlpTrim(text).empty()) return 0;
    // A failed parse is passed on as none, so that getInt can raise a FormatError and blankOrInt
    // can name the field of the row.
    return HelperConversions::parseInt(text);
}

// A shop number of a row. An integer held as one is taken as it is (its text would parse back to it).
std::int32_t blankOrInt(const JsonRow& row, std::string_view field, const json::value& v) {
    // The range test comes before the cast, so 3000000000 is not cut to 32 bits here but goes on
    // to the text path.
    if (v.is_int64() && v.get_int64() >= INT32_MIN && v.get_int64() <= INT32_MAX)
        return static_cast<std::int32_t>(v.get_int64());
    auto text = row.textOf(field, v, false);
    auto n = blankOrParsed(text);
    // The dereference below relies on fail not returning.
    if (!n) row.fail(field, fmt::format("'{}' is not an integer", text));
    return *n;
}

}  // namespace

std::int32_t ShopItemInfo::getInt(std::string_view text) {
    auto n = blankOrParsed(text);
    if (!n) throw FormatError(fmt::format("shop value '{}' is not an integer", text));
    return *n;
}

// The fields are read in the order in which the shop table lists them, so that each is found at the
// first try.
ShopItemInfo::ShopItemInfo(const JsonRow& row) {
    auto integer = [&](std::string_view field) { return blankOrInt(row, field, row.get(field)); };
    shopno = row.rawText("id");
    itemNo = row.rawText("itemid");
    shopTableKey = row.rawText("shoptype");
    itemOrder = integer("idx");
    const json::value& priceValue = row.get("price");
    // prices is only a reference, so the parsed value needs a variable that lives until the loop
    // below has ended.
    json::value fromText;  // only when the list is held as text; a parsed list is read in place
    const json::value& prices =
        priceValue.is_array() ? priceValue : (fromText = row.parse("price", row.text("price")));
    for (const auto& option : row.arrayOf("price", prices)) {
        const auto& fields = row.arrayOf("price", option);
        // Elements after the third are ignored. An option [86400, 500, 1] becomes validTime 86400,
        // price 500 and priceType 1.
        if (fields.size() < 3) row.fail("price", "a price option needs three numbers");
        ShopPrice price;
        auto at = [&](std::size_t i) { return blankOrInt(row, "price", fields[i]); };
        price.validTime = at(0);
        price.price = at(1);
        price.priceType = at(2);
        shopPrices.push_back(price);
    }
    userLvlimit = integer("userlv");
    viplimit = integer("uservip");
    usertermlv = row.lenientInt("usertermlv");
    militaryid = row.rawText("militaryrank");
    activelimit = integer("activelimit");
    goldcuplimit = integer("goldcup");
    lgoldcuplimit = integer("lgoldcup");
    star = integer("star");
    frag = row.rawText("frag");
    animationShow = row.rawText("show");
    particles = row.rawText("particle");
    isNew = integer("isnew");
    isHot = integer("ishot");
    stack = integer("num");
    legionlimit = integer("legionlv");
    achievement = row.rawText("achievement");
    activedesp = row.rawText("activedesp");
}

std::vector<std::string> shopTabsOf(std::string_view tableKey) {
    return splitCommas(tableKey);
}

bool shopTabsMatch(std::string_view tableKey, std::string_view shopType) {
    return tableKey.find(shopType) != std::string_view::npos;
}

// The ranges are inclusive and do not overlap, so the order of the tests does not matter. The
// 4000s are split in three: 4099, 4100 and 4200 each give a different type. Numbers that fall in
// no range, such as 999, 8500 or 19999, end up as UI skins, and jsdAllFinished then indexes them
// as such; a new range therefore also takes its numbers out of the skin index.
std::string DataShop::itemTypeOf(std::string_view itemNo) {
    const std::int32_t n = HelperConversions::hlpObjectToInt(itemNo);
    if (n >= 1000 && n <= 1999) return "itm_type_pd_chassis";
    if (n >= 2000 && n <= 2999) return "itm_type_pd_turret";
    if (n >= 3000 && n <= 3999) return "itm_type_coating";
    if (n >= 4000 && n <= 4099) return "itm_type_in_consume";
    if (n >= 4100 && n <= 4199) return "itm_type_user_consume";
    if (n >= 4200 && n <= 4999) return "itm_type_out_consume";
    if (n >= 5000 && n <= 5999) return "itm_type_pd_driver";
    if (n >= 6000 && n <= 6999) return "itm_type_pd_accessory";
    if (n >= 7000 && n <= 7999) return "itm_type_applique";
    if (n >= 10001 && n <= 19998) return "itm_type_collect";
    return "itm_type_uiskin";
}

void DataShop::append(RowMap<std::vector<std::string>>& index, const std::string& key,
                      const std::string& shopno) {
    auto list = index.find(key);
    if (!list) {
        list = std::make_shared<std::vector<std::string>>();
        // The list goes into the index while still empty; the push below reaches it through the
        // shared pointer.
        index.put(key, list);
    }
    list->push_back(shopno);
}

// The rows must be filled before the loop, which reads them back. An entry is listed once under
// its item type and once under its level, but once for each piece of its tab list, so "1,2" puts
// it under both "1" and "2". Pieces are used as keys untrimmed, and lookups by tab must match them
// exactly.
void DataShop::jsdInit(std::string_view, const json::object& jsd) {
    fillRows<ShopItemInfo>(dataItems_, "shop", jsd);
    for (const auto& [shopno, row] : dataItems_) {
        append(dataItemsSorts_, itemTypeOf(row->itemNo), shopno);
        dataLvItemList[row->userLvlimit].push_back(shopno);
        for (const auto& tab : row->getShopTypes()) append(dataItemsByShopTypeSorts_, tab, shopno);
    }
}

void DataShop::jsdAllFinished() {
    // The key is the item number, not the shop number, because getSkinItemInfo is asked with a
    // skin's id.
    for (const auto& [shopno, row] : dataItems_)
        if (itemTypeOf(row->itemNo) == "itm_type_uiskin") dataSellSkinDic.put(row->itemNo, row);
}

std::string DataShop::datGetItemno(std::string_view shopno) const {
    auto row = dataItems_.find(shopno);
    return row ? row->itemNo : std::string();
}

// Charges each option's price times the discount percentage, rounded up to a whole unit. The
// percentage is the share still to be paid: at 80, a price of 1999 gives 1599.2 and is charged as
// 1600. Without the discount the factor stays 1 and the price takes the same path.
ShopPriceList DataShop::datGetPrice(std::string_view shopno, bool useDisCount) const {
    float factor = 1.0f;
    if (useDisCount) {
        const std::int32_t percent =
            Services::current().get<HelperService>().discountPercent(std::string(shopno));
        factor = static_cast<float>(percent) / 100.0f;
    }
    const ShopItemInfo& row = dataItems_.at(shopno);
    ShopPriceList out;
    for (const auto& option : row.shopPrices) {
        ShopPrice charged = option;
        const float product = factor * static_cast<float>(option.price);
        // Seven significant digits first, so that the float error of the product never adds a unit.
        const std::string rounded = fmt::format("{:.7g}", static_cast<double>(product));
        // A product of 55.000004 has become "55" by now and stays 55, where ceil on the raw
        // product would give 56.
        charged.price = static_cast<std::int32_t>(std::ceil(std::strtod(rounded.c_str(), nullptr)));
        auto same =
            std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == option.validTime; });
        // A repeated period replaces the earlier price but keeps its place: periods 0, 7, 0 with
        // prices 100, 50, 90 give (0, 90), (7, 50).
        if (same != out.end())
            same->second = charged;
        else
            out.emplace_back(option.validTime, charged);
    }
    return out;
}

std::vector<DataShop::Row> DataShop::ordered(const RowMap<std::vector<std::string>>& index,
                                             std::string_view key) const {
    std::vector<Row> rows;
    if (auto list = index.find(key))
        for (const auto& shopno : *list) rows.push_back(dataItems_.shared(shopno));
    // Entries with equal itemOrder keep the order in which jsdInit met them; a plain sort could
    // shuffle them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a->itemOrder < b->itemOrder; });
    return rows;
}

std::vector<DataShop::Row> DataShop::datGetShopItemsByItemType(std::string_view itemTypeId) const {
    return ordered(dataItemsSorts_, itemTypeId);
}

std::vector<DataShop::Row> DataShop::datGetShopItemsByShopType(std::string_view shopType) const {
    return ordered(dataItemsByShopTypeSorts_, shopType);
}

// The numbers come in load order, not by itemOrder, and a type without entries gives none rather
// than an empty list.
std::optional<std::vector<std::string>> DataShop::datGetShopNosByType(std::string_view itemTypeId) const {
    auto list = dataItemsSorts_.find(itemTypeId);
    if (!list) return std::nullopt;
    return *list;
}

// Scans the rows instead of the tab index because a part of the text is enough here: "1" also
// finds an entry listed under "10,12", for which datIsShopTypes with "1" is false.
std::vector<std::string> DataShop::datGetShopNosByTabType(std::string_view TabType) const {
    std::vector<std::string> out;
    for (const auto& [shopno, row] : dataItems_)
        if (row->shopTableKey.find(TabType) != std::string::npos) out.push_back(shopno);
    return out;
}

bool DataShop::datIsShopTypes(std::string_view shopno, std::string_view shopType) const {
    auto row = dataItems_.find(shopno);
    if (!row) return false;
    auto tabs = row->getShopTypes();
    return std::find(tabs.begin(), tabs.end(), shopType) != tabs.end();
}

std::vector<std::string> DataShop::datGetShopTypes(std::string_view shopno) const {
    return dataItems_.at(shopno).getShopTypes();
}

std::int64_t DataShop::datGetMilitaryLimit(std::string_view shopno) const {
    auto row = dataItems_.find(shopno);
    if (!row) return 0;
    auto rank = DataAccessor::instance().mltGetData()->MilitaryGet(row->militaryid);
    // A rank that is not found counts as no limit, just like an unknown entry.
    return rank ? rank->militaryMin : 0;
}

std::vector<std::string> DataShop::datGetAllMilitaryLimit(std::string_view militaryId) const {
    std::vector<std::string> icons;
    auto equips = DataAccessor::instance().eqpGetData();
    for (const auto& [shopno, row] : dataItems_) {
        if (row->militaryid != militaryId) continue;
        // Goods that are no equipment have no icon to show.
        if (auto equip = equips->eqpGetEquip(row->itemNo)) icons.push_back(equip->icon);
    }
    return icons;
}

// An unknown entry counts as not limited, unlike datGetActiveLimit, which goes through at.
bool DataShop::datIsLimitByGoldCup(std::string_view shopno) const {
    auto row = dataItems_.find(shopno);
    return row && row->goldcuplimit != 0;
}

bool DataShop::datIsLimitByLGoldCup(std::string_view shopno) const {
    auto row = dataItems_.find(shopno);
    return row && row->lgoldcuplimit != 0;
}

std::vector<std::pair<std::string, std::int32_t>> DataShop::datGetFrag(std::string_view shopno) const {
    const std::string& text = dataItems_.at(shopno).frag;
    std::vector<std::pair<std::string, std::int32_t>> out;
    // Rows of goods that need no fragments leave the field empty rather than writing "{}".
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return out;
    // The field is a JSON object held as text: {"5001": 3} becomes the pair ("5001", 3).
    const auto frag = jsonparse::objectValue(jsonparse::parse(text, "shop frag"), "shop frag");
    for (const auto& m : frag)
        out.emplace_back(std::string(m.key()), HelperConversions::hlpObjectToInt(m.value()));
    return out;
}

// Picks one of the comma-separated pieces at random, so repeated calls for the same entry can
// differ. With "a,b,c" the bound handed to below is 3.
std::string DataShop::datGetAnimationShow(std::string_view shopno) const {
    const ShopItemInfo& row = dataItems_.at(shopno);
    if (row.animationShow.empty()) return {};
    auto parts = splitCommas(row.animationShow);
    return parts[static_cast<std::size_t>(
        engine::Random::current().below(static_cast<std::int32_t>(parts.size())))];
}

std::optional<std::vector<std::string>> DataShop::datGetParticle(std::string_view shopno) const {
    const ShopItemInfo& row = dataItems_.at(shopno);
    if (row.particles.empty()) return std::nullopt;
    return splitCommas(row.particles);
}

// Lists what opens at exactly this level, not everything open by then: level 5 leaves out an entry
// that asks for level 3.
std::vector<DataShop::Row> DataShop::datGetUnlockShops(std::int32_t curUserLimitLv) const {
    std::vector<Row> out;
    for (const auto& [shopno, row] : dataItems_)
        if (row->userLvlimit == curUserLimitLv) out.push_back(row);
    return out;
}

// Narrows datGetUnlockShops to one entry per displayed name, so goods sold in several entries
// appear once. The first entry met is kept. The comparison uses the localized text, so different
// item numbers with the same name also merge, and the result can depend on the language.
std::vector<DataShop::Row> DataShop::datGetUserUnlockShops(std::int32_t curUserLimitLv) const {
    auto items = DataAccessor::instance().itmGetData();
    std::vector<Row> out;
    std::vector<std::string> names;
    for (const auto& row : datGetUnlockShops(curUserLimitLv)) {
        auto nameKey = items->datGetItemName(row->itemNo);
        std::string name =
            Localization::Get(nameKey ? std::optional<std::string_view>(*nameKey) : std::nullopt);
        if (std::find(names.begin(), names.end(), name) != names.end()) continue;
        names.push_back(std::move(name));
        out.push_back(row);
    }
    return out;
}

}  // namespace game
