/*
 * Answers what an item id is, whether the player can afford or may buy something, what discount
 * applies and how amounts, qualities and descriptions are shown. Static tables come from
 * DataAccessor, while the player's holdings come from ModuleServices and the current Player, so
 * results follow the live state at each call. The two purchase checks share one path: compare the
 * balance, then either open the inform window through showShortfall or go on through runPurchase.
 * The discount lookup builds on the item kinds, turning a kind into a category word first.
 */
#include "helpers/HelperItems.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Services.h"
#include "core/HelperConversions.h"
#include "data/ActivityService.h"
#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "data/DataConfig.h"
#include "data/DataItem.h"
#include "data/DataMilitary.h"
#include "data/DataShop.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperStanding.h"
#include "helpers/ItemTypes.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "platform/SocialService.h"
#include "protocol/account_items/EquipRules.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/user.h"
#include "services/ModuleServices.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// Without module services the balance reads as 0, so a price above zero then counts as too high
// and opens the shortfall window.
std::int64_t balance(const std::string& key) {
    auto* services = ModuleServices::current();
    return services ? services->eccHandle.eccGetValue(key) : 0;
}

// The inform window as the shortfall checks open it: animated, with its close button, no countdown.
void showShortfall(const std::string& message, std::function<void()> button, std::function<void()> close,
                   bool isTur, const std::string& closeText) {
    WindowParams params{{"informtext", message},
                        {"btntext", Localization::Get(std::string_view("ui_limit_makesure"))},
                        {"isUseAnimat", true},
                        {"IsCloseBtn", true},
                        {"isTur", isTur},
                        {"isshowtime", false},
                        {"waittime", std::int64_t{0}},
                        {"closeStr", closeText},
                        {"uiOrder", -1},
                        {"updateIfExit", false}};
    // An unset callback is left out of the parameters altogether instead of being stored empty.
    if (button) params.emplace("Method", std::move(button));
    if (close) params.emplace("closeMethod", std::move(close));
    UIManager::UIMShowInformWindow(params);
}

// The Lua callback takes precedence and method is then not called, so a caller passing both gets
// one purchase. The sound plays even when neither is given.
void runPurchase(const std::shared_ptr<LuaFunction>& luacallback, const std::function<void()>& method) {
    HelperGeneral::playUISound("ui_levelup_btn", std::nullopt);
    if (luacallback)
        Util::CallMethodP(luacallback);
    else if (method)
        method();
}

// The shop's category word of an item kind.
const char* categoryOf(const std::string& kind) {
    // hlpGetDisCount compares these words letter for letter with the keys of the discount groups,
    // so a word changed here alone would no longer find its discount. Kinds not named here count
    // as accessories.
    if (kind == "itm_type_pd_chassis") return "classis";
    if (kind == "itm_type_pd_turret") return "turret";
    if (kind == "itm_type_coating") return "paint";
    if (kind == "itm_type_in_consume" || kind == "itm_type_user_consume" || kind == "itm_type_out_consume")
        return "item";
    if (kind == "itm_type_pd_driver") return "drvier";
    return "accessory";
}

}  // namespace

std::string HelperItems::hlpGetItemType(std::int32_t itemId) {
    return DataShop::itemTypeOf(std::to_string(itemId));
}

std::string HelperItems::hlpGetItemType(std::string_view itemId) {
    return DataShop::itemTypeOf(itemId);
}

std::optional<std::string> HelperItems::hlpGetShopItemType(std::int32_t n) {
    if (n >= 1000 && n <= 1999) return "itm_type_pd_chassis";
    if (n >= 2000 && n <= 2999) return "itm_type_pd_turret";
    if (n >= 3000 && n <= 3999) return "itm_type_coating";
    // 4401 is picked out here, ahead of the 4200 to 4699 range that would otherwise claim it: 4401
    // is a consumable while 4400 and 4402 are "itm_type_other".
    if (n == 4401 || (n >= 4000 && n <= 4099)) return "itm_type_in_consume";
    if (n >= 4100 && n <= 4199) return "itm_type_user_consume";
    if (n >= 4200 && n <= 4699) return "itm_type_other";
    if (n >= 4700 && n <= 4799) return "itm_type_pd_giftbag";
    if (n >= 7000 && n <= 7999) return "itm_type_applique";
    return std::nullopt;
}

