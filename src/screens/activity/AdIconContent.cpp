/*
 * Fills one advert element from its table row and runs its countdown and click action. uiRefresh
 * does the work: it reads the row, redraws the children through adcomponent, prepares curmethod
 * and restarts the timer. showActivity reaches it by activity id instead of advert key. Later,
 * timerun counts down to _showtime and ActiveGotoBtn runs the stored curmethod.
 */
#include "screens/activity/AdIconContent.h"

#include <boost/json.hpp>

#include "data/DataAccessor.h"
#include "data/DataAd.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "screens/activity/AdComponentDraw.h"

namespace game {

void AdIconContent::uiRefresh(const std::string& adKey, std::int64_t showtime) {
    const auto row = DataAccessor::instance().adGetData()->adGetAdInfo(adKey);
    // An unknown key leaves the previous advert, its action and its timer unchanged.
    if (!row) return;
    curclickinfo = HelperNotices::GetAdClickInfo(adKey);
    _showtime = showtime;
    if (auto* mask = MaskIcon.get()) mask->SetActive(false);
    isneedtime = showtime > 0;
    // Collected before anything is drawn, so the same snapshot serves hideAll and both draw calls.
    const auto children = adcomponent::collect(InitComponentParent.get());
    std::string image;
    if (row->component && row->component->is_object())
        if (const auto* name = row->component->as_object().if_contains("image"); name && name->is_string())
            image = std::string(name->as_string());
    // Hidden first so the previous advert's picture does not stay beside the new texts. Without a
    // string "image" in the component, no load is started here.
    if (auto* icon = AdActiveIcon.get()) icon->setEnabled(false);
    if (!image.empty()) picture_.load(AdActiveIcon, "icon_active", image);
    adcomponent::hideAll(children);
    // Keeps the template's fonts, switches off transparent text effects, and puts button effects
    // on the label rather than the button.
    const adcomponent::Style style{false, true, false};
    adcomponent::drawTexts(InitComponentParent.get(), textprefab.get(), children,
                           DataActive::getActInitTexts(row->component), style);
    adcomponent::drawButtons(
        InitComponentParent.get(), btnprefab.get(), children, DataActive::getActInitButtons(row->component),
        style, [](const DataActive::buttonInfo& b) { return Localization::Get(b.buttontextkey); });
    curmethod = clickmethod(curclickinfo);
    if (auto* part = Timepart.get()) {
        // The old countdown is stopped before another starts; otherwise two routines would write
        // to the same label. A new one starts only with a positive showtime and while this object
        // is active in the hierarchy.
        if (timer_) StopCoroutine(timer_);
        timer_ = {};
        part->SetActive(isneedtime);
        if (isneedtime && gameObject()->activeInHierarchy()) timer_ = StartCoroutine(timerun());
    }
}

bool AdIconContent::showActivity(const std::string& activeId, std::int64_t showtime) {
    const auto ads = DataAccessor::instance().adGetData();
    if (!ads || activeId.empty()) return false;
    for (const auto& row : ads->adGetAllAdInfos(0))
        if (row && row->activeid == activeId) {
            // Passes on the row's own id, since uiRefresh looks adverts up by key, and stops at
            // the first match.
            uiRefresh(row->id, showtime);
            return true;
        }
    return false;
}

// Reads _showtime again on each pass, once a second. Times are in milliseconds of server time:
// with 90500 left, the label gets 90 seconds, the fraction being dropped.
engine::Routine AdIconContent::timerun() {
    for (;;) {
        const Player* player = Player::current();
        const std::int64_t now = player ? player->plyGetCurSeverTime() : 0;
        if (_showtime <= now) break;
        if (auto* t = TimeCount.get())
            t->setText(HelperTimeTexts::hlpGetCountDownTimeStringDHMS(
                static_cast<int>((_showtime - now) / 1000), false));
        co_await engine::WaitForSeconds{1.0f};
    }
    // Clears the handle so a later uiRefresh does not try to stop a routine that has already
    // ended.
    timer_ = {};
    if (auto* part = Timepart.get()) part->SetActive(false);
}

// Gives an action only for "openwindow" with a target. The check on `action` keeps an empty
// function from being wrapped in a Callback, so ActiveGotoBtn can rely on testing curmethod.
Callback<> AdIconContent::clickmethod(const clickinfo& info) {
    if (info.clicktype != "openwindow" || !info.clickextr) return {};
    auto action = HelperNotices::hlpWindowClickMethod(*info.clickextr);
    return action ? Callback<>(std::move(action)) : Callback<>{};
}

void AdIconContent::ActiveGotoBtn() {
    // An advert without an action also stays silent: the sound comes after this test.
    if (!curmethod) return;
    HelperGeneral::hlpPlyButtonSound();
    curmethod();
}

// The strings are the names under which fields and methods are bound, so they must keep matching
// what refers to them, whatever the members are called.
void AdIconContent::describe(engine::TypeBuilder<AdIconContent>& t) {
    t.field("AdActiveIcon", &AdIconContent::AdActiveIcon)
        .field("InitComponentParent", &AdIconContent::InitComponentParent)
        .field("textprefab", &AdIconContent::textprefab)
        .field("btnprefab", &AdIconContent::btnprefab)
        .field("Timepart", &AdIconContent::Timepart)
        .field("TimeCount", &AdIconContent::TimeCount)
        .field("MaskIcon", &AdIconContent::MaskIcon)
        .method("ActiveGotoBtn", &AdIconContent::ActiveGotoBtn);
}

}  // namespace game
