/*
 * Turns rewards into what the screens show. hlpGetItemGains compares the new totals and end times
 * with what the player holds now, and hlpShowGetItem puts the differences in a window; both must
 * therefore run before the holdings are updated, or the differences vanish. describe resolves a
 * single reward id to icon, amount text and name by trying fixed ids first and the data tables
 * after. The remaining functions read mail reward texts, tell which rewards are shown by time, and
 * prepare shop prices through describe.
 */
#include "helpers/HelperRewards.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include <algorithm>
#include <limits>

#include "base/Errors.h"
#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataCollect.h"
#include "data/DataConfig.h"
#include "data/DataDriver.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/DataSkin.h"
#include "data/DriverInfo.h"
#include "data/EquipInfo.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "helpers/HelperItems.h"
#include "helpers/TankUtils.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/skin.h"
#include "protocol/account_items/user.h"
#include "protocol/room/BattleWinReceives.h"
#include "protocol/room/RoomTexts.h"
#include "services/ModuleServices.h"
#include "ui/UIManager.h"

namespace game {
namespace {

namespace json = boost::json;
using Dic = GetItemsWindow::ItemDic;

// A gain as the window counts it: one that does not fit shows as the largest count it can hold.
std::int32_t countOf(std::int64_t gain) {
    // Without the clamp the cast would wrap: a gain of 3,000,000,000 would turn into
    // -1,294,967,296.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(gain, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A repeated key replaces the earlier value and keeps its place; the two are not added up. New
// keys go to the end, so the entries stay in the order in which they were first set.
void set(Dic& dic, const std::string& key, GetItemsWindow::CountLeftTime value) {
    auto it = std::find_if(dic.begin(), dic.end(), [&](const auto& e) { return e.first == key; });
    if (it == dic.end())
        dic.emplace_back(key, value);
    else
        it->second = value;
}

// The result points into the list, so it must not be kept across a later set, which may move the
// entries.
const GetItemsWindow::CountLeftTime* find(const Dic& dic, const std::string& key) {
    auto it = std::find_if(dic.begin(), dic.end(), [&](const auto& e) { return e.first == key; });
    return it == dic.end() ? nullptr : &it->second;
}

// A coating that belongs to its tank: its row names a tank whose own row names it back.
bool ownCoating(const std::string& equipno) {
    // Both directions must agree: a coating "c1" naming tank "t1" counts only if the row of "t1"
    // names "c1". A coating without a tank, or with one the table lacks, does not count.
    const auto& equips = *DataAccessor::instance().eqpGetData();
    const auto row = equips.eqpGetEquip(equipno);
    if (!row || row->tank_no.empty()) return false;
    const auto tank = equips.eqpGetEquip(row->tank_no);
    return tank && tank->tank_no == equipno;
}

// Uses the multiplication sign, so 3 gives "×3"; the currencies further down use a plain letter x
// instead.
std::string times(std::int32_t count) {
    return fmt::format("\u00d7{0}", count);
}

// Takes a duration in seconds. Zero and negative values both read as permanent, so an expired time
// must be sorted out before it gets here.
std::string remaining(std::int32_t lefttime) {
    return lefttime >= 1 ? HelperTimeTexts::hlpGetCountDownTimeStringDHMS(lefttime, false)
                         : Localization::Get(std::string_view("ui_item_right_forever"));
}

}  // namespace

// The numbers in gits are new totals, not amounts to add. The result holds one entry per gain,
// with either a count or a time in seconds, and show tells whether something is worth a window.
// Without a player, user record or services the list is empty and show is false.
Dic HelperRewards::hlpGetItemGains(const GetItemsType& gits, bool isshowexp, bool& show) {
    show = false;
    Dic dic;
    const Player* player = Player::current();
    auto* services = ModuleServices::current();
    if (!player || !player->user || !services) return dic;
    const protocol::User& user = *player->user;
    // The clock gives milliseconds while the end times of equipment and skins are in seconds;
    // without the division every timed one would look expired.
    const std::int64_t nowSeconds = player->plyGetCurSeverTime() / 1000;

    // Only increases are entered, so an amount that was spent is left out. Medals going from 100
    // to 120 give {20, 0}; with asTime set, a VIP time going from 4000 to 5000 gives {0, 1000}.
    auto gain = [&](const char* key, std::int64_t now, std::int64_t current, bool asTime = false) {
        if (now <= current) return;
        const std::int32_t diff = countOf(now - current);
        set(dic, key,
            asTime ? GetItemsWindow::CountLeftTime{0, diff} : GetItemsWindow::CountLeftTime{diff, 0});
        show = true;
    };
    gain("medal", gits.medal, user.medal());
    gain("chestkey", gits.chestkey, user.chestkey());
    gain("dollar", gits.dollar, services->eccHandle.eccGetValue("dollar"));
    gain("crystal", gits.crystal, services->eccHandle.eccGetValue("crystal"));
    gain("power", gits.power, services->powerHandle.PorGetPower());
    gain("score", gits.termscore, user.termscore());
    gain("vip", gits.viptime, user.viptime(), true);
    gain("goldcup", gits.goldcup, user.goldcup());
    gain("lgoldcup", gits.lgoldcup, user.lgoldcup());

    // Experience counts from zero within each level, so it can drop on a level-up, and the level
    // is tested as well. Going from level 3 with 80 to level 5 with 10, where levels 3 and 4 need
    // 100 and 150, gives 10 - 80 + 100 + 150 = 180.
    if (isshowexp && (gits.exp > user.exp() || gits.lv > user.lv())) {
        const auto& config = *DataAccessor::instance().configGetData();
        std::int64_t total = gits.exp - user.exp();
        for (std::int32_t level = user.lv(); level < gits.lv; ++level)
            total += config.dtcGetUserLevelUpExp(level);
        set(dic, "exp", {countOf(total), 0});
        show = true;
    }

    for (const auto& item : gits.items) {
        if (!item) continue;
        const std::string itemno = item->itemno().value_or("");
        // The held stack is found by the item's own id, while the entry is keyed by its item
        // number. A stack already held counts by its growth, so 8 against 5 gives 3; an unknown
        // one counts in full.
        const auto owned = services->itmHandle.itmGetItemById(item->id().value_or(""));
        if (owned) {
            if (item->total() - owned->total() >= 1) set(dic, itemno, {item->total() - owned->total(), 0});
        } else {
            set(dic, itemno, {item->total(), 0});
        }
        // A new stack with a total of 0 still leaves an entry, but does not by itself make the
        // window worth showing.
        if (const auto* entry = find(dic, itemno); entry && (entry->count > 0 || entry->lefttime > 0))
            show = true;
    }

    // Equipment and skins: a permanent one is new only when not owned; a timed one adds its time.
    auto timed = [&](const std::string& number, std::int32_t lefttime, bool owned, int ownedLeft,
                     std::int32_t ownedLefttime) {
        // A negative time marks a permanent reward and is passed on unchanged, so the window
        // receives the mark itself and not a duration.
        if (lefttime < 0) {
            if (!owned) {
                set(dic, number, {0, lefttime});
                show = true;
            }
            return;
        }
        if (number.empty()) return;
        // The time is a moment and not a duration, so the clock is subtracted. Less than one
        // second left means the reward has already run out and is skipped.
        const std::int64_t left = lefttime - nowSeconds;
        if (left < 1) return;
        // Time still running is extended, so only the added part counts: at 1000, an end moving
        // from 1500 to 1800 gives 300, while the same reward not owned, or owned but expired,
        // gives the full 800.
        if (owned && ownedLeft >= 1) {
            if (lefttime > ownedLefttime) set(dic, number, {0, lefttime - ownedLefttime});
            // Set even when the end did not move and no entry was made, so show can be true with
            // an empty list. That is why hlpShowGetItem tests both.
            show = true;
            return;
        }
        set(dic, number, {0, countOf(left)});
        show = true;
    };
    for (const auto& equip : gits.equips) {
        if (!equip) continue;
        const std::string equipno = equip->equipno().value_or("");
        const std::string kind = HelperItems::hlpGetItemType(equipno);
        // A chassis is left out whether it is owned or not, and so is a coating paired with its
        // own tank. Other coatings go through the timed rule like the rest of the equipment.
        if (kind == "itm_type_pd_chassis") continue;
        if (kind == "itm_type_coating" && ownCoating(equipno)) continue;
        const auto owned = services->eqcHandle.eqcGetEquip(equipno);
        timed(equipno, equip->lefttime(), owned != nullptr, services->eqcHandle.eqcGetLeftTime(equipno),
              owned ? owned->lefttime() : 0);
    }
    for (const auto& skin : gits.skins) {
        if (!skin) continue;
        const std::string skinno = skin->skinno().value_or("");
        const auto owned = services->skinHandle.getSkin(skinno);
        timed(skinno, skin->lefttime(), owned != nullptr, services->skinHandle.skinGetLeftTime(skinno),
              owned ? owned->lefttime() : 0);
    }
    return dic;
}

// When there is nothing to show, method is dropped without being called, so a caller must not rely
// on it to carry on its flow.
void HelperRewards::hlpShowGetItem(const GetItemsType& gits, std::function<void()> method, bool isTur,
                                   const std::optional<std::string>& title, bool isshowexp) {
    bool show = false;
    const Dic dic = hlpGetItemGains(gits, isshowexp, show);
    // A window without a single entry would only show its title.
    if (!show || dic.empty()) return;
    const std::string heading =
        title && !title->empty() ? *title : Localization::Get(std::string_view("ui_getitem_title"));
    WindowParams params{{"itemDic", dic}, {"title", heading}};
    // The entry is added only for a callable function, so a window that finds a callback in its
    // parameters can run it.
    if (method) params.emplace("callback", std::move(method));
    UIManager::ShowRequest request;
    request.winType = WindowType::WT_TIP;
    request.tweenType = TweenType::ZOOM;
    request.closeAll = false;
    request.showMask = true;
    request.updateIfExist = 1;
    request.pointwhere = true;
    request.isTur = isTur;
    UIManager::UIMShowWindow(GetItemsWindow::kWindowName, &params, request);
}

// Icon and name are looked up separately, so one may be present without the other. An id that
// neither lookup knows leaves icon, text and name unset, with "icon_item" as the source.
RewardDescription HelperRewards::describe(const std::string& id, std::int32_t count, std::int32_t lefttime) {
    RewardDescription d;
    GetUnKnowIdResourceAndDes(id, count, lefttime, d.sourcekey, d.iconname, d.des);
    GetTypeName(id, d.name);
    return d;
}

// The first match wins: fixed currencies, the two VIP ids, then drivers, equipment, skins, items
// and letters. An id found in two tables takes the earlier one, so changing the order can change
// icons. The outputs are reset first, so nothing from an earlier call stays behind.
void HelperRewards::GetUnKnowIdResourceAndDes(const std::string& id, std::int32_t count,
                                              std::int32_t lefttime, std::string& sourcekey,
                                              std::optional<std::string>& iconname,
                                              std::optional<std::string>& des) {
    sourcekey = "icon_item";
    iconname.reset();
    des.reset();
    static const std::map<std::string, std::string> currencies{
        {"collect", "ui_chest"},     {"goldcup", "ui_goldcup"}, {"lgoldcup", "ui_team_goldcup"},
        {"crystal", "ui_jewe"},      {"exp", "ui_result_exp"},  {"power", "ui_oil"},
        {"dollar", "ui_coin_more"},  {"score", "ui_score"},     {"medal", "icon_4734"},
        {"chestkey", "ui_chest_key"}};
    if (const auto it = currencies.find(id); it != currencies.end()) {
        iconname = it->second;
        des = fmt::format("x{0}", count);
        return;
    }
    if (id == "vip") {
        iconname = "ui_viptime";
        // 86400 seconds are one day: from there on the day format is used, and 86399 still gets
        // hours and minutes.
        des = lefttime >= 86400 ? HelperTimeTexts::hlpGetCountDownTimeStringD(lefttime, false)
                                : HelperTimeTexts::hlpGetCountDownTimeStringHM(lefttime, false);
        return;
    }
    if (id == "vipexp") {
        iconname = "ui_vippt";
        des = fmt::format("+{0}", count);
        return;
    }
    if (id.empty()) return;
    const auto& data = DataAccessor::instance();
    // The table that knows the id also decides which argument is shown: drivers, items and letters
    // show the count, equipment and skins the time left.
    if (const auto driver = data.driverGetData()->driverGet(id)) {
        sourcekey = "icon_driver";
        iconname = data.driverGetData()->driverHeadIconGet(id);
        des = times(count);
    } else if (const auto equip = data.eqpGetData()->eqpGetEquip(id)) {
        iconname = equip->icon;
        des = remaining(lefttime);
    } else if (const auto skin = data.skinGetData()->skinGet(id)) {
        sourcekey = "icon_skin";
        iconname = skin->iconName;
        des = remaining(lefttime);
    } else if (const auto item = data.itmGetData()->datGetItem(id)) {
        iconname = item->itemIcon;
        des = times(count);
    } else if (const auto letter = data.collectGetData()->lettersGet(id)) {
        sourcekey = "icon_collect";
        iconname = letter->show;
        des = times(count);
    }
}

// Gives the name as the tables hold it, without looking it up in Localization. The tables are
// tried in the same order as for the icon, so both come from the same row. Letters are not
// searched, and "goldcup", "chestkey" and "vip" have no fixed name here, so they get one only if a
// table knows them.
void HelperRewards::GetTypeName(const std::string& typeId, std::optional<std::string>& name) {
    name.reset();
    static const std::map<std::string, std::string> currencies{{"lgoldcup", "ui_ddreward_item_des_lgoldcup"},
                                                               {"crystal", "ui_ddreward_item_des_crystal"},
                                                               {"exp", "ui_ddreward_item_des_exp"},
                                                               {"power", "ui_ddreward_item_des_power"},
                                                               {"dollar", "ui_ddreward_item_des_dollar"},
                                                               {"score", "ui_ddreward_item_des_score"},
                                                               {"medal", "item_name_4734"}};
    if (const auto it = currencies.find(typeId); it != currencies.end()) {
        name = it->second;
        return;
    }
    const auto& data = DataAccessor::instance();
    if (const auto driver = data.driverGetData()->driverGet(typeId))
        name = driver->driverName;
    else if (const auto equip = data.eqpGetData()->eqpGetEquip(typeId))
        name = equip->name;
    else if (const auto skin = data.skinGetData()->skinGet(typeId))
        name = skin->skinName;
    else if (const auto item = data.itmGetData()->datGetItem(typeId))
        name = item->itemNameKey;
}

// Each member maps a reward id to a text of count, star and seconds: "3_2_3600" gives 3, 2 and
// 3600. Empty input gives an empty map, but a text with fewer than three parts throws and the
// whole mail yields nothing; parts after the third are ignored.
std::map<std::string, HelperRewards::AsMailExtrRewardCountInfo> HelperRewards::GetAsMailExtrRewards(
    std::string_view ExtrJson) {
    std::map<std::string, AsMailExtrRewardCountInfo> out;
    if (ExtrJson.empty()) return out;
    json::error_code ec;
    const json::value v = json::parse(ExtrJson, ec);
    if (ec || !v.is_object())
        throw MalformedInputError(fmt::format("mail extra '{}' is not a JSON object", ExtrJson));
    for (const auto& member : v.as_object()) {
        const std::string text = HelperConversions::hlpTextForm(member.value());
        const auto parts = protocol::RoomTexts::split(text);
        if (parts.size() < 3)
            throw MalformedInputError(fmt::format("mail extra member '{}': '{}' needs count_star_seconds",
                                                  std::string(member.key()), text));
        out[std::string(member.key())] = {HelperConversions::hlpObjectToInt(parts[0]),
                                          HelperConversions::hlpObjectToInt(parts[1]),
                                          HelperConversions::hlpObjectToInt(parts[2])};
    }
    return out;
}

bool HelperRewards::isCoating(std::string_view itemno) {
    return HelperItems::hlpGetItemType(itemno) == "itm_type_coating";
}

bool HelperRewards::IsShowLiftTime(std::string_view str) {
    if (str.empty()) return false;
    if (str == "vip") return true;
    // The same timed rule as the battle-win entries: coatings and the temporary weapons count by time.
    if (!protocol::RoomTexts::toInt32(str)) return false;
    return isCoating(str) || protocol::BattleWinReceives::isTemporaryWeapon(str);
}

// Reads the id from the second entry and the amount from the third; the first is not used. The id
// is returned even when no icon could be had, so the caller can still show the price.
std::string HelperRewards::hlpGetShopBuyUseType(const std::vector<std::string>& basebuydata,
                                                std::optional<std::string>& iconsprite, std::int32_t& count) {
    iconsprite.reset();
    if (basebuydata.size() < 3) throw ArgumentError("a shop price entry needs its id and amount");
    const std::string& id = basebuydata[1];
    count = HelperConversions::hlpObjectToInt(basebuydata[2]);
    // The amount is passed both as count and as time, since the id decides which of the two
    // matters. Only the icon fields of the result are used.
    const RewardDescription d = describe(id, count, count);
    if (!d.iconname) return id;
    // Only an icon at hand before this returns is taken; a later arrival finds nobody waiting.
    auto arrived = std::make_shared<std::optional<std::string>>();
    // Shared with the callback instead of being captured by reference, because the callback may
    // run after this function has returned, when its locals no longer exist.
    auto waiting = std::make_shared<bool>(true);
    TankUtils::tkuGetObjectHolderRes(
        d.sourcekey, *d.iconname,
        [arrived, waiting, name = *d.iconname](const TankUtils::Asset& asset) {
            if (*waiting && asset) *arrived = name;
        },
        false);
    *waiting = false;
    // Stays unset when the icon was not delivered during the call above or arrived as a null
    // asset.
    iconsprite = *arrived;
    return id;
}

}  // namespace game