std::optional<std::string> HelperItems::hlpGetShopItemType(std::string_view itemId) {
    const auto n = HelperConversions::parseInt(itemId);
    if (!n) throw FormatError(fmt::format("shop item kind: '{}' is not a decimal integer", itemId));
    return hlpGetShopItemType(*n);
}

bool HelperItems::hlpIsTempEquip(std::int32_t equipno) {
    return protocol::EquipRules::kindOf(std::to_string(equipno)) == protocol::EquipKind::SuperWeapon;
}

// Only the marker values are turned away, the first by its beginning and the second by an exact
// match. Other text passes, even an empty one, without a look at the item table.
bool HelperItems::hlpIsValidItem(std::string_view itemno) {
    return !itemno.starts_with("ITM_INVALID_PREFIX") && itemno != "INVALID_ITM";
}

// Only builds the record in memory; nothing is requested from the server or added to the player's
// items, so GetItemCount does not see it.
std::shared_ptr<ItemSpace::ItemTypes> HelperItems::hlpItmCreateItem(const std::string& itemId,
                                                                    const std::string& itemno,
                                                                    std::int32_t stack) {
    auto item = std::make_shared<ItemSpace::ItemTypes>();
    item->record.set_id(itemId);
    item->record.set_itemno(itemno);
    item->record.set_total(stack);
    return item;
}

std::int64_t HelperItems::GetItemCount(const std::string& itemno) {
    auto* services = ModuleServices::current();
    if (!services) return 0;
    const auto item = services->itmHandle.itmGetItem(itemno);
    return item ? item->total() : 0;
}

void HelperItems::hlpBuyCoinLimit(std::int64_t needcoincount, std::function<void()> buttonMethod, bool isTur,
                                  const std::shared_ptr<LuaFunction>& luacallback,
                                  std::function<void()> closebtn) {
    // Holding exactly the price is enough: against a need of 500, a balance of 500 runs the
    // purchase and 499 opens the window. The closing callback is used only in the second case.
    if (balance("dollar") < needcoincount) {
        HelperGeneral::playUISound("ui_button_click", std::nullopt);
        showShortfall(Localization::Get(std::string_view("ui_coin_less")), nullptr, std::move(closebtn),
                      isTur, Localization::Get(std::string_view("ui_limit_canel")));
        return;
    }
    runPurchase(luacallback, buttonMethod);
}

void HelperItems::hlpBuyDDLimit(std::int64_t needDDCount, std::function<void()> buyMethod, bool isTur,
                                const std::shared_ptr<LuaFunction>& luacallback) {
    if (balance("crystal") < needDDCount) {
        HelperGeneral::playUISound("ui_button_click", std::nullopt);
        // The window runs this when its button is pressed, after hlpBuyDDLimit has returned, so it
        // captures nothing from the call. The purchase is not resumed after recharging; buyMethod
        // is dropped on this path.
        auto recharge = [] {
            Util::CallMethodP("LuaUIManager.Open", "RechargeWindow", Util::NewTextTable({{"tabKey", "dd"}}),
                              {}, {}, 1);
        };
        showShortfall(Localization::Get(std::string_view("ui_dd_less")), recharge, nullptr, isTur,
                      Localization::Get(std::string_view("ui_limit_canel")));
        return;
    }
    runPurchase(luacallback, buyMethod);
}

