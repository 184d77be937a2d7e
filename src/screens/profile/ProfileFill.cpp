/*
 * Turns a player's records into the texts and pictures of a profile. The functions keep no state:
 * they take the records and the labels or images to fill, look up names and icons where needed and
 * write the result at once. In the season and military rank fills a missing table or band leaves
 * the widgets as they were, so a caller that reuses widgets must not count on a fill to clear
 * them.
 */
#include "screens/profile/ProfileFill.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/DataAccessor.h"
#include "data/DataMilitary.h"
#include "data/DataScore.h"
#include "data/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/user.h"
#include "protocol/legion/legion_records.h"
#include "screens/chat/ChatRows.h"
#include "screens/garage/GarageIcons.h"
#include "screens/results/RankIcons.h"

namespace game::profile_fill {

void setPlain(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) {
        t->setSupportRichText(false);
        t->setText(text);
    }
}

TankTally tallyTanks(const Records<protocol::Equip>& equips) {
    TankTally tally;
    for (const auto& equip : equips) {
        if (!equip || !equip->equipno()) continue;
        const std::string& no = *equip->equipno();
        const std::string type = HelperUtils::hlpGetItemType(no);
        if (type != "itm_type_pd_turret" && type != "itm_type_pd_chassis") continue;
        std::int32_t number = 0;
        // stoi throws on text without a leading number and on values beyond int; such a part is
        // skipped and adds nothing to the totals.
        try {
            number = std::stoi(no);
        } catch (const std::exception&) {
            continue;
        }
        if (HelperUtils::hlpIsTempEquip(number)) continue;
        tally.parts.push_back(equip);
        tally.attack += HelperUtils::hlpGetTankAttackCount(no);
    }
    // Whole division: five counted parts make two tanks, while the attack total includes all five.
    tally.tanks = static_cast<std::int32_t>(tally.parts.size() / 2);
    return tally;
}

std::string kdText(double value) {
    if (!std::isfinite(value)) value = 0;
    std::string digits = fmt::format("{:.1f}", std::fabs(value));
    const std::size_t dot = digits.find('.');
    // Works leftwards from the point, so an insertion does not shift the places still to come.
    // 1234567.84 is "1234567.8" here with the point at 7: commas go in at 4 and then at 1, giving
    // "1,234,567.8". With the point at 3 or less none is needed.
    for (std::size_t at = dot; at > 3; at -= 3) digits.insert(at - 3, ",");
    // The sign is decided after rounding, so -0.04 shows as "0.0" and not as "-0.0".
    return (value < 0 && digits != "0.0" ? "-" : "") + digits;
}

void fillStats(const StatLabels& labels, const protocol::User& user) {
    setPlain(labels.total, std::to_string(user.join()));
    setPlain(labels.kill, std::to_string(user.record()));
    setPlain(labels.helpkill, std::to_string(user.help()));
    setPlain(labels.ace, std::to_string(user.ace()));
    setPlain(labels.fire, std::to_string(user.mvp()));
    // The ratio comes from GetKDCount, called by name with record() and die(). It goes to the
    // label named assists; help() has its own label, helpkill.
    const auto kd = Util::CallMethodPRet<double>("GetKDCount", LuaValue(user.record()), LuaValue(user.die()));
    setPlain(labels.assists, kdText(kd));
}

void fillRank(const engine::Ref<engine::ui::Image>& rankImg, const engine::Ref<engine::ui::Text>& rankName,
              const engine::Ref<engine::ui::Image>& bestImg, const protocol::User& user) {
    const auto scores = DataAccessor::instance().scoGetData();
    if (!scores) return;
    if (const auto band = scores->ScoreGet(HelperStanding::scoreIdGet(user.termlv()))) {
        loadIcon(rankImg, "icon_score", band->stepIcon);
        setPlain(rankName, Localization::Get(band->scoreName));
    }
    // Comes after the band, so that a set calllv replaces the step icon and name just written.
    if (user.calllv() != 0) {
        loadIcon(rankImg, "icon_score", "Challenger-0");
        setPlain(rankName, Localization::Get("ui_score_name_king"));
    }
    if (const auto best = scores->ScoreGet(HelperStanding::scoreIdGet(user.maxtermlv())))
        loadIcon(bestImg, "icon_score", best->scoreIcon);
    if (user.maxcalllv() != 0) loadIcon(bestImg, "icon_score", "Challenger-1");
}

void fillMilitary(const engine::Ref<engine::ui::Image>& icon, const engine::Ref<engine::ui::Text>& name,
                  std::int64_t points) {
    const auto military = DataAccessor::instance().mltGetData();
    if (!military) return;
    const auto band = military->MilitaryGet(military->MilitaryIdSelect(points));
    if (!band) return;
    setPlain(name, Localization::Get(band->militaryName));
    loadIcon(icon, "icon_military", band->militaryIcon);
}

void fillLegion(const engine::Ref<engine::ui::Image>& icon, const std::string& defaultSprite,
                const engine::Ref<engine::ui::Text>& name, const std::shared_ptr<protocol::Legion>& legion) {
    if (legion) {
        // This writes to the shared record, so whoever reads the legion's photo afterwards gets
        // "1" as well.
        if (legion->photo() == "0") legion->set_photo("1");
        if (auto* img = icon.get()) img->setEnabled(false);
        rank_icons::loadRankIcon(icon, true, legion->photo());
        setPlain(name, legion->name());
        return;
    }
    if (auto* img = icon.get()) {
        img->setSprite(defaultSprite);
        img->setEnabled(true);
    }
    setPlain(name, Localization::Get("ui_userinfo_legionname_default"));
}

void showCup(const engine::Ref<engine::ui::Image>& icon, bool running) {
    if (auto* img = icon.get()) img->setColor({1, 1, 1, running ? 1.0f : kDimmedAlpha});
}

std::string cutSign(const std::string& text, std::int32_t limit) {
    std::int32_t weight = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t len = std::min(utf8Length(text[at]), text.size() - at);
        weight += len == 3 ? 2 : 1;
        // Tested before `at` moves on, so the character that breaks the limit is left out whole.
        // With limit 4, one letter followed by two three-byte characters weighs 1, 3, then 5: the
        // first four bytes are returned.
        if (weight > limit) return text.substr(0, at);
        at += len;
    }
    return text;
}

std::int64_t serverNowMs() {
    const Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() : 0;
}

}  // namespace game::profile_fill
