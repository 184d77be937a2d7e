/*
 * Shows the player's VIP state and a panel of rows, one for each level that has a target. Opening
 * loads the targets first, because the progress bar and the rows both depend on their number, and
 * then refreshes everything. From then on the bag event rebuilds just the rows, while a routine
 * updates the remaining time. Closing undoes both the subscription and the routine before the base
 * class closes.
 */
#include "screens/shop/OpenVipMaxWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/HelperStanding.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "screens/shop/VipRows.h"
#include "ui/ItemPanel.h"
#include "ui/PanelFill.h"

namespace game {
namespace {

// A level without a sprite gets its image disabled, so no blank badge is drawn.
void setBadge(const engine::Ref<engine::ui::Image>& image, std::int32_t level) {
    auto* img = image.get();
    if (!img) return;
    const auto sprite = HelperStanding::GetVipIconSprite(level);
    img->setSprite(sprite ? sprite->name : "");
    img->setEnabled(sprite != nullptr);
}

std::int64_t serverMs() {
    Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() : 0;
}

}  // namespace

void OpenVipMaxWindow::open(const WindowParams* params) {
    MaxWindow::open(params);
    bagChanged_ = decltype(bagChanged_)::bind(this, &OpenVipMaxWindow::VipDesItemUpdate);
    // The callback is kept in a member because close() has to pass the same one to unsubscribe.
    listenGameEvent(true, GameEvents::EVT_VIP_BAG_UPDATE, bagChanged_);
    vipmaxmap = vip::levelTargets();
    maxvip = static_cast<std::int32_t>(vipmaxmap.size());
    UIRefresh();
}

void OpenVipMaxWindow::close(bool playTween) {
    listenGameEvent(false, GameEvents::EVT_VIP_BAG_UPDATE, bagChanged_);
    stopTimer();
    MaxWindow::close(playTween);
}

void OpenVipMaxWindow::stopTimer() {
    // A routine stopped from outside does not reach its own last lines, so the flag is cleared
    // here as well.
    if (timer_ && !timer_.isDone()) StopCoroutine(timer_);
    isruntime = false;
}

void OpenVipMaxWindow::UIRefresh() {
    Player* player = Player::current();
    // Without a user nothing is redrawn, the level rows included.
    if (!player || !player->user) return;
    const auto& user = *player->user;
    const std::int32_t level = user.vip();
    if (auto* t = CurVipCount.get()) t->setText(std::to_string(std::max(level, 1)));
    // At the top level there is no next one and the progress part is hidden. The same happens when
    // no targets are loaded, since level 0 is not below 0.
    if (level < maxvip) {
        if (auto* o = BottomPart.get()) o->SetActive(true);
        setBadge(BottomCurVip, level);
        setBadge(BottomNextVip, level + 1);
        // Targets start at level 1, so the index equal to the current level gives the next level's
        // target. At VIP 2 this is entry 2, the target of level 3; with 150 experience and a
        // target of 600 the slider stands at 0.25 and the text reads 150/600. A negative level is
        // read as 0 to keep the index valid.
        const std::int64_t target = vipmaxmap[static_cast<std::size_t>(std::max(level, 0))];
        if (auto* s = CurVipSlider.get())
            s->setValue(target == 0 ? 0.0f : static_cast<float>(user.vipexp()) / static_cast<float>(target));
        if (auto* t = CurVipSliderText.get()) t->setText(fmt::format("{0}/{1}", user.vipexp(), target));
    } else if (auto* o = BottomPart.get()) {
        o->SetActive(false);
    }
    // Any earlier countdown ends before a new one may start, so repeated refreshes keep a single
    // routine.
    stopTimer();
    const bool on = HelperStanding::hlpGetPlyVipIsOn();
    if (auto* t = HasOpenTex.get())
        t->setText(Localization::Get(on ? "ui_hasopenvip_des" : "ui_notopenvip_des"));
    const bool timed = on && user.viptime() >= 1;
    if (auto* o = VipTimePart.get()) o->SetActive(timed);
    if (timed && gameObject()->activeInHierarchy()) timer_ = StartCoroutine(timerun());
    VipDesItemUpdate();
}

// The levels are passed as 32-bit integers because the row's itemRefresh casts to exactly that
// type. Rebuilding every row also redraws the gift states.
void OpenVipMaxWindow::VipDesItemUpdate() {
    std::vector<std::int32_t> levels;
    for (std::int32_t n = 1; n <= maxvip; ++n) levels.push_back(n);
    if (vipDesItems) fillPanel(vipDesItems.get(), levels, kRowTemplate);
}

// The player, the VIP state and the end time are read anew on each pass, so an extension or an
// early end shows within about half a second. When the time is over the routine leaves the loop
// and clears the text by itself.
engine::Routine OpenVipMaxWindow::timerun() {
    isruntime = true;
    for (;;) {
        Player* player = Player::current();
        if (!player || !player->user || !HelperStanding::hlpGetPlyVipIsOn()) break;
        // The end is in seconds and the server clock in milliseconds. Widening to 64 bits comes
        // before the multiplication, as a present-day time in seconds times 1000 does not fit in
        // 32 bits. With 90,500 ms left the text shows 90 seconds.
        const std::int64_t end = static_cast<std::int64_t>(player->user->viptime()) * 1000;
        if (end <= serverMs()) break;
        if (auto* t = VipTime.get())
            t->setText(HelperTimeTexts::hlpGetCountDownTimeStringMDHMS(
                static_cast<int>((end - serverMs()) / 1000), false));
        co_await engine::WaitForSeconds{0.5};
    }
    isruntime = false;
    if (auto* t = VipTime.get()) t->setText("");
}

void OpenVipMaxWindow::describe(engine::TypeBuilder<OpenVipMaxWindow>& t) {
    t.inherit<MaxWindow>()
        .field("vipDesItems", &OpenVipMaxWindow::vipDesItems)
        .field("CurVipCount", &OpenVipMaxWindow::CurVipCount)
        .field("HasOpenTex", &OpenVipMaxWindow::HasOpenTex)
        .field("BottomCurVip", &OpenVipMaxWindow::BottomCurVip)
        .field("BottomNextVip", &OpenVipMaxWindow::BottomNextVip)
        .field("BottomPart", &OpenVipMaxWindow::BottomPart)
        .field("CurVipSlider", &OpenVipMaxWindow::CurVipSlider)
        .field("CurVipSliderText", &OpenVipMaxWindow::CurVipSliderText)
        .field("VipTimePart", &OpenVipMaxWindow::VipTimePart)
        .field("VipTime", &OpenVipMaxWindow::VipTime);
}

}  // namespace game
