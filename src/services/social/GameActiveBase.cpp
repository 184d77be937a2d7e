/*
 * Keeps the settings and progress of limited-time activities and answers what they allow at the
 * moment: which restricted shop items can be bought, what has been spent and taken, and what
 * percent of the price an upgrade costs. Push handlers parse an activity's JSON text into maps.
 * Offers and discounts keep the activity record beside their values, and queries compare its times
 * with the server clock again, so they lapse without being removed. Spend-to-earn data has no such
 * check on reading; it is erased when its ended activity is pushed.
 */
#include "services/social/GameActiveBase.h"

#include <algorithm>
#include <optional>

#include <boost/json.hpp>

#include "base/Errors.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/DataDriver.h"
#include "data/DataEquip.h"
#include "data/DataEquipPart.h"
#include "data/DataShop.h"
#include "net/Player.h"
#include "protocol/social_activity/social_records.h"
#include "services/ModuleServices.h"
#include "services/social/ActiveJson.h"
#include "ui/UINoticePoint.h"

namespace game {
namespace {

namespace json = boost::json;
using H = HelperConversions;

// Milliseconds, from the player's server clock when there is a player and from the local helper
// otherwise.
std::int64_t serverNow() {
    Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() : H::hlpGetMilliseconds();
}

bool playing(const protocol::ClientActive& entry) {
    return GameActiveBase::isActivePlaying(entry.start(), entry.endtime());
}

}  // namespace

// Start and end are in seconds, the clock in milliseconds, hence the factor of 1000. Both ends
// count as playing, and an end of 0 means no end: with start 100 and end 200 it plays from 100000
// to 200000 ms, and at 200001 it is over.
bool GameActiveBase::isActivePlaying(std::int64_t start, std::int64_t end) {
    const std::int64_t now = serverNow();
    return start * 1000 <= now && (end == 0 || now <= end * 1000);
}

// ------------------------------------------------------------------ festival offers

void ActiveFestivalbuyTime::actPushActive(const std::shared_ptr<ActiveInfo>& activeInfo,
                                          const std::shared_ptr<protocol::ClientActive>& clientActive) {
    if (!activeInfo || !clientActive || !playing(*clientActive)) return;
    // A repeated push of the same id replaces the earlier item list and times.
    _actFestivalbuyTimeMap[activeInfo->id] = {H::hlpGetStringArrayFromJson(activeInfo->extr), clientActive};
    Logger::Log("[Push Active] Festivalbuy Time id = " + activeInfo->id, "white");
}

bool ActiveFestivalbuyTime::actCanBuyFestivalbuyTime(const std::string& shopno) const {
    const auto shop = DataAccessor::instance().shopGetData();
    // The restriction applies just to items marked with an activity limit; an unknown item or one
    // without the mark is answered with true. Past this point a running activity must list the
    // item.
    if (!shop->datGetShopInfo(shopno) || !shop->datGetActiveLimit(shopno)) return true;
    for (const auto& [id, data] : _actFestivalbuyTimeMap) {
        // An entry can lack its item list or its record; it then permits nothing and the search
        // goes on.
        if (!data.shopsno || !data.clientActive) continue;
        if (std::find(data.shopsno->begin(), data.shopsno->end(), shopno) != data.shopsno->end() &&
            playing(*data.clientActive))
            return true;
    }
    return false;
}

// ------------------------------------------------------------------ spend-to-earn

void ActiveCostGetReward::actPushActive(const std::shared_ptr<ActiveInfo>& activeInfo,
                                        const std::shared_ptr<protocol::ClientActive>& clientActive) {
    // An ended activity drops its own spent data; the other spend-to-earn activities keep theirs.
    if (activeInfo && clientActive && !playing(*clientActive)) _actCostGetRewardMap.erase(activeInfo->id);
}

void ActiveCostGetReward::actUpdateActive(const std::shared_ptr<protocol::Active>& active) {
    if (!active) return;
    // Filled as a local and moved into the map at the end, so an exception over a malformed record
    // leaves the activity's earlier data untouched.
    ACTCostGetRewardData data;
    const std::string& option = active->optioninfo();
    // An empty text or "{}" means nothing spent and nothing taken; the empty data is still stored
    // and replaces what was held.
    if (!option.empty() && option != "{}") {
        const json::value root = activejson::parse(option, "a spend-to-earn record");
        const json::object& o = activejson::objectOf(root, "a spend-to-earn record");
        if (const auto* cost = o.if_contains("cost")) {
            const json::value spent = activejson::nested(*cost, "the amounts spent");
            for (const auto& member : activejson::objectOf(spent, "the amounts spent"))
                data.HasCostMap[std::string(member.key())] = H::hlpObjectToInt(member.value());
        }
        if (const auto* rewards = o.if_contains("rewards")) {
            const json::value flags = activejson::nested(*rewards, "the taken steps");
            if (!flags.is_array()) throw FormatError("the taken steps are not a JSON array");
            for (const auto& flag : flags.as_array()) {
                // An element whose text is empty is skipped, so it does not turn into a step
                // number.
                const std::string text = H::hlpTextForm(flag);
                if (!text.empty()) data.hasrewardsign.push_back(H::hlpObjectToInt(text));
            }
        }
    }
    const std::string activeno = active->activeno().value_or("");
    // The type of the first reward tier stands for the whole activity in the notice check. The
    // mark is only raised here, not taken down, and an activity without tiers raises none.
    const auto tiers = DataAccessor::instance().activeGetData()->getConditionReward(activeno);
    if (!tiers.empty())
        if (ModuleServices* services = ModuleServices::current();
            services && services->activeHandle.isNoticeActiveCost(activeno, tiers.front().type))
            UINoticePoint::NoticeMapUpdate(UINoticeConfig::ActivecostNotice, true, "common");
    _actCostGetRewardMap[activeno] = std::move(data);
}

std::map<std::string, std::int32_t> ActiveCostGetReward::actCostRewardGetHasCostMap(
    const std::string& activeno) const {
    std::map<std::string, std::int32_t> out;
    const auto it = _actCostGetRewardMap.find(activeno);
    if (it == _actCostGetRewardMap.end()) return out;
    // Entries with an empty key are kept in the stored data but left out of the answer.
    for (const auto& [key, value] : it->second.HasCostMap)
        if (!key.empty()) out[key] = value;
    return out;
}

std::vector<std::int32_t> ActiveCostGetReward::actCostRewardGetHasDone(const std::string& activeno) const {
    // An unknown activity and one with no step taken give the same empty list.
    const auto it = _actCostGetRewardMap.find(activeno);
    return it == _actCostGetRewardMap.end() ? std::vector<std::int32_t>{} : it->second.hasrewardsign;
}

// ------------------------------------------------------------------ level-up discounts

void ActiveLvUpDisCount::onInit() {
    // A percent map added later must join this list, or its rows would survive a new onInit.
    for (Percents* map : {&driverupdiscount, &equipupdiscount, &equippartupdiscount, &driverspeeddiscount,
                          &equipspeeddiscount, &equippartspeeddiscount})
        map->clear();
}

void ActiveLvUpDisCount::actPushActive(const std::shared_ptr<ActiveInfo>& activeInfo,
                                       const std::shared_ptr<protocol::ClientActive>& clientActive) {
    // A push for an activity that is not playing writes nothing. Rows stored earlier stay, and the
    // queries ignore them once their own record has ended.
    if (!activeInfo || !clientActive || !playing(*clientActive) || activeInfo->extr.empty()) return;
    const json::value root = activejson::parse(activeInfo->extr, "a discount row");
    const json::object& o = activejson::objectOf(root, "a discount row");
    const auto equips = DataAccessor::instance().eqpGetData();
    // Stores one list of percents and, for equipment, hands each percent down to the equipment's
    // parts. With "up" holding e1 at 80 and e1 having parts p1 and p2, own gets e1 = 80 and parts
    // gets p1 = 80 and p2 = 80. A part shared by two equipments keeps the percent written last.
    const auto fill = [&](const json::object& kind, const char* key, Percents& own, Percents* parts) {
        const auto* entry = kind.if_contains(key);
        if (!entry) return;
        const json::value values = activejson::nested(*entry, "a discount list");
        for (const auto& member : activejson::objectOf(values, "a discount list")) {
            const std::string k(member.key());
            const std::int32_t percent = H::hlpObjectToInt(member.value());
            own[k] = {percent, clientActive};
            if (!parts) continue;
            const auto equip = equips->eqpGetEquip(k);
            // Equipment that is unknown or has no part array keeps its own row; there is just
            // nothing to hand down. The key "all" gets its row the same way.
            if (!equip || !equip->parts || !equip->parts->is_array()) continue;
            for (const auto& part : equip->parts->as_array())
                (*parts)[H::hlpTextForm(part)] = {percent, clientActive};
        }
    };
    if (const auto* equip = o.if_contains("equip")) {
        const json::value kind = activejson::nested(*equip, "the equipment discounts");
        const json::object& k = activejson::objectOf(kind, "the equipment discounts");
        fill(k, "up", equipupdiscount, &equippartupdiscount);
        fill(k, "speed", equipspeeddiscount, &equippartspeeddiscount);
    }
    if (const auto* driver = o.if_contains("driver")) {
        const json::value kind = activejson::nested(*driver, "the driver discounts");
        const json::object& k = activejson::objectOf(kind, "the driver discounts");
        // Drivers have no parts, so the null pointer makes fill stop after the driver's own row.
        fill(k, "up", driverupdiscount, nullptr);
        fill(k, "speed", driverspeeddiscount, nullptr);
    }
}

namespace {

// The entry's percent while its activity runs; none otherwise.
std::optional<std::int32_t> running(const ActiveLvUpDisCount::Percents& map, const std::string& key) {
    const auto it = map.find(key);
    // A row whose activity has ended stays in the map but counts as absent.
    if (it == map.end() || !it->second.source || !playing(*it->second.source)) return std::nullopt;
    return it->second.value;
}

// 100 is the full price, so a key without a running row gets no discount.
std::int32_t percentOf(const ActiveLvUpDisCount::Percents& map, const std::string& key) {
    return running(map, key).value_or(100);
}

std::int32_t equipPercent(const ActiveLvUpDisCount::Percents& equips,
                          const ActiveLvUpDisCount::Percents& parts, const std::string& key) {
    // A running "all" row is taken first and beats a row for the key itself, even a lower one:
    // with "all" at 90 and e1 at 70, e1 costs 90. It covers parts as well, and keys that neither
    // table knows.
    if (const auto all = running(equips, "all")) return *all;
    const auto& data = DataAccessor::instance();
    // The data tables decide which map applies: equipment is tried before parts, and a key found
    // in neither pays 100.
    if (data.eqpGetData()->eqpGetEquip(key)) return percentOf(equips, key);
    if (data.eqpPartGetData()->eqpGetEquipPart(key)) return percentOf(parts, key);
    return 100;
}

// Follows the same order as equipPercent, with one map since there are no parts: "all" first, then
// the known driver's own row, otherwise 100.
std::int32_t driverPercent(const ActiveLvUpDisCount::Percents& drivers, const std::string& key) {
    if (const auto all = running(drivers, "all")) return *all;
    if (DataAccessor::instance().driverGetData()->driverGet(key)) return percentOf(drivers, key);
    return 100;
}

}  // namespace

// The level-up and speed queries differ only in the maps they pass; the equipment and part maps
// must be of the same kind, or parts would get the other kind's percent.
std::int32_t ActiveLvUpDisCount::actGetEquipLvUpDisCount(const std::string& key) const {
    return equipPercent(equipupdiscount, equippartupdiscount, key);
}
std::int32_t ActiveLvUpDisCount::actGetEquipSpeedDisCount(const std::string& key) const {
    return equipPercent(equipspeeddiscount, equippartspeeddiscount, key);
}
std::int32_t ActiveLvUpDisCount::actGetDriverLvUpDisCount(const std::string& key) const {
    return driverPercent(driverupdiscount, key);
}
std::int32_t ActiveLvUpDisCount::actGetDriverSpeedDisCount(const std::string& key) const {
    return driverPercent(driverspeeddiscount, key);
}

}  // namespace game
