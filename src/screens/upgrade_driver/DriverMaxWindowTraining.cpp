/*
 * Draws the training pane for one skill of the owned driver and handles its buttons. selectSkill
 * shows either the price of the next level or, while a level-up runs, a countdown that a timer
 * redraws through drawCountdown. Both paths store what they display, skillneedmoneytype and
 * skillneedmoneycount or needcost, and LvUpButton and LvUpOver charge from those fields. Drawing
 * therefore has to precede the button press, and the free-time limit has to be loaded by
 * UpdateFreeSpeedUpLua before it can affect a price.
 */
#include <fmt/format.h>
#include <boost/json.hpp>

#include <cmath>

#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "core/Timer.h"
#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "data/DataConfig.h"
#include "data/DataDriver.h"
#include "data/HelperFormulas.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "helpers/HelperCosts.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperItems.h"
#include "helpers/HelperStanding.h"
#include "lua/Util.h"
#include "protocol/account_items/driver.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "screens/upgrade_driver/DriverMaxWindow.h"
#include "screens/upgrade_driver/DriverSecondsLeft.h"
#include "screens/upgrade_driver/DriverWindowData.h"
#include "services/ModuleServices.h"

namespace game {
namespace {

using namespace garage_ui;
namespace dd = driver_data;

// Adds the growth formula's result at this level to the base value. A base that does not parse
// counts as 0.
float skillValue(const BuffInfo& skill, int level) {
    const float a = HelperConversions::parseDouble(skill.value).value_or(0.0);
    double c = 0;
    try {
        c = HelperFormulas::hlpExpression(skill.add, {{"LV", std::to_string(level)}});
    } catch (const std::exception&) {
        c = 0;  // a skill without a growth formula keeps its base value
    }
    return a + static_cast<float>(c);
}

// Switches the label's parent object, so whatever else sits in that row, such as an icon, goes
// with the text.
void setRow(const engine::Ref<engine::ui::Text>& label, bool on) {
    if (auto* t = label.get())
        if (auto* parent = t->transform()->parent()) parent->gameObject()->SetActive(on);
}

// A null pointer or a value that is not an array counts as length 0, so callers can compare an
// index against it without further checks.
std::size_t lengthOf(const JsonValuePtr& v) {
    return v && v->is_array() ? v->as_array().size() : 0;
}

}  // namespace

// Mode "P" holds tenths of a percent: a base of 50 plus a growth of 15 gives 65, shown as "6.50%".
// Mode "Z" prints the plain number, and other modes give an empty text.
std::string DriverMaxWindow::getDriverSkillCountDes(const BuffInfo& skill, int level) {
    const float v = skillValue(skill, level);
    if (skill.mode == "P") return fmt::format("{:.2f}%", v / 10.0f);
    if (skill.mode == "Z") return fmt::format("{}", v);
    return "";
}

// Inserts the number into the localized sentence. Unlike the count text, it adds no percent sign
// in mode "P", and modes other than "P" print the plain value.
std::string DriverMaxWindow::skillDescription(const BuffInfo& skill, int level) {
    const float v = skillValue(skill, level);
    const std::string arg = skill.mode == "P" ? fmt::format("{:.2f}", v / 10.0f) : fmt::format("{}", v);
    return formatComposite(Localization::Get(skill.itemDescKey), {arg});
}

void DriverMaxWindow::UpdateFreeSpeedUpLua() {
    driverspeedupfreelua = Util::CallMethodPRet<int>("GameSetting.GetDriverSpeedUpFreeTime");
}

// Asks the helper for the price, then lets two rules bring it down to 0: little time left, or a
// level within the driver's free range.
int DriverMaxWindow::speedCost(int secondsLeft, int level) const {
    int cost = HelperCosts::hlpGetDriverSpeedCost(DirverNo, secondsLeft);
    // With a limit of 300, a level-up with 240 seconds left costs nothing, while one with 301
    // keeps its price. A limit of 0 turns the rule off.
    if (driverspeedupfreelua >= 1 && cost >= 1 && secondsLeft <= driverspeedupfreelua) cost = 0;
    const auto free = DataAccessor::instance().configGetData()->dtcGetDriverUpFreeMap();
    for (const auto& [driverno, freeLevel] : free)
        if (driverno == DirverNo && level <= freeLevel) cost = 0;
    return cost;
}

// Redraws the time, price and buttons for the given remaining time. Returns true once no second is
// left, which selectSkill uses to skip the timer and the timer callback passes on as its result.
bool DriverMaxWindow::drawCountdown(int secondsLeft, int level, bool) {
    const int cost = speedCost(secondsLeft, level);
    setText(DriverLvupTimeText,
            HelperTimeTexts::hlpGetCountDownTimeStringHMS(std::max(secondsLeft, 0), true));
    // Both must be positive for a price to show. Otherwise needcost becomes 0 and the free label
    // replaces the time and cost rows.
    if (cost >= 1 && secondsLeft >= 1) {
        needcost = cost;
        setRow(DriverLvupTimeText, true);
        setRow(DriverLvupTimeCostText, true);
        setText(DriverLvupTimeCostText, std::to_string(cost));
        if (auto* t = freeText.get()) t->gameObject()->SetActive(false);
    } else {
        needcost = 0;
        if (auto* t = freeText.get()) {
            t->gameObject()->SetActive(true);
            t->setText(Localization::Get("ui_levelup_free"));
        }
        setRow(DriverLvupTimeText, false);
        setRow(DriverLvupTimeCostText, false);
    }
    // The two buttons exclude each other: at 1 second the running one shows, at 0 the finished
    // one.
    const bool over = secondsLeft < 1;
    setActive(DriverLvUpIngBtn, !over);
    setActive(DriverLvUpOverBtn, over);
    return over;
}

// Needs an owned driver and otherwise changes nothing but _curSkillNo. The level belongs to the
// driver, so the cap, bar and buttons do not depend on which skill is chosen.
void DriverMaxWindow::selectSkill(const std::string& skillKey) {
    _curSkillNo = skillKey;
    const auto& data = DataAccessor::instance();
    const auto row = data.driverGetData()->driverGet(DirverNo);
    auto* services = dd::services();
    const auto owned = services && row ? services->drcHandle.drcGetDriver(DirverNo) : nullptr;
    if (!owned) return;
    // One cost entry per step between levels: 9 entries make level 10 the highest.
    const int cap = static_cast<int>(lengthOf(row->driverLvcost)) + 1;
    const int lv = owned->lv();
    for (auto* b : {&DriverLvUpBtn, &DriverLvUpIngBtn, &DriverLvUpOverBtn}) setActive(*b, false);
    if (const auto skill = data.bufGetData()->buffGetShared(skillKey)) {
        setText(LvUpCurSkillName, Localization::Get(skill->itemNameKey));
        setText(LvUpSkillCurCount, getDriverSkillCountDes(*skill, lv));
        setText(LvUpSkillDes, skillDescription(*skill, lv));
        if (!skill->itemIcon.empty()) loadIcon(LvUpCurSkillIcon, "icon_item", skill->itemIcon);
    }
    setText(LvUpSkillDesTitle, Localization::Get(row->driverInfo));
    if (auto* bar = LvUpSkillCurSlider.get()) bar->setValue(static_cast<float>(lv) / static_cast<float>(cap));
    // At the cap the three buttons stay hidden, as set above.
    if (lv >= cap) return;
    const bool idle = owned->lvtime() < 1;
    setRow(LvUpMoneyCount, idle);  // the cost of the next step shows while none runs
    if (idle) {
        setActive(DriverLvUpBtn, true);
        const auto& times = row->driverLvtime;
        // Level 1 reads entry 0. The clamp keeps level 0 from turning into a huge unsigned index.
        const std::size_t step = static_cast<std::size_t>(std::max(lv - 1, 0));
        const int duration =
            step < lengthOf(times) ? HelperConversions::hlpObjectToInt((*times).as_array()[step]) : 0;
        setText(DriverCanLvupTimeText, HelperTimeTexts::hlpGetCountDownTimeStringHMS(duration, true));
        std::string icon = "ui_coin";
        // Cleared so that a step without listed needs counts as free instead of keeping the
        // previous driver's price.
        skillneedmoneytype.reset();
        skillneedmoneycount = 0;
        const auto needs = data.driverGetData()->driverGetLvUpNeeds(DirverNo);
        if (step < needs.size())
            for (const auto& [key, amount] : needs[step]) {
                const bool known = key == "dollar" || key == "dd" || key == "score";
                icon = key == "dollar"  ? "ui_coin"
                       : key == "dd"    ? "ui_jewe"
                       : key == "score" ? "ui_score"
                                        : icon;
                // The data's "dollar" is called "coin" by the payment code; "dd" and "score" keep
                // their names.
                skillneedmoneytype = key == "dollar" ? std::optional<std::string>("coin")
                                     : known         ? std::optional<std::string>(key)
                                                     : std::nullopt;
                skillneedmoneycount =
                    known ? HelperCosts::hlpGetDrvierUpCost(DirverNo, static_cast<int>(step)) : 0;
            }
        if (skillneedmoneycount != 0) {
            if (auto* image = LvUpMoneyImage.get()) image->gameObject()->SetActive(true);
            setText(LvUpMoneyCount, std::to_string(skillneedmoneycount));
            loadIcon(LvUpMoneyImage, "icon_item", icon);
        } else {
            if (auto* image = LvUpMoneyImage.get()) image->gameObject()->SetActive(false);
            setText(LvUpMoneyCount, Localization::Get("ui_shop_consume_refreshfree"));
        }
        return;
    }
    const std::int32_t lvtime = owned->lvtime();
    // The first draw happens at once, so the pane does not wait for a tick. A finished level-up
    // needs no timer, and a nonzero TimerId prevents a second one.
    if (drawCountdown(secondsLeftCeil(lvtime, dd::nowMs()), lv, true) || TimerId != 0) return;
    engine::Ref<DriverMaxWindow> self(this);
    const auto timer =
        Timer::create(500, CallbackRetBool([self, lvtime, lv]() -> bool {
                          auto* w = self.get();
                          return !w || w->drawCountdown(secondsLeftCeil(lvtime, dd::nowMs()), lv, false);
                      }),
                      1);
    TimerId = timer->timerId;
}

void DriverMaxWindow::OtherLvUpingMethod() {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP),
                         Localization::Get("ui_driver_other_lvuping"), false);
}

