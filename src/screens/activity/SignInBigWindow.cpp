/*
 * Draws the month's sign-in calendar from a MonthSignState snapshot. Opening the window or tapping
 * its tab runs refreshFrom, which makes and fills the day cells, records the signed days in
 * hassignindaylist and finally asks the service to sign today. The activity update event runs
 * signedFrom instead, which compares a new snapshot with that list and animates only the days
 * missing from it. A full refresh therefore has to come before the updates. Cells are looked up by
 * position, with day d at index d - 1.
 */
#include "screens/activity/SignInBigWindow.h"

#include <algorithm>

#include <boost/json.hpp>

#include "core/GameEventListeners.h"
#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "screens/activity/SignInMonthItem.h"
#include "screens/activity/SignInUi.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "services/social/ActiveLuaWrapper.h"
#include "ui/ItemPanel.h"
#include "ui/ScrollSelectControl.h"
#include "ui/UIManager.h"

namespace game {

using namespace signin;
using team_match::setText;

namespace {

// Without a rewardKey the plain key is used; a suffix of "_a" would turn "user.sign.reward" into
// "user.sign.reward_a".
std::string keyed(const char* key, const MonthSignState& month) {
    return std::string(key) + (month.rewardKey ? *month.rewardKey : std::string());
}

}  // namespace

MonthSignState MonthSignState::read() {
    MonthSignState month;
    ActiveCaster* act = active();
    // Without the service the defaults stand: day 1, nothing signed and no re-signs left, which
    // keeps the re-sign button off.
    if (!act) return month;
    month.hasSigninToday = act->HasSigninToday();
    month.today = act->SignInMonthToday();
    month.signedDays = act->SignInMonthHasDone();
    month.signedCount = act->HasSignInMonthTotle();
    month.resignsLeft = act->ReSignInMonth();
    month.rewardKey = act->MonthSingInRewardKey();
    month.claimedExtras = ActiveLuaWrapper::actGetMonthSignInReward();
    if (ModuleServices* services = ModuleServices::current())
        month.crystal = services->eccHandle.eccGetValue("crystal");
    return month;
}

bool MonthSignState::isSigned(std::int32_t day) const {
    return std::find(signedDays.begin(), signedDays.end(), day) != signedDays.end();
}

SignInBigWindow::SignInBigWindow() : activeUpdate_(Callback<>([this] { HasSignIn(); })) {
    WindowLevel = 15;
}

void SignInBigWindow::listen(bool on) {
    // Guards against subscribing twice when showmethod is called again without hidmethod in
    // between.
    if (listening_ == on) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_ACTIVE_UPDATE, activeUpdate_);
}

void SignInBigWindow::open(const WindowParams* params) {
    Window::open(params);
    UIRefresh();
}

void SignInBigWindow::TapRefresh(const std::string&) {
    // Taken before the refresh, because counters calls noticementod during it.
    if (auto notice = paneNotice(*this)) noticementod = std::move(notice);
    UIRefresh();
}

// The position in the array is the day: index 0 is day 1. Its length decides how many cells are
// shown, so a value that isn't an array shows none.
std::vector<std::string> SignInBigWindow::dayRewards(const MonthSignState& month) {
    std::vector<std::string> out;
    const auto list = configJson(keyed("user.sign.reward", month));
    if (list.is_array())
        for (const auto& id : list.as_array()) out.push_back(textOf(id));
    return out;
}

std::map<std::int32_t, std::int32_t> SignInBigWindow::vipDays(const MonthSignState& month) {
    std::map<std::int32_t, std::int32_t> out;
    const auto table = configJson(keyed("user.sign.reward.double", month));
    // JSON object keys are strings, so each is wrapped in a value for intOf to read: {"7": 2}
    // becomes day 7, level 2. refreshFrom takes level 0 for days without an entry.
    if (table.is_object())
        for (const auto& [day, level] : table.as_object())
            out[static_cast<std::int32_t>(intOf(boost::json::value(day)))] =
                static_cast<std::int32_t>(intOf(level));
    return out;
}

std::int64_t SignInBigWindow::resignCost() {
    return intOf(configJson("user.sign.add.cost"));
}

// Read from the children on each call, so new cells are included without a list to keep in step.
// Hidden cells count too; children without the component are left out, and child order gives the
// day.
std::vector<SignInMonthItem*> SignInBigWindow::cells() const {
    std::vector<SignInMonthItem*> out;
    const auto* parent = DaysParent.get();
    if (!parent) return out;
    const engine::Transform* t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* cell = t->GetChild(i)->gameObject()->GetComponent<SignInMonthItem>()) out.push_back(cell);
    return out;
}

