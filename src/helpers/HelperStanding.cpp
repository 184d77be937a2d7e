/*
 * Answers questions about VIP, gold cups, driver seats and score ids by setting the current
 * player's record against configured limits. Configured lists are parsed from their JSON text on
 * every call and nothing is cached here. Expiry times are held in seconds while the server clock
 * gives milliseconds, so each comparison converts one side. The VIP check feeds the percentages
 * and the seat look-up, the seat look-up feeds the free-seat notice, and both notices only switch
 * on marks passed in by the caller. A missing player or missing services give a neutral answer,
 * but malformed configuration throws.
 */
#include "helpers/HelperStanding.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include <algorithm>

#include "base/Errors.h"
#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataDriver.h"
#include "data/DriverInfo.h"
#include "engine/GameObject.h"
#include "helpers/HelperCosts.h"
#include "helpers/TankUtils.h"
#include "net/Player.h"
#include "protocol/account_items/driver.h"
#include "protocol/account_items/user.h"
#include "resources/TankLoader.h"
#include "services/ModuleServices.h"

namespace game {
namespace {

namespace json = boost::json;

const std::string& configValue(std::string_view key) {
    return DataAccessor::instance().configGetData()->GetConfigInfo(key).configValue();
}

json::array configArray(std::string_view key) {
    json::error_code ec;
    // The error_code overload keeps a syntax error from throwing here, so that broken JSON and
    // valid JSON of another kind, such as an object, end in the same error naming the key.
    const json::value v = json::parse(configValue(key), ec);
    if (ec || !v.is_array())
        throw MalformedInputError(fmt::format("configuration '{}' is not a JSON array", key));
    return v.as_array();
}

// Element `index` of a configured list; an index outside it is an error naming the key.
const json::value& elementAt(const json::array& list, std::size_t index, std::string_view key) {
    if (index >= list.size())
        throw ArgumentError(fmt::format("configuration '{}' has no entry {}", key, index));
    return list[index];
}

// Needs a current player with a user record, which callers ensure by testing hlpGetPlyVipIsOn
// first. Levels count from 1 and entries from 0, so level 3 reads entry 2. Level 0 can occur while
// VIP runs on its expiry time alone, and is clamped to entry 0. A level past the end of the list
// throws, unlike in hlpGetVipMaxValue.
float percentAt(std::string_view key) {
    const auto list = configArray(key);
    const std::size_t index = static_cast<std::size_t>(std::max(Player::current()->user->vip() - 1, 0));
    const auto& element = elementAt(list, index, key);
    // An entry may be written as a text or as a number; both forms are accepted.
    return element.is_string() ? HelperConversions::hlpObjectToFloat1(std::string_view(element.as_string()))
                               : static_cast<float>(element.to_number<double>());
}

// Folds "no player" and "player without a record" into one null. The pointer is borrowed from the
// player and must not be stored.
const protocol::User* user() {
    const Player* player = Player::current();
    return player && player->user ? player->user.get() : nullptr;
}

// Yields 0 without a player; the VIP and gold cup checks have already answered by then, as user()
// is null too.
std::int64_t nowMs() {
    const Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() : 0;
}

std::int32_t seatLimit() {
    const std::string& text = configValue("driver.up.limit");
    const auto n = HelperConversions::parseInt(text);
    if (!n) throw FormatError(fmt::format("driver.up.limit: '{}' is not an integer", text));
    return *n;
}

// Takes a null list, a list shorter than the seats and null entries, so a screen can pass just the
// marks it has. A mark that is already on is left alone.
void lightUp(const HelperStanding::Marks* marks, std::size_t index) {
    if (!marks || index >= marks->size()) return;
    if (auto* mark = (*marks)[index]; mark && !mark->activeSelf()) mark->SetActive(true);
}

// While reviewstate is 1 the level is ignored and "icon_null" is used; a missing loader or
// ptConfig counts as any other state. The pattern is a run-time argument, hence fmt::runtime:
// "vip_{0}" with level 3 gives "vip_3".
std::shared_ptr<const engine::ui::Sprite> vipBadge(const char* pattern, std::int32_t vip) {
    const auto* loader = TankLoader::instance();
    const bool review = loader && loader->ptConfig && loader->ptConfig->reviewstate == 1;
    const std::string name = review ? "icon_null" : fmt::format(fmt::runtime(pattern), vip);
    return TankUtils::tkuGetLocalObjectHolderRes("UI/Icon/icon_vip/", name);
}

}  // namespace

bool HelperStanding::hlpGetPlyVipIsOn() {
    const protocol::User* u = user();
    if (!u) return false;
    // Widened to 64 bits before the multiplication, because a present-day time in seconds times
    // 1000 does not fit in 32 bits. Either condition is enough: a level of 1 or more counts even
    // after the expiry time.
    return static_cast<std::int64_t>(u->viptime()) * 1000 > nowMs() || u->vip() >= 1;
}

std::int64_t HelperStanding::hlpGetVipMaxValue(const std::string& ConfigKey, std::int32_t VIPCount) {
    const auto list = configArray(ConfigKey);
    if (list.empty()) throw ArgumentError(fmt::format("configuration '{}' is an empty list", ConfigKey));
    // Clamped at both ends: with five entries, VIPCount 8 reads entry 4, and VIPCount 0 gives -1,
    // which the max below raises to entry 0.
    const std::int64_t index =
        std::min<std::int64_t>(static_cast<std::int64_t>(list.size()) - 1, VIPCount - 1);
    return HelperConversions::hlpObjectToLong(
        elementAt(list, static_cast<std::size_t>(std::max<std::int64_t>(index, 0)), ConfigKey));
}

std::int32_t HelperStanding::GetPowerBetweenTime() {
    const std::string& text = configValue("power.get.auto");
    const auto parsed = HelperConversions::parseInt(text);
    if (!parsed) throw FormatError("power.get.auto is no integer: " + text);
    const std::int32_t t = *parsed;
    if (!hlpGetPlyVipIsOn()) return t;
    const float p = percentAt("vip.power.reget");
    // The cast cuts the fraction off the reduction, so the interval never comes out shorter than
    // the exact percentage allows: 305 at 10 percent is 30.5, cut to 30, which leaves 275.
    return t - static_cast<std::int32_t>(static_cast<float>(t) * p / 100.0f);
}

float HelperStanding::GetLevelUpBetweenTimeReducePercent() {
    if (!hlpGetPlyVipIsOn()) return 0.0f;
    return percentAt("vip.part.lvup") / 100.0f;
}

std::shared_ptr<const engine::ui::Sprite> HelperStanding::GetVipSmallIconSprite(std::int32_t VipCount) {
    return vipBadge("vip_small_{0}", VipCount);
}

std::shared_ptr<const engine::ui::Sprite> HelperStanding::GetVipIconSprite(std::int32_t VipCount) {
    return vipBadge("vip_{0}", VipCount);
}

bool HelperStanding::GoldCupIsOn() {
    const protocol::User* u = user();
    // Unlike VIP, this needs both the level and the time, and a cup that expires at this very
    // millisecond still counts.
    return u && u->goldcup() >= 1 && static_cast<std::int64_t>(u->goldcuptime()) * 1000 >= nowMs();
}

bool HelperStanding::LGoldCupIsOn() {
    const protocol::User* u = user();
    return u && u->lgoldcup() >= 1 && static_cast<std::int64_t>(u->lgoldcuptime()) * 1000 >= nowMs();
}

std::optional<std::string> HelperStanding::GetPlaceSignByIndex(std::int32_t i) {
    if (i < 0 || i > 3) return std::nullopt;
    const auto index = static_cast<std::size_t>(i);
    // The parsed list is a temporary that lives until the end of this statement. The element
    // reference is good while it is converted here, but must not be kept in a variable.
    const std::int32_t u = HelperConversions::hlpObjectToInt(
        elementAt(configArray("driver.userlv.limit"), index, "driver.userlv.limit"));
    const std::int32_t v = HelperConversions::hlpObjectToInt(
        elementAt(configArray("driver.viplv.limit"), index, "driver.viplv.limit"));
    const protocol::User* player = user();
    const std::int32_t vip = player && hlpGetPlyVipIsOn() ? player->vip() : 0;
    const std::int32_t lv = player ? player->lv() : 0;
    // The player's level has to reach u, but the VIP level has to exceed v, and v = 0 closes the
    // VIP route. With u = 20 and v = 2, level 20 or VIP 3 opens the seat, while VIP 2 at level 19
    // does not.
    const bool open = (v != 0 && vip > v) || lv >= u;
    if (!open) return "Lock";
    auto* services = ModuleServices::current();
    // Indexes count from 0 and seats from 1.
    const auto driver = services ? services->drcHandle.drcGetDriverByPlace(i + 1) : nullptr;
    if (!driver) return std::nullopt;
    return driver->driverno();
}

// Counts every seated driver with a positive lvtime, without looking at the clock, so a training
// that has run out but still carries its time is included.
std::int32_t HelperStanding::hlpGetDrvierLvUpingcount() {
    auto* services = ModuleServices::current();
    if (!services) return 0;
    std::int32_t count = 0;
    for (std::int32_t seat = 1; seat <= seatLimit(); ++seat)
        if (const auto d = services->drcHandle.drcGetDriverByPlace(seat); d && d->lvtime() > 0) ++count;
    return count;
}

void HelperStanding::hlpDriverUpNotice(const Marks* DirverNotieByOrders, const Marks* buttons) {
    auto* services = ModuleServices::current();
    // Needed before the seat search: without services GetPlaceSignByIndex reports an open seat as
    // empty whoever sits there.
    if (!services) return;
    const auto drivers = services->drcHandle.drcGetDrivers();
    if (std::none_of(drivers.begin(), drivers.end(), [](const auto& d) { return d && d->used() <= 0; }))
        return;
    // Only the seats that the seat lists describe can be free; the others never light the mark.
    const std::int32_t seats = std::min<std::int32_t>(
        {seatLimit(), 4, static_cast<std::int32_t>(configArray("driver.userlv.limit").size()),
         static_cast<std::int32_t>(configArray("driver.viplv.limit").size())});
    for (std::int32_t i = 0; i < seats; ++i) {
        // Both "Lock" and a driver number are values, so only an open, empty seat gets past this
        // line. The bound on seats keeps the index in range, where none could otherwise mean a bad
        // index.
        if (GetPlaceSignByIndex(i)) continue;
        lightUp(DirverNotieByOrders, static_cast<std::size_t>(i));
        if (buttons)
            for (std::size_t b = 0; b < buttons->size(); ++b) lightUp(buttons, b);
        return;
    }
}

// Reads the state from lvtime: later than now is in training, from 1 up to now is finished,
// negative may start training, and 0 lights nothing. A seat gets at most one of the three marks,
// at position seat - 1.
void HelperStanding::hlpDriverLvUpNotice(const Marks* DirverNotieByOrders, const Marks*,
                                         const Marks* DriverLvUpingNoticeByOrders,
                                         const Marks* DriverLvUpedNoticeByOrders) {
    auto* services = ModuleServices::current();
    if (!services) return;
    const auto& table = *DataAccessor::instance().driverGetData();
    const std::int32_t training = hlpGetDrvierLvUpingcount();
    // In seconds, the unit of lvtime.
    const std::int64_t now = nowMs() / 1000;
    for (std::int32_t seat = 1; seat <= seatLimit(); ++seat) {
        const auto d = services->drcHandle.drcGetDriverByPlace(seat);
        if (!d) continue;
        const auto mark = static_cast<std::size_t>(seat - 1);
        const std::string driverno = d->driverno().value_or("");
        const auto row = table.driverGet(driverno);
        const std::size_t steps = row && row->driverLvtime && row->driverLvtime->is_array()
                                      ? row->driverLvtime->as_array().size()
                                      : 0;
        // Each step leads to the next level, so five steps end at level 6 and a driver at 6 is
        // skipped. A missing row or a list that is no array counts as zero steps, which skips
        // every driver from level 1 on.
        if (d->lv() >= static_cast<std::int32_t>(steps) + 1) continue;
        if (d->lvtime() > now) {
            lightUp(DriverLvUpingNoticeByOrders, mark);
        } else if (d->lvtime() >= 1) {
            lightUp(DriverLvUpedNoticeByOrders, mark);
        } else if (d->lvtime() < 0) {
            // Currency and amount both come from the need map's first key, as the upgrade cost does.
            const auto needs = table.driverGetLvUpNeeds(driverno);
            const std::int64_t index = d->lv() - 1;
            // The empty case must be ruled out before size() - 1 is taken below, since that would
            // wrap around.
            if (index < 0 || needs.empty()) continue;
            // Level 1 reads entry 0; levels beyond the list use its last entry.
            const auto& need =
                needs[static_cast<std::size_t>(std::min<std::int64_t>(index, needs.size() - 1))];
            const std::string key = need.empty() ? std::string() : need.front().first;
            // Only "dd" and "score" are told apart; any other key, or an empty need, is paid in
            // "dollar".
            const std::string currency = key == "dd" ? "crystal" : key == "score" ? "score" : "dollar";
            const std::int32_t cost = HelperCosts::hlpGetDrvierUpCost(driverno, d->lv() - 1);
            // The count covers all seats, so one driver whose training runs or waits to be
            // collected keeps this mark off for everyone.
            if (services->eccHandle.eccGetValue(currency) >= cost && training == 0)
                lightUp(DirverNotieByOrders, mark);
        }
    }
}

// Level 0 shares the id of level 1; level 5 gives "10005".
std::string HelperStanding::scoreIdGet(std::int32_t teamLv) {
    return teamLv == 0 ? "10001" : std::to_string(10000 + teamLv);
}

// Same mapping on the player's own termlv; without a player it gives "10001".
std::string HelperStanding::scoreIdGet() {
    const protocol::User* u = user();
    const std::int32_t lv = u ? u->termlv() : 0;
    return std::to_string(10000 + (lv == 0 ? 1 : lv));
}

std::string HelperStanding::scoreIdMaxGet() {
    const protocol::User* u = user();
    const std::int32_t lv = u ? u->nmaxtermlv() : 0;
    return std::to_string(10000 + (lv == 0 ? 1 : lv));
}

std::string HelperStanding::militaryIdGet(std::int32_t militaryLv) {
    return militaryLv == 0 ? "20001" : std::to_string(20000 + militaryLv);
}

// Four consecutive ids form a group named after its last one: 10001 to 10004 give "10004", 10005
// gives "10008" and 10024 stays "10024". Integers outside 10001 to 10024 have no group.
std::optional<std::string> HelperStanding::GetScoreIdType(std::string_view scoreId) {
    const auto id = HelperConversions::parseInt(scoreId);
    if (!id) throw FormatError(fmt::format("score id '{}' is not an integer", scoreId));
    if (*id < 10001 || *id > 10024) return std::nullopt;
    return std::to_string(10000 + ((*id - 10001) / 4 + 1) * 4);
}

std::optional<std::string> HelperStanding::SwitchJoinTypeKey(std::int32_t typeValue) {
    switch (typeValue) {
        case 0:
            return "ui_label_not_allow";
        case 1:
            return "ui_label_allow_anyone";
        case 2:
            return "ui_label_allow_exam";
        default:
            return std::nullopt;
    }
}

// The values have gaps and are matched exactly: 5 has a key, but 4 and 6 give none.
std::optional<std::string> HelperStanding::SwitchJobTypeKey(std::int32_t typeValue) {
    switch (typeValue) {
        case 0:
            return "ui_legion_label_job_member";
        case 5:
            return "ui_legion_label_job_goodmember";
        case 8:
            return "ui_legion_label_job_secretary";
        case 10:
            return "ui_legion_label_job_badhost";
        case 100:
            return "ui_legion_label_job_host";
        default:
            return std::nullopt;
    }
}

}  // namespace game
