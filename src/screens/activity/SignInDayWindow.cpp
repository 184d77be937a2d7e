/*
 * Fills the continuous-login page and its day rows from the configured rewards and the active
 * caster's state. The window turns the reward list into pairs of day and reward and hands them to
 * its item panel; a row receives its pair in itemRefresh, gets its state from stateOf and sets
 * mark, label and button to match. Window and rows hold separate subscriptions to
 * EVT_ACTIVE_UPDATE, so one event makes the window rebuild the list and an enabled row repaint
 * from the pair it kept. A tap on the claim button only sends the request; the look changes when
 * itemRefresh next runs.
 */
#include "screens/activity/SignInDayWindow.h"

#include "core/GameEventListeners.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/activity/LevelRewardItem.h"
#include "screens/activity/SignInUi.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/social/ActiveCaster.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

using namespace signin;

SignInDayWindow::SignInDayWindow() : activeUpdate_(Callback<>([this] { UIRefresh(); })) {}

void SignInDayWindow::listen(bool on) {
    // The callback is registered or removed only when the wanted state differs from listening_, so
    // two showmethod calls in a row register it once.
    if (listening_ == on) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_ACTIVE_UPDATE, activeUpdate_);
}

void SignInDayWindow::TapRefresh(const std::string&) {
    // A refresh that brings no callback keeps the earlier one. This comes before UIRefresh, which
    // reports through noticementod at its end.
    if (auto notice = paneNotice(*this)) noticementod = std::move(notice);
    UIRefresh();
}

void SignInDayWindow::UIRefresh() {
    const auto list = configJson("login.continue.reward");
    auto data = std::make_shared<PanelData>();
    // Anything but an array leaves data empty. Days count from 1 and the array from 0, so element
    // 0 becomes day 1 and element 6 day 7.
    if (list.is_array())
        for (std::size_t i = 0; i < list.as_array().size(); ++i)
            data->emplace_back(std::pair<std::int32_t, std::string>(static_cast<std::int32_t>(i + 1),
                                                                    textOf(list.as_array()[i])));
    // An empty list never reaches the panel, which then keeps the rows it has.
    if (auto* panel = SignInDaysItemPanel.get(); panel && !data->empty())
        panel->itpRefreshItem(data, "Prefab/UI/Panel/SignInDayItem", {});
    const ActiveCaster* act = active();
    // Without a caster nothing is reported, so an unknown state is not passed on as "nothing to
    // claim".
    if (noticementod && act) noticementod(act->Continuereward == 0);
}

void SignInDayWindow::CloseWindowName(const std::string& closename) {
    const ActiveCaster* act = active();
    // UIMCloseTopWindow takes no name, so the topWindowIs test keeps it from closing some other
    // window that lies above this one.
    if (closename == "SignInDayWindow" && act && act->Continuereward > 0 && topWindowIs("SignInDayWindow"))
        UIManager::UIMCloseTopWindow(false, false, false);
}

void SignInDayWindow::ChangeShowHigh() {
    showAll(needjusthidobjs, true);
}

void SignInDayWindow::ChangeOpenOtherHigh(engine::GameObject*) {
    showAll(needjusthidobjs, false);
}

void SignInDayWindow::describe(engine::TypeBuilder<SignInDayWindow>& t) {
    t.inherit<Window>()
        .field("SignInDaysItemPanel", &SignInDayWindow::SignInDaysItemPanel)
        .field("needjusthidobjs", &SignInDayWindow::needjusthidobjs)
        .method("TapRefresh", &SignInDayWindow::TapRefresh)
        .method("showmethod", &SignInDayWindow::showmethod)
        .method("hidmethod", &SignInDayWindow::hidmethod);
}

// ------------------------------------------------------------------ day rows