void SignInBigWindow::makeCells(std::size_t count) {
    auto* parent = DaysParent.get();
    if (!parent) return;
    // Only adds cells: with 28 present and a count of 31 it makes Day29 to Day31. Surplus cells
    // stay and are hidden by refreshFrom.
    for (std::size_t n = cells().size(); n < count; ++n) {
        auto* cell = UIManager::instantiateTemplate(kCellTemplate, parent->transform());
        // An object without the component wouldn't be counted by cells(), so it is destroyed and
        // the loop ends. The calendar can then have fewer cells than rewards, which refreshFrom
        // allows for by checking both sizes.
        if (!cell || !cell->GetComponent<SignInMonthItem>()) {
            if (cell) engine::Object::Destroy(cell);
            Logger::LogWarning(std::string("sign-in calendar: no day cell template ") + kCellTemplate,
                               "yellow");
            return;
        }
        cell->setName("Day" + std::to_string(n + 1));
    }
}

void SignInBigWindow::counters(const MonthSignState& month) {
    const std::int64_t cost = resignCost();
    // Needs a re-sign left and enough crystal; an amount equal to the cost is enough.
    const bool enabled = month.resignsLeft >= 1 && month.crystal >= cost;
    if (auto* button = ReSignInBtn.get()) {
        button->setEnabled(enabled);
        if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>()) {
            image->setEnabled(enabled);
            // With no sprite name set for this state, the image keeps the sprite it has.
            if (!(enabled ? enablebtn : disablebtn).empty())
                image->setSprite(enabled ? enablebtn : disablebtn);
        }
    }
    setText(HasSignInDays,
            fillPlaceholders(Localization::Get("ui_signin_has_count"), {std::to_string(month.signedCount)}));
    setText(CanReSignInDays, fillPlaceholders(Localization::Get("ui_signin_leave_count"),
                                              {std::to_string(month.resignsLeft)}));
    // The notice stays on until today is signed.
    if (noticementod) noticementod(month.hasSigninToday != 1);
}

void SignInBigWindow::refreshFrom(const MonthSignState& month) {
    const auto rewards = dayRewards(month);
    const auto vips = vipDays(month);
    // Comes before cells() so that the new cells are in the list used below.
    makeCells(rewards.size());
    const auto days = cells();
    // In a month of 30 rewards, a 31st cell left from a longer one is hidden here, and shown again
    // when needed.
    for (std::size_t i = 0; i < days.size(); ++i) days[i]->gameObject()->SetActive(i < rewards.size());
    counters(month);
    setText(ReSignInCost, configText("user.sign.add.cost"));
    // Rebuilt from this snapshot, as it is the base signedFrom compares the next one with.
    hassignindaylist.clear();
    for (std::size_t i = 0; i < rewards.size() && i < days.size(); ++i) {
        const auto day = static_cast<std::int32_t>(i + 1);
        const auto vip = vips.find(day);
        const bool done = month.isSigned(day);
        days[i]->page = this;
        days[i]->setAnimatorOn(false);
        days[i]->RefreshUI(rewards[i], day, vip == vips.end() ? 0 : vip->second, done, month.today);
        if (done) hassignindaylist.push_back(day);
    }
    scrollTo(month.today);
    RefreshRewardSign();
    const bool todaySigned = month.hasSigninToday == 1;
    // The range test protects the index, as today can lie past the cells there are. Day 5 marks
    // days[4], and only while it is unsigned.
    if (month.today >= 1 && month.today <= static_cast<std::int32_t>(days.size()) && !todaySigned)
        days[month.today - 1]->setThison(true);
    // Comes last, so the cells and hassignindaylist are ready when the answer's update event is
    // handled.
    SignInBtnMethod(month);
}

void SignInBigWindow::signedFrom(const MonthSignState& month) {
    counters(month);
    const auto days = cells();
    for (const std::int32_t d : month.signedDays) {
        // Days outside the calendar are skipped, since d - 1 is used as an index.
        if (d < 1 || d > static_cast<std::int32_t>(days.size())) continue;
        // With 1 and 2 in the list and 1, 2 and 3 now signed, only day 3 loses its today and
        // re-sign marks and plays its animation.
        if (std::find(hassignindaylist.begin(), hassignindaylist.end(), d) != hassignindaylist.end())
            continue;
        SignInMonthItem* cell = days[d - 1];
        cell->setThison(false);
        team_match::setActive(cell->ResignInPart, false);
        cell->PlyAnimat();
    }
    scrollTo(month.today);
}

void SignInBigWindow::SignInBtnMethod(const MonthSignState& month) {
    // Every full refresh comes through here, so this is what stops a signed day from being
    // requested again.
    if (month.hasSigninToday == 1) return;
    HelperGeneral::hlpPlyButtonSound();
    sendSign(0);
}