void HelperItems::hlpItemLimitMsg(const std::string& itemname, std::function<void()> gotomettod) {
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    args.push_back(itemname);
    const std::string pattern = Localization::Get(std::string_view("ui_item_limit_des"));
    std::string message;
    // The pattern is localised text known only at run time, so a translation with a faulty
    // placeholder cannot be caught earlier. It is then shown unformatted instead of the exception
    // leaving this function.
    try {
        message = fmt::vformat(pattern, args);
    } catch (const fmt::format_error&) {
        message = pattern;
    }
    WindowParams params{{"informtext", message},
                        {"btntext", Localization::Get(std::string_view("ui_makesure"))},
                        {"isUseAnimat", true},
                        {"IsCloseBtn", true},
                        {"isTur", false},
                        {"isshowtime", false},
                        {"waittime", std::int64_t{0}},
                        {"uiOrder", -1},
                        {"updateIfExit", false}};
    if (gotomettod) params.emplace("Method", std::move(gotomettod));
    UIManager::UIMShowInformWindow(params);
}

bool HelperItems::hlpItemLimit(const std::string& itemtype, std::int64_t count, itemlimitinfo& limitinfo) {
    // Resetting first means limitinfo never carries data from an earlier call: after a false
    // result it holds the asked key, no name and a count of 0.
    limitinfo = itemlimitinfo{itemtype, std::nullopt, 0};
    if (itemtype.empty()) return false;
    const Player* player = Player::current();
    if (itemtype == "dollar" || itemtype == "crystal") {
        // False also covers what cannot be checked: an empty key, no logged-in user or an item the
        // table lacks. It is therefore no proof that the player holds enough.
        if (!player || !player->user) return false;
        const std::int64_t held = itemtype == "dollar" ? player->user->dollar() : player->user->crystal();
        if (held >= count) return false;
        limitinfo.hascount = held;
        return true;
    }
    const auto row = DataAccessor::instance().itmGetData()->datGetItem(itemtype);
    if (!row) return false;
    const std::int64_t held = GetItemCount(itemtype);
    // With 30 held and 50 asked for, this goes on to return true with hascount 30; with 50 held
    // nothing is short.
    if (held >= count) return false;
    limitinfo.name = row->itemNameKey;
    limitinfo.hascount = held;
    return true;
}

bool HelperItems::isshopbuylimit(const std::string& shopno, std::string& limitkey, std::any& value) {
    const auto& data = DataAccessor::instance();
    const auto row = data.shopGetData()->datGetShopInfo(shopno);
    if (!row) throw KeyNotFoundError(fmt::format("shop table: no row '{}'", shopno));
    const Player* player = Player::current();
    const protocol::User empty;
    // Without a player an empty record stands in, so the comparisons below run on its default
    // values and need no null checks of their own.
    const protocol::User& user = player && player->user ? *player->user : empty;
    bool limited = false;
    // Checks do not stop at the first failure; a later one overwrites the key. Level 5 and vip 0
    // against limits of 10 and 2 set "lv" first and end as "vip" with 2. The military and cup
    // checks pass no value and leave the caller's as it was, so value goes with the other keys
    // only.
    auto fail = [&](const char* key, std::optional<std::any> v = std::nullopt) {
        limitkey = key;
        if (v) value = *v;
        limited = true;
    };
    if (user.lv() < row->userLvlimit) fail("lv", row->userLvlimit);
    if (user.vip() < row->viplimit) fail("vip", row->viplimit);
    if (user.termlv() < row->usertermlv) fail("termlv", row->usertermlv);
    // An empty id and "0" both mean that the entry asks for no rank.
    if (!row->militaryid.empty() && row->militaryid != "0") {
        // A rank the military table does not hold cannot be reached.
        const auto rank = data.mltGetData()->MilitaryGet(row->militaryid);
        if (!rank || user.militaryrank() < rank->militaryMin) fail("military");
    }
    if (row->goldcuplimit > 0 && !HelperStanding::GoldCupIsOn()) fail("goldcup");
    if (row->lgoldcuplimit > 0 && !HelperStanding::LGoldCupIsOn()) fail("lgoldcup");
    if (row->legionlimit > 0) {
        const auto level = Services::current().get<SocialService>().currentLegionLevel();
        // A player without a legion has no level and fails the requirement just like one whose
        // legion is too low.
        if (!level || *level < row->legionlimit) fail("legionlv", row->legionlimit);
    }
    // Being the last check, a missing achievement is reported over every other failure.
    if (!row->achievement.empty() &&
        !Services::current().get<SocialService>().isQuestFinished(row->achievement)) {
        fail("achieve", row->achievement);
        return true;
    }
    return limited;
}

