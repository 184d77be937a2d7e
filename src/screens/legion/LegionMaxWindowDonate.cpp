/*
 * Fills the donation pane, the donation ranking and the level details from the legion the service
 * holds. DonateBtn starts a donation at one unit, the arrow buttons move the count within its
 * bounds, and donateBtn2 passes it through the coin check to the service. The redraw follows from
 * the donation event, whose callback runs detailRefreash and DonateAttributesRefresh. The ranking
 * lies over the donation pane and borrows the window mask's click, so its close method must give
 * that click back.
 */
#include <fmt/format.h>

#include <algorithm>

#include "data/DataAccessor.h"
#include "data/DataLegion.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperItems.h"
#include "net/GameNet.h"
#include "protocol/codec/commands.h"
#include "protocol/legion/legion_records.h"
#include "screens/legion/LegionDonateItem.h"
#include "screens/legion/LegionMaxWindow.h"
#include "screens/legion/LegionScreen.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/social/LegionCaster.h"
#include "ui/ItemPanel.h"
#include "ui/PanelFill.h"
#include "ui/ScrollPageHelper.h"

// Donation with its unit counter and ranking, the level and activity readouts and the level details.
namespace game {
namespace {

using namespace legion_screen;
using team_match::setActive;
using team_match::setText;

const LegionInfo& levelRow(std::int32_t lv) {
    return DataAccessor::instance().configLegionData()->GetLegionInfo(lv);
}

// Sliders missing from the layout are skipped.
void setValue(const engine::Ref<engine::ui::Slider>& slider, float value) {
    if (auto* s = slider.get()) s->setValue(value);
}

}  // namespace

// Redraws level and activity of the service's current legion; without one, the old texts stay. The
// player's own values are hidden while another legion is being looked at.
void LegionMaxWindow::DonateAttributesRefresh() {
    LegionCaster* service = legions();
    if (!service || !service->curLegin) return;
    const auto& l = *service->curLegin;
    setText(legionLvTx, fmt::format("LV{0}", l.lv()));
    const auto& row = levelRow(l.lv());
    setText(daylegionActiveValueTx, std::to_string(l.dactive()));
    setValue(leAcSilder, levelProgress(l.active(), row.lvcost));
    setText(leAcSilderTx1, fmt::format("{0}/{1}", l.active(), row.lvcost));
    setActive(selfActiveObj, true);
    setActive(weekselfActiveObj, true);
    if (service->isLooking()) {
        setActive(selfActiveObj, false);
        setActive(weekselfActiveObj, false);
        return;
    }
    // Without a member record for the player, both readouts show 0.
    const auto self = service->GetSelfLegionMemberData();
    setText(selfAcitiveValueTx, self ? std::to_string(self->weeklegionscore()) : "0");
    setText(weekselfAcitiveValueTx, self ? std::to_string(l.weeklegionscore()) : "0");
}

void LegionMaxWindow::DonateBtn() {
    HelperGeneral::hlpPlyButtonSound();
    if (loading()) return;
    showPane(Obj_donatePanel, true);
    // The count starts again at one unit each time the pane is opened from the main view; coming
    // back from the ranking keeps it.
    donateCount = 1;
    donateRefreash();
}

// Writes the exchange line, cl coins on the left for 1 on the right, and then the current count
// and total.
void LegionMaxWindow::donateRefreash() {
    setText(donatelextTx, formatComposite(Localization::Get("ui_legion_donate_lext"), {std::to_string(cl)}));
    setText(donaterextTx, formatComposite(Localization::Get("ui_legion_donate_rext"), {std::string("1")}));
    donateShowTx();
}

// With cl 1000 and a count of 3, the labels read 3 and 3000. The product is computed in 64 bits
// because cl is a 64-bit value.
void LegionMaxWindow::donateShowTx() {
    setText(donateCostTx, std::to_string(donateCount));
    setText(totaldonateValueTx, std::to_string(donateCount * cl));
}

void LegionMaxWindow::donateCostleftBtn() {
    HelperGeneral::hlpPlyButtonSound();
    // One unit is the minimum: at 1 the press only shows a notice.
    if (donateCount - 1 < 1)
        toast("ui_legion_donate_notice1");
    else
        --donateCount;
    donateShowTx();
}

void LegionMaxWindow::donateCostrightBtn() {
    HelperGeneral::hlpPlyButtonSound();
    // The next count is tested before it is taken. With cl 1000 and 2500 coins, 1 goes to 2
    // because 2000 is covered, but 2 stays because 3000 is not.
    if ((donateCount + 1) * cl > coins())
        toast("ui_legion_donate_notice2");
    else
        ++donateCount;
    donateShowTx();
}

// Sends nothing without a legion, under the loading overlay, at the highest legion level, or while
// an earlier donation request is still held.
void LegionMaxWindow::donateBtn2() {
    HelperGeneral::hlpPlyButtonSound();
    LegionCaster* service = legions();
    if (!service || !service->curLegin || loading()) return;
    if (service->curLegin->lv() >= maxLv) return toast("ui_legion_donate_hadmax");
    if (GameNet::IsRequestHeld(protocol::Commands::MSG_LEGION_DONATE)) return;
    engine::Ref<LegionMaxWindow> self(this);
    // Copied so that the units sent match the price being checked, even if the counter changes
    // before the callback runs.
    const int units = donateCount;
    HelperItems::hlpBuyCoinLimit(
        units * cl,
        [self, units] {
            // The callback may run after the window is gone, so the reference is tested and the
            // service fetched again.
            LegionCaster* s = legions();
            if (self && s) s->legionDonate(units);
        },
        false, nullptr, nullptr);
}

void LegionMaxWindow::donateListBtn() {
    HelperGeneral::hlpPlyButtonSound();
    showPane(donatelistPanelObj, true);
    toggleDonate(0);
    // A click beside the ranking returns to the donation pane.
    onMaskClick(&LegionMaxWindow::closeDonatePanel2);
}

// Sets the action for a click on the mask, adding the event trigger when the mask has none. Each
// call replaces the previous action, so a pane that changes it must restore it on closing.
void LegionMaxWindow::onMaskClick(void (LegionMaxWindow::*action)()) {
    auto* mask = WindowMask.get();
    if (!mask) return;
    auto* trigger = mask->gameObject()->GetComponent<engine::ui::EventTrigger>();
    if (!trigger) trigger = mask->gameObject()->AddComponent<engine::ui::EventTrigger>();
    // The first click entry is replaced; the others stay as the layout has them.
    auto& click = trigger->entry(engine::ui::EventTriggerType::PointerClick);
    // Emptied first; otherwise the earlier listener would stay and one click would run both
    // actions.
    click = engine::EventBinding{};
    // The listener belongs to the mask, so it holds a checked reference instead of a bare this.
    engine::Ref<LegionMaxWindow> self(this);
    click.AddListener([self, action](const engine::Argument&) {
        if (auto* window = self.get()) (window->*action)();
    });
}

// Fills the ranking by weekly donation for id 0 or by total donation for id 1. Another id only
// moves the tab marks.
void LegionMaxWindow::toggleDonate(int id) {
    if (id != toggleDonateTypeID) {
        // The first tab change is silent and merely sets the flag, so the ranking does not add a
        // tab sound when it first opens.
        if (toggledonateSound)
            HelperGeneral::playUISound("ui_table", std::nullopt);
        else
            toggledonateSound = true;
    }
    toggleDonateTypeID = id;
    selectTabs(togDonatefg, togDonatebg, togDonateTx, id);
    LegionCaster* service = legions();
    if (!service || (id != 0 && id != 1)) return;
    std::vector<LegionDonateItemData> rows;
    for (const auto& m : service->GetLegionMemberList())
        if (m)
            rows.push_back(id == 0
                               ? LegionDonateItemData{m->id(), "weekdonate", m->nickname(), m->weekdonate()}
                               : LegionDonateItemData{m->id(), "donate", m->nickname(), m->donate()});
    // Highest score first; members with equal donations keep the order of the member list.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.score > b.score; });
    if (auto* list = donateitempanel.get()) {
        // Cleared before the check, so a legion without members does not leave the previous tab's
        // rows on screen.
        list->itmClean();
        if (!rows.empty()) fillPanel(list, rows, kDonateRow);
    }
}

// Returns from the ranking to the donation pane and points the mask click at closePanel again;
// otherwise a click beside the pane would run this method once more.
void LegionMaxWindow::closeDonatePanel2() {
    HelperGeneral::hlpPlyButtonSound();
    showPane(Obj_donatePanel, true);
    onMaskClick(&LegionMaxWindow::closePanel);
}

void LegionMaxWindow::closePanel() {
    HelperGeneral::playUISound("ui_table", std::nullopt);
    PanelToFalse();
    // Entering the current tab again brings back its pane and redraws it, and since the id is
    // unchanged toggleLegion plays no second sound.
    toggleLegion(toggleTypeID);
}

void LegionMaxWindow::closeDonatePanel() {
    HelperGeneral::hlpPlyButtonSound();
    PanelToFalse();
    toggleLegion(toggleTypeID);
}

void LegionMaxWindow::DetailBtn() {
    HelperGeneral::hlpPlyButtonSound();
    // The pane must be visible before the refresh, because nextRefresh does nothing while its list
    // is inactive.
    showPane(Obj_detailPanel, true);
    detailRefreash();
}

// Also runs on each donation event, whether or not the detail pane is open. It takes over the
// service's current legion as leg, which nextRefresh then reads for the level.
void LegionMaxWindow::detailRefreash() {
    LegionCaster* service = legions();
    if (!service || !service->curLegin) return;
    leg = service->curLegin;
    const auto& l = *leg;
    const auto& row = levelRow(l.lv());
    setText(legionDetailNameTx, team_match::escapeMarkup(l.name()));
    loadLegionIcon(donateIconImg, l.photo());
    setText(legionDetailLvTx, fmt::format("{0} {1}", Localization::Get("ui_legion_detail_lv"),
                                          formatComposite(Localization::Get("ui_legion_donate_label_lv"),
                                                          {std::to_string(l.lv())})));
    setText(legionMemberCountTx, fmt::format("{0} {1}", Localization::Get("ui_legion_donate_maxnum"),
                                             fmt::format("{0}/{1}", l.membernum(), row.maxmember)));
    setText(legionIdTx, fmt::format("{0} {1}", Localization::Get("ui_legion_detail_id"), l.id()));
    setText(curdonateTx, std::to_string(l.active()));
    setText(maxdonateTx, fmt::format("/{0}", row.lvcost));
    setValue(progressSlider, levelProgress(l.active(), row.lvcost));
    setText(curlvExpTx, std::to_string(row.expadd) + "%");
    setText(curlvDollarTx, std::to_string(row.dollaradd) + "%");
    setText(curlvMaxMemberTx, std::to_string(row.maxmember));
    loadSprite(curlegionLvImg, "icon_legionlv", row.legionlvicon);
    // Below the top level the level table is filled and the maximum label hidden; at the top level
    // only the label is switched on.
    if (l.lv() < maxLv) {
        if (auto* t = maxTx.get()) t->setEnabled(false);
        nextRefresh(maxLv);
    } else if (auto* t = maxTx.get()) {
        t->setEnabled(true);
    }
}

// Lists every level from 1 to top, then scrolls to the legion's own. With top 10 and a level 4
// legion, ten rows are filled and the scroll helper is given 4.
void LegionMaxWindow::nextRefresh(int top) {
    auto* list = nextlvPanel.get();
    if (!list || !list->gameObject()->activeInHierarchy()) return;
    std::vector<LegionInfo> rows;
    for (int lv = 1; lv <= top; ++lv) rows.push_back(levelRow(lv));
    // The callback gets a checked reference and the level by value, so it does not depend on the
    // window or on leg when it runs.
    engine::Ref<ItemPanel> panel = nextlvPanel;
    const int at = leg ? leg->lv() : 1;
    fillPanel(list, rows, kLevelRow, Callback<>([panel, at] {
                  for (auto* t = panel ? panel->transform()->parent() : nullptr; t; t = t->parent())
                      if (auto* pages = t->gameObject()->GetComponent<ScrollPageHelper>()) {
                          // The page helper sits on some ancestor of the list, so the parents are
                          // climbed and only the nearest one found is moved.
                          pages->onScrollMoveTo(at, false);
                          return;
                      }
              }));
}

}  // namespace game