// Starts the next level at the price selectSkill stored. A seated driver is turned away with a
// message when the limit of running level-ups is reached.
void DriverMaxWindow::LvUpButton() {
    // Only seated drivers train one at a time; an unseated one may train beside them.
    if (dd::seatOf(DirverNo) > 0 &&
        HelperStanding::hlpGetDrvierLvUpingcount() >= HelperStanding::Getdriverlvuplimitcount()) {
        OtherLvUpingMethod();
        return;
    }
    const auto id = DriverNoToId(DirverNo);
    if (!id) return;
    // A free step has no currency and passes an empty type with a count of 0.
    dd::payThen(skillneedmoneytype.value_or(""), skillneedmoneycount,
                [this, id] { sendOnce([&](DriverCaster& drc) { drc.drcDriverLvUpRequest(*id); }); });
}

// Finishes the running level-up for needcost, the amount drawCountdown last put on screen, which
// is 0 when it is free.
void DriverMaxWindow::LvUpOver() {
    HelperGeneral::hlpPlyButtonSound();
    if (!Dirverid) return;
    // A copy, so the request names the driver chosen at the press even if the selection changes
    // before the callback runs.
    const std::string id = *Dirverid;
    HelperItems::hlpBuyDDLimit(
        needcost,
        [this, id] {
            // The effect and sound play as the request goes out, without waiting for the server's
            // answer.
            if (auto* effect = uilvupeffectObj.get()) {
                effect->SetActive(true);
                if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play(true);
            }
            HelperGeneral::playUISound("ui_driver_lvup", std::nullopt);
            sendOnce([&](DriverCaster& drc) { drc.drcDriverLvSpeedRequest(id); });
        },
        false, nullptr);
}

}  // namespace game
