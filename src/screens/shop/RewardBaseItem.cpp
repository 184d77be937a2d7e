/*
 * Turns one reward line into an icon and a short text. lookOf does the choosing without touching a
 * row: it tries the fixed currency table first, then the driver, equipment, skin and item data in
 * that order. itemRefresh puts the resulting Look on the row and loads the icon through iconSlot_,
 * which objDisable cancels when the row returns to the pool.
 */
#include "screens/shop/RewardBaseItem.h"

#include <fmt/format.h>

#include <map>

#include "data/DataAccessor.h"
#include "data/DataDriver.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/DataRewardBase.h"
#include "data/DataSkin.h"
#include "data/EquipInfo.h"
#include "data/HelperTimeTexts.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// Chooses the text form: a count of 5 reads "x5" as Amount and "+5" as VipExp, while Time ignores
// the count and formats the line's lift.
enum class Shows { Amount, Time, VipExp };

struct CurrencyCase {
    const char* iconName;
    Shows shows;
};

// The nine currency keys and how a line of each reads; built once for every row.
const std::map<std::string, CurrencyCase, std::less<>>& currencyCases() {
    static const std::map<std::string, CurrencyCase, std::less<>> cases{
        {"crystal", {"ui_jewe", Shows::Amount}},       {"medal", {"icon_4734", Shows::Amount}},
        {"chestkey", {"ui_chest_key", Shows::Amount}}, {"exp", {"icon_exp", Shows::Amount}},
        {"power", {"ui_oil", Shows::Amount}},          {"dollar", {"ui_coin_more", Shows::Amount}},
        {"score", {"ui_score", Shows::Amount}},        {"vip", {"ui_viptime", Shows::Time}},
        {"vipexp", {"ui_vippt", Shows::VipExp}}};
    return cases;
}

// 86400 seconds are one day: from there on the day format is used, while 86399 still takes the
// hour and minute format.
std::string remainingTime(std::int32_t seconds) {
    return seconds >= 86400 ? HelperTimeTexts::hlpGetCountDownTimeStringD(seconds, false)
                            : HelperTimeTexts::hlpGetCountDownTimeStringHM(seconds, false);
}

// Uses the multiplication sign, unlike the plain letter x of the currency lines.
std::string times(std::int32_t count) {
    return fmt::format("\u00d7{0}", count);
}

}  // namespace

RewardBaseItem::Look RewardBaseItem::lookOf(const RewardBaseData& line) {
    Look look;
    if (const auto it = currencyCases().find(line.type); it != currencyCases().end()) {
        look.iconName = it->second.iconName;
        switch (it->second.shows) {
            case Shows::Amount:
                look.text = fmt::format("x{0}", line.count);
                break;
            case Shows::Time:
                look.text = remainingTime(line.lift);
                break;
            case Shows::VipExp:
                look.text = fmt::format("+{0}", line.count);
                break;
        }
        return look;
    }
    const auto& data = DataAccessor::instance();
    // A lift above zero marks something lent for a time, so the time replaces the count; with lift
    // 0 and count 3 the text is the count.
    const auto timedOrCount = [&] { return line.lift > 0 ? remainingTime(line.lift) : times(line.count); };
    // The first table that knows the type wins, so the order matters if a key is in two of them.
    // Equipment and items keep the default bundle "icon_item"; drivers and skins name their own.
    if (data.driverGetData()->driverGet(line.type)) {
        look.bundle = "icon_driver";
        look.iconName = data.driverGetData()->driverHeadIconGet(line.type).value_or("");
        look.text = times(line.count);
    } else if (const auto equip = data.eqpGetData()->eqpGetEquip(line.type)) {
        look.iconName = equip->icon;
        look.text = timedOrCount();
    } else if (const auto skin = data.skinGetData()->skinGet(line.type)) {
        look.bundle = "icon_skin";
        look.iconName = skin->iconName;
        look.text = timedOrCount();
    } else if (const auto item = data.itmGetData()->datGetItem(line.type)) {
        look.iconName = item->itemIcon;
        look.text = times(line.count);
    }
    // A type that no table knows comes back with an empty icon name and text, which leaves the
    // image off and the label blank.
    return look;
}

void RewardBaseItem::itemRefresh(const std::any& datas) {
    // The pointer form of any_cast gives null for another type instead of throwing, and the row
    // then stays as it is.
    const auto* line = std::any_cast<RewardBaseData>(&datas);
    if (!line) return;
    const Look look = lookOf(*line);
    iconSlot_.load(icon, look.bundle, look.iconName);
    if (auto* t = value.get()) t->setText(look.text);
}

void RewardBaseItem::objEnable() {
    ObjectCache::objEnable();
    // A pooled row may come back with a scale from its earlier use or parent.
    transform()->setLocalScale(glm::vec3(1.0f));
}

void RewardBaseItem::objDisable(engine::Transform* poolroot) {
    // Cancelled first, so a sprite still loading cannot land on a pooled row.
    iconSlot_.cancel();
    ObjectCache::objDisable(poolroot);
}

void RewardBaseItem::describe(engine::TypeBuilder<RewardBaseItem>& t) {
    t.field("icon", &RewardBaseItem::icon).field("value", &RewardBaseItem::value);
}

}  // namespace game
