/*
 * Reads the VIP level list and the privileges of a level from the configuration and turns their
 * values into display text. privilegeLines() gives pairs of a localized label and a number, and
 * privilegeValue() takes such a pair back and picks the format by comparing the label with the
 * localized texts. The label text is therefore the link between the two, and both calls must run
 * under the same language.
 */
#include "screens/shop/VipRows.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "helpers/HelperStanding.h"

namespace game::vip {
namespace {

struct Privilege {
    const char* key;
    const char* label;
};

// The order here is the order of the lines on screen. A new entry whose value needs more than a
// plain "+n" also needs a branch in privilegeValue().
constexpr Privilege kPrivileges[] = {{"vip.power.addlimit", "ui_vip_power_addlimit"},
                                     {"vip.chestkey.num", "ui_vip_chestkey_addtop"},
                                     {"vip.part.lvup", "ui_vip_part_lvup"},
                                     {"vip.user.dollaradd", "ui_vip_user_dollaradd"},
                                     {"vip.power.reget", "ui_vip_user_powertimereduce"},
                                     {"vip.user.expadd", "ui_vip_user_expadd"},
                                     {"vip.buylimit.free", "ui_vip_buylimit_freecount"},
                                     {"vip.speedup.free", "ui_vip_speedup_freetime"}};

bool is(const std::string& label, const char* key) {
    return label == Localization::Get(key);
}

}  // namespace

// One entry per level, so callers use the size as the number of levels. A missing table or an
// unreadable list gives an empty result, which reads as no levels.
std::vector<std::int64_t> levelTargets() {
    std::vector<std::int64_t> out;
    const auto config = DataAccessor::instance().configGetData();
    if (!config) return out;
    if (const auto list =
            HelperConversions::hlpGetArrayFromJson(config->GetConfigInfo("vip.lv.recharge").configValue()))
        for (const auto& v : *list) out.push_back(HelperConversions::hlpObjectToLong(v));
    return out;
}

std::vector<std::pair<std::string, std::int64_t>> privilegeLines(std::int32_t level) {
    std::vector<std::pair<std::string, std::int64_t>> lines;
    for (const auto& p : kPrivileges) {
        const std::int64_t value = HelperStanding::hlpGetVipMaxValue(p.key, level);
        // A privilege with a value of 0 or less gets no line, so the result can be shorter than
        // the table, or empty.
        if (value > 0) lines.emplace_back(Localization::Get(p.label), value);
    }
    return lines;
}

std::string privilegeValue(const std::string& label, std::int64_t value) {
    if (is(label, "ui_vip_user_expadd") || is(label, "ui_vip_user_powertimereduce") ||
        is(label, "ui_vip_part_lvup"))
        return fmt::format("+{0}%", value);
    if (is(label, "ui_vip_chestkey_addtop")) return fmt::format("+{0}", value);
    if (is(label, "ui_vip_user_dollaradd")) return fmt::format("+{0}%", value);
    if (is(label, "ui_vip_relive_num")) return std::to_string(value);
    // This value is a time span, so it is written as a countdown text and not as a number.
    if (is(label, "ui_vip_speedup_freetime"))
        return HelperTimeTexts::hlpGetCountDownTimeStringDHMS(static_cast<int>(value), false);
    if (is(label, "ui_vip_buylimit_freecount")) return std::to_string(value);
    // Shows the resulting limit and not the increase: a base of 100 with a value of 20 gives
    // "120". Without the configuration table the base is 0 and the value stands alone.
    if (is(label, "ui_vip_power_addlimit")) {
        const auto config = DataAccessor::instance().configGetData();
        const std::int64_t base =
            config
                ? HelperConversions::hlpObjectToLong(config->GetConfigInfo("power.base.limit").configValue())
                : 0;
        return std::to_string(base + value);
    }
    // A label that matches none of the texts above still gets a readable form, so 5 becomes "+5".
    return fmt::format("+{0}", value);
}

}  // namespace game::vip
