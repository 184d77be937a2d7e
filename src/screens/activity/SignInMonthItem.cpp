/*
 * Draws one calendar day from the values its calendar hands over and runs the two actions that
 * start at the cell: paying for a missed day, and the animation that ends in the reward popup. A
 * confirmed payment sends the day through `page` and leaves the cell's marks as they are. The
 * animation path runs from PlyAnimat over SignInAnimatOver and a half-second wait to
 * showContentwindow, which looks the reward up again by the number RefreshUI stored.
 */
#include "screens/activity/SignInMonthItem.h"

#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperItems.h"
#include "lua/Util.h"
#include "screens/activity/SignInBigWindow.h"
#include "screens/activity/SignInUi.h"
#include "screens/mail/MailRewardItem.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"

namespace game {

using namespace signin;
using team_match::setActive;
using team_match::setText;

// RefreshUI switches the highlight off again, so a caller that wants it must call this after the
// refresh.
void SignInMonthItem::setThison(bool on) {
    isthison = on;
    setActive(RewardHasSignObj, on);
}

void SignInMonthItem::setAnimatorOn(bool on) {
    if (auto* a = animator.get()) a->setEnabled(on);
}

void SignInMonthItem::RefreshUI(const std::string& rewardNo, std::int32_t curday, std::int32_t Vip,
                                bool IsHasSignIn, std::int32_t today) {
    currewardno = rewardNo;
    curDay = curday;
    vip = Vip;
    // The optional parts go off first and the branches below switch on just what applies, so
    // nothing of an earlier day stays visible when the cell is refreshed again.
    ishassignin = IsHasSignIn;
    mTrans = transform();
    isthison = false;
    setText(DayNumber, std::to_string(curday));
    for (const auto* part :
         {&VipSignPart, &HasSignPart, &ResignInPart, &MaskImage, &SignaniPart, &RewardHasSignObj})
        setActive(*part, false);
    if (auto* icon = RewardIcon.get()) icon->setEnabled(false);
    if (Vip > 0) {
        setActive(VipSignPart, true);
        setText(VipSignPartText,
                fillPlaceholders(Localization::Get("ui_signin_vip_double"), {std::to_string(Vip)}));
    }
    // With today at 10, an unsigned day 7 gets the re-sign part, while unsigned days 10 and 12 get
    // neither mark.
    if (IsHasSignIn) {
        setActive(HasSignPart, true);
        setActive(MaskImage, true);
    } else if (curday < today) {
        setActive(ResignInPart, true);
    }
    const auto rewards = rewardsOf(rewardNo);
    // Without reward lines the count is blanked and the icon stays disabled from above.
    if (rewards.empty()) {
        setText(RewardCount, "");
        return;
    }
    const auto& first = rewards.front();
    setText(RewardCount, showRewardIcon(RewardIcon, first.type, first.count, first.lift));
}

void SignInMonthItem::ReSignInMethod() {
    HelperGeneral::hlpPlyButtonSound();
    const ActiveCaster* act = active();
    if (!act) return;
    if (act->ReSignInMonth() < 1) {
        team_match::inform(Localization::Get("ui_resign_countlimit"), "ui_makesure", nullptr, false);
        return;
    }
    // The cost is read once and captured, so the amount in the question is also the amount passed
    // on for payment.
    const std::int64_t cost = SignInBigWindow::resignCost();
    // The callbacks run later, when the cell may be gone, so they hold a Ref and check it instead
    // of using `this`.
    engine::Ref<SignInMonthItem> self(this);
    team_match::inform(
        fillPlaceholders(Localization::Get("ui_resign_cost_des"), {std::to_string(cost)}),
        "ui_signin_btn_resignin",
        [self, cost] {
            HelperItems::hlpBuyDDLimit(
                cost,
                [self] {
                    auto* cell = self.get();
                    if (!cell) return;
                    HelperGeneral::playUISound("ui_levelup_btn", std::nullopt);
                    if (auto* calendar = cell->page.get()) calendar->sendSign(cell->curDay);
                },
                false, nullptr);
        },
        true);
}

void SignInMonthItem::PlyAnimat() {
    // setAnimatorOn may have left the animator off, so it is enabled before Play.
    setAnimatorOn(true);
    setActive(SignaniPart, true);
    if (auto* a = animator.get()) a->Play("SignIn");
}

void SignInMonthItem::SignInAnimatOver() {
    setActive(MaskImage, true);
    HelperGeneral::playUISound("ui_signin_sound", std::nullopt);
    if (!gameObject()->activeInHierarchy()) return;
    // A wait still running is stopped, so two calls within half a second lead to one popup.
    if (later_) StopCoroutine(later_);
    later_ = StartCoroutine(latershowcontent());
}

engine::Routine SignInMonthItem::latershowcontent() {
    co_await engine::WaitForSeconds{0.5};
    // The handle is cleared first, so a later SignInAnimatOver does not try to stop this finished
    // wait.
    later_ = {};
    showContentwindow();
}

void SignInMonthItem::showContentwindow() {
    const auto rewards = rewardsOf(currewardno);
    if (rewards.empty()) return;
    const auto& first = rewards.front();
    std::int32_t count = first.count, lefttime = first.lift;
    // For a line of 5 items the popup then shows 10. The doubling works on local copies and
    // follows the Lua flag, not the cell's `vip`.
    if (Util::CallMethodPRetBool(nullptr, "LuaUser.SvipIsOn")) {
        count *= 2;
        lefttime *= 2;
    }
    showRewardPopup(first.type, count, lefttime);
}

void SignInMonthItem::describe(engine::TypeBuilder<SignInMonthItem>& t) {
    t.field("RewardIcon", &SignInMonthItem::RewardIcon)
        .field("RewardCount", &SignInMonthItem::RewardCount)
        .field("DayNumber", &SignInMonthItem::DayNumber)
        .field("VipSignPart", &SignInMonthItem::VipSignPart)
        .field("VipSignPartText", &SignInMonthItem::VipSignPartText)
        .field("HasSignPart", &SignInMonthItem::HasSignPart)
        .field("SignaniPart", &SignInMonthItem::SignaniPart)
        .field("RewardHasSignObj", &SignInMonthItem::RewardHasSignObj)
        .field("ResignInPart", &SignInMonthItem::ResignInPart)
        .field("MaskImage", &SignInMonthItem::MaskImage)
        .field("animator", &SignInMonthItem::animator)
        .method("ReSignInMethod", &SignInMonthItem::ReSignInMethod)
        .method("SignInAnimatOver", &SignInMonthItem::SignInAnimatOver);
}

}  // namespace game