void SignInBigWindow::sendSign(std::int32_t day) {
    ActiveCaster* act = active();
    if (act) act->actSignRequest(day);  // held per day by the service until that day's answer
}

void SignInBigWindow::RefreshRewardSign() {
    auto* list = SigninRewards.get();
    const auto config = DataAccessor::instance().configGetData();
    if (!list || !config) return;
    auto data = std::make_shared<PanelData>();
    for (const auto& pair : config->dtcGetSigninDayReward()) data->emplace_back(pair);
    list->itpRefreshItem(data, "Prefab/UI/Panel/SignInRewardItem", {});
}

void SignInBigWindow::scrollTo(std::int32_t today) {
    // On an inactive object the scroll is skipped, not put off until later.
    if (scrollselectv && gameObject()->activeInHierarchy()) StartCoroutine(SellectItemPlace(today));
}

engine::Routine SignInBigWindow::SellectItemPlace(std::int32_t today) {
    // Positions are read only after the frame ends, as cells just made or shown may not be laid
    // out before that. The cells and the scroll control are looked up after the wait because they
    // can change during it.
    co_await engine::WaitForEndOfFrame{};
    const auto days = cells();
    auto* scroll = scrollselectv.get();
    if (days.empty() || !scroll) co_return;
    // Day 0 gives index 0, and day 35 with 31 cells gives index 30. The empty check above must
    // come first, or size() - 1 would wrap.
    const std::size_t at = std::clamp<std::size_t>(today < 1 ? 0 : today - 1, 0, days.size() - 1);
    if (const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(days[at]->transform()))
        scroll->UpdateScrollRectPositionV(rect->anchoredPosition().y);
}

// Reverses justHidden; both touch only cells marked as today, so the other days keep their signed
// mark as it is.
void SignInBigWindow::justShow() {
    for (auto* cell : cells())
        if (cell->isThison()) team_match::setActive(cell->RewardHasSignObj, true);
}

void SignInBigWindow::justHidden(engine::GameObject*) {
    for (auto* cell : cells())
        if (cell->isThison()) team_match::setActive(cell->RewardHasSignObj, false);
}

void SignInBigWindow::ChangeOpenOtherHigh(engine::GameObject*) {
    showAll(needjusthidobjs, false);
}

void SignInBigWindow::ChangeShowHigh() {
    showAll(needjusthidobjs, true);
}

// Cells come in day order, so the first match is the earliest missed day. A missed day is
// recognised by its visible re-sign part, and the test on the cell itself passes over hidden
// surplus cells. Returning after one match makes each press re-sign a single day.
void SignInBigWindow::ReSignFirstMissed() {
    for (SignInMonthItem* cell : cells())
        if (const auto* resign = cell->ResignInPart.get();
            cell->gameObject()->activeSelf() && resign && resign->activeSelf()) {
            cell->ReSignInMethod();
            return;
        }
}

void SignInBigWindow::ReturnBtn() {
    HelperGeneral::playUISound("ui_close_window", std::nullopt);
    // The close call below takes whichever window is on top, so this check keeps a press from
    // closing another one.
    if (!topWindowIs("SignInBigWindow")) return;
    if (Player* player = Player::current()) player->showsignintip = "signin";
    UIManager::UIMCloseTopWindow(false, true, false);
}

void SignInBigWindow::describe(engine::TypeBuilder<SignInBigWindow>& t) {
    t.inherit<Window>()
        .field("DaysParent", &SignInBigWindow::DaysParent)
        .field("HasSignInDays", &SignInBigWindow::HasSignInDays)
        .field("CanReSignInDays", &SignInBigWindow::CanReSignInDays)
        .field("ReSignInCost", &SignInBigWindow::ReSignInCost)
        .field("ReSignInBtn", &SignInBigWindow::ReSignInBtn)
        .field("enablebtn", &SignInBigWindow::enablebtn)
        .field("disablebtn", &SignInBigWindow::disablebtn)
        .field("scrollselectv", &SignInBigWindow::scrollselectv)
        .field("SigninRewards", &SignInBigWindow::SigninRewards)
        .field("needjusthidobjs", &SignInBigWindow::needjusthidobjs)
        .method("TapRefresh", &SignInBigWindow::TapRefresh)
        .method("showmethod", &SignInBigWindow::showmethod)
        .method("hidmethod", &SignInBigWindow::hidmethod)
        .method("ReSignFirstMissed", &SignInBigWindow::ReSignFirstMissed)
        .method("ReturnBtn", &SignInBigWindow::ReturnBtn);
}

}  // namespace game