std::int32_t HelperItems::hlpGetDisCount(const std::string& shopno) {
    const auto groups = Services::current().get<ActivityService>().discountGroups();
    std::int32_t result = 100;
    if (groups.empty()) return result;
    const std::string category =
        categoryOf(hlpGetItemType(DataAccessor::instance().shopGetData()->datGetItemno(shopno)));
    // Later groups override earlier ones. If the first gives this entry's category 80 and its shop
    // number 70, the result is 70; a following group with "all" at 90 makes it 90. A group that
    // names none of the three keys leaves the result alone.
    for (const auto& [group, entries] : groups) {
        const auto& shares = entries;  // a lambda names a plain reference, not the binding
        auto find = [&](std::string_view key) -> const std::int32_t* {
            for (const auto& [k, percent] : shares)
                if (k == key) return &percent;
            return nullptr;
        };
        // Inside one group "all" settles the matter, so its category and shop entries are not
        // looked at.
        if (const auto* all = find("all")) {
            result = *all;
            continue;
        }
        // The shop number is looked up after the category, so the more specific entry wins.
        if (const auto* byCategory = find(category)) result = *byCategory;
        if (const auto* byShop = find(shopno)) result = *byShop;
    }
    return result;
}

std::string HelperItems::hlpGetMoneyStr(std::int64_t money) {
    // Division truncates toward zero, so both parts carry the sign: -1500 gives -1 and -500, which
    // add up to "-1.5K". Likewise 999 stays "999" and 2000 becomes "2K".
    const std::int64_t q = money / 1000;
    const std::int64_t r = money % 1000;
    // Amounts of a thousand or more either way read in thousands, negative ones with their sign.
    if (q == 0) return std::to_string(r);
    if (r == 0) return fmt::format("{}K", q);
    const float thousands = static_cast<float>(q) + static_cast<float>(r) / 1000.0f;
    // Seven significant digits hide the float's rounding noise and drop trailing zeros: 12345678
    // reads "12345.68K".
    return fmt::format("{:.7g}K", thousands);
}

glm::vec4 HelperItems::hlpGetItemColor(const std::string& itemno) {
    const std::int32_t index = DataAccessor::instance().itmGetData()->datGetitemColoridx(itemno);
    // Items have no orange quality: their index 5 reads white like every other unknown one.
    return index == 5 ? DataConfig::kWhite : hlpGetAccessoryColor(index);
}

glm::vec4 HelperItems::hlpGetAccessoryColor(std::int32_t colorid) {
    switch (colorid) {
        case 2:
            return DataConfig::kGreen;
        case 3:
            return DataConfig::kBlue;
        case 4:
            return DataConfig::kMagenta;
        case 5:
            return DataConfig::kOrange;
        default:
            return DataConfig::kWhite;
    }
}

std::string HelperItems::hlpGetItemDesc(std::string_view itemno) {
    const auto& data = DataAccessor::instance();
    const auto item = data.itmGetData()->datGetItem(std::string(itemno));
    if (!item) return {};
    std::string des = Localization::Get(item->itemDescKey);
    if (item->buffList.empty()) return des;
    // Only the first buff of the list can fill the text; when it is unknown or of another mode,
    // the description is returned with its placeholder untouched.
    const auto buff = data.bufGetData()->buffGetShared(item->buffList.front());
    if (!buff || buff->mode != "N") return des;
    std::int32_t value = HelperConversions::hlpObjectToInt(buff->value);
    // Integer division drops part seconds: 3000 and 3500 both fill in 3.
    if (buff->effectKey == "STEALTH") value /= 1000;
    return formatComposite(des, {std::to_string(value)});
}

}  // namespace game