SignInDayItem::DayState SignInDayItem::stateOf(std::int32_t day, const std::vector<std::int32_t>& taken,
                                               bool claimedToday) {
    // Days outside 1 to size read as 0, that is not taken, so day 0 or a day past the end never
    // indexes the vector.
    const auto at = [&](std::int32_t d) {
        return d >= 1 && d <= static_cast<std::int32_t>(taken.size()) ? taken[d - 1] : 0;
    };
    if (at(day) >= 1) return DayState::taken;
    // Day 1 has no day before it, at(0) being 0, so it needs its own test. With taken = {1, 1, 0,
    // 0} and no claim today, day 3 is claimable because at(2) is 1, and day 4 is locked because
    // at(3) is 0. With claimedToday set, day 3 is locked too.
    if (!claimedToday && (day == 1 || at(day - 1) > 0)) return DayState::claimable;
    return DayState::locked;
}

SignInDayItem::SignInDayItem() : activeUpdate_(Callback<>([this] { GetRewardResponse(); })) {}

void SignInDayItem::listen(bool on) {
    if (listening_ == on) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_ACTIVE_UPDATE, activeUpdate_);
}

void SignInDayItem::objEnable() {
    listen(true);
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void SignInDayItem::objDisable(engine::Transform* poolroot) {
    // Unsubscribes before the base class takes the row back, so an event does not repaint a
    // disabled row.
    listen(false);
    ObjectCache::objDisable(poolroot);
}

void SignInDayItem::itemRefresh(const std::any& value) {
    const auto* pair = std::any_cast<std::pair<std::int32_t, std::string>>(&value);
    // A value of another type leaves the row as it was, curData included.
    if (!pair) return;
    curData = *pair;
    const auto [day, reward] = *pair;
    team_match::setActive(HasSignInObj, false);
    std::string key = "ui_signin_day_" + std::to_string(day);
    team_match::setText(SignDayDes, Localization::Get(key));
    fillRewards(RewardParts, rewardsOf(reward), SigninDayRewardItem::kTemplate);
    const ActiveCaster* act = active();
    // Without a caster the day counts as locked. A Continuereward of 1 or more means that today's
    // claim is made, which locks the next day in line.
    const DayState state = act ? stateOf(day, act->SignInDay(), act->Continuereward >= 1) : DayState::locked;
    team_match::setActive(HasSignInObj, state == DayState::taken);
    const char* label = state == DayState::taken       ? "ui_button_hasget"
                        : state == DayState::claimable ? "ui_button_get"
                                                       : "ui_button_unget";
    team_match::setText(signinText, Localization::Get(label));
    const bool enabled = state == DayState::claimable;
    auto* button = signinBtn.get();
    // The image is looked up on the button's own object and the shadow on the label's; a missing
    // button or label gives a null reference.
    engine::Ref<engine::ui::Image> image(button ? button->gameObject()->GetComponent<engine::ui::Image>()
                                                : nullptr);
    engine::Ref<engine::ui::Shadow> shadow(
        signinText ? signinText->gameObject()->GetComponent<engine::ui::Shadow>() : nullptr);
    setButton(signinBtn, image, CanButtonSprite, CanNotButtonSprite, shadow, signinText, enabled);
    // Only a claimable row moves the UI selection to its button; taken and locked rows leave it
    // where it is.
    if (enabled && button) engine::ui::EventSystem::current().SetSelectedGameObject(button->gameObject());
}

void SignInDayItem::GetRewardResponse() {
    // The std::any holds its own copy, so itemRefresh can assign curData while reading from it.
    // Before the first refresh curData is day 0, which stateOf reports as locked.
    itemRefresh(std::any(curData));
}

void SignInDayItem::SignInBtn() {
    HelperGeneral::hlpPlyButtonSound();
    if (ActiveCaster* act = active()) act->actGetContinueRewardRequest();
}

void SignInDayItem::describe(engine::TypeBuilder<SignInDayItem>& t) {
    t.field("SignDayDes", &SignInDayItem::SignDayDes)
        .field("RewardParts", &SignInDayItem::RewardParts)
        .field("signinBtn", &SignInDayItem::signinBtn)
        .field("signinText", &SignInDayItem::signinText)
        .field("CanButtonSprite", &SignInDayItem::CanButtonSprite)
        .field("CanNotButtonSprite", &SignInDayItem::CanNotButtonSprite)
        .field("HasSignInObj", &SignInDayItem::HasSignInObj)
        .method("SignInBtn", &SignInDayItem::SignInBtn);
}

}  // namespace game
