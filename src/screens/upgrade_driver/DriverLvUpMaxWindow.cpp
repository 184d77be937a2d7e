/*
 * Shows one driver and the experience cards chosen for it. The choice lives in curData, a shared
 * map that goes to the choosing window as "OldData" and comes back with the
 * EVT_DRIVER_EXP_CHOOSE_MAKESURE message. A slot's delete button broadcasts the remaining count,
 * which _DelCardCount writes into the map before redrawing the slots. A driver update empties the
 * map and looks the driver up again.
 */
#include "screens/upgrade_driver/DriverLvUpMaxWindow.h"

#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataDriver.h"
#include "data/DataItem.h"
#include "data/DriverInfo.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "protocol/account_items/driver.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "screens/upgrade_driver/DriverWindowData.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace garage_ui;

void showWindow(const std::string& name, const WindowParams& params) {
    UIManager::ShowRequest request;
    request.tweenType = TweenType::ZOOM;
    UIManager::UIMShowWindow(name, &params, request);
}

// The driver's skills in the skill panel. Its cells show skill records, so a skill known by its key
// shows at the driver's level; with no key the panel keeps its cells.
void showSkills(ItemPanel* panel, const DriverInfo& row, std::int32_t lv) {
    const auto& keys = row.driverSkillKey;
    if (!panel || !keys || keys->empty()) return;
    auto skills = std::make_shared<PanelData>();
    for (const auto& key : *keys) {
        // A fresh record per key, made only for display: a driver at level 7 with two keys yields
        // two records at level 7.
        auto skill = std::make_shared<protocol::DriverSkill>();
        skill->set_id(key);
        skill->set_lv(lv);
        skills->push_back(std::move(skill));
    }
    panel->itpRefreshItem(std::move(skills), DriverLvUpMaxWindow::kSkillCell, {}, -1, false, false);
}

}  // namespace

void DriverLvupMaxWindowCard::RefreshCard(const std::optional<std::string>& cardNo, std::int32_t count) {
    CurCount = count;
    CurCardNo = cardNo;
    // Everything is hidden first, so returning early on no card or a count below 1 leaves an empty
    // slot, whatever it showed before.
    for (auto* image : {ExpCardIcon.get(), ExpCardIconBg.get()})
        if (image) image->gameObject()->SetActive(false);
    if (auto* t = ExpCardCount.get()) t->gameObject()->SetActive(false);
    setActive(ExpCardDel, false);
    if (!cardNo || count < 1) return;
    setActive(ExpCardDel, true);
    // The number appears from two cards up: a count of 1 shows the icon alone, a count of 3 adds
    // "3".
    if (auto* t = ExpCardCount.get(); t && count > 1) {
        t->gameObject()->SetActive(true);
        t->setText(std::to_string(count));
    }
    if (auto* icon = ExpCardIcon.get()) icon->gameObject()->SetActive(true);
    if (auto* bg = ExpCardIconBg.get()) bg->gameObject()->SetActive(true);
    loadIcon(ExpCardIcon, "icon_item",
             DataAccessor::instance().itmGetData()->datGetItemIcon(*cardNo).value_or(""));
}

void DriverLvupMaxWindowCard::DelCardCount() {
    HelperGeneral::hlpPlyButtonSound();
    if (!CurCardNo || CurCount < 1) return;
    // Copied because the broadcast below reaches _DelCardCount, which refreshes the slots and may
    // give this one another card.
    const std::string cardNo = *CurCardNo;
    // The slot redraws itself before the window hears of it. Going from 2 to 1 hides the number;
    // going from 1 to 0 empties the slot, and the window then erases the card from the choice.
    RefreshCard(cardNo, --CurCount);
    Messenger::Broadcast(eventKey(GameEvents::EVT_DRIVER_EXP_CARD_DEL), cardNo, CurCount, false);
}

DriverLvUpMaxWindow::DriverLvUpMaxWindow()
    : makesure_([this](ChosenCardsPtr cards) { UpdateBottomCards(std::move(cards)); }),
      delete_([this](std::string no, std::int32_t count) { _DelCardCount(std::move(no), count); }),
      drivers_([this] { updataDriverData(); }) {
    WindowLevel = 25;
}

void DriverLvUpMaxWindow::open(const WindowParams* params) {
    Window::open(params);
    Messenger::AddListener(eventKey(GameEvents::EVT_DRIVER_EXP_CHOOSE_MAKESURE), makesure_);
    Messenger::AddListener(eventKey(GameEvents::EVT_DRIVER_EXP_CARD_DEL), delete_);
    Messenger::AddListener(eventKey(GameEvents::EVT_DRV_UPDATE), drivers_);
    // Must be set before UIRefresh, which searches the drivers for this id.
    DirverId = paramOr<std::string>(params, "DriverId", "");
    UIRefresh();
}

void DriverLvUpMaxWindow::close(bool playTween) {
    Window::close(playTween);
    // Takes back the three listeners added in open. The callbacks capture this window, so one left
    // registered would go on changing it after closing.
    Messenger::RemoveListener(eventKey(GameEvents::EVT_DRIVER_EXP_CHOOSE_MAKESURE), makesure_);
    Messenger::RemoveListener(eventKey(GameEvents::EVT_DRIVER_EXP_CARD_DEL), delete_);
    Messenger::RemoveListener(eventKey(GameEvents::EVT_DRV_UPDATE), drivers_);
}

void DriverLvUpMaxWindow::revealed() {
    for (const auto& o : DriverLvUpButtonPart) setActive(o, false);
    playAnimation(AnimatNameIn);
}

void DriverLvUpMaxWindow::UIRefresh() {
    if (auto* icon = DriverIcon.get()) icon->setEnabled(false);
    // Cleared and searched again on each refresh, so the level comes from the service's current
    // record. If the id is not found, the method stops with the portrait off and the texts and
    // slots unchanged.
    curDriver = nullptr;
    auto* services = driver_data::services();
    if (services)
        for (const auto& d : services->drcHandle.drcGetDrivers())
            if (d && d->id() == DirverId) {
                curDriver = d;
                break;
            }
    if (!curDriver) return;
    DirverNo = curDriver->driverno().value_or("");
    if (const auto row = DataAccessor::instance().driverGetData()->driverGet(DirverNo)) {
        loadIcon(DriverIcon, "icon_driver", row->driverIcon);
        setText(DriverName, Localization::Get(row->driverName));
        showSkills(DriverSkillsItemPanel.get(), *row, curDriver->lv());
    }
    setText(DriverLv, std::to_string(curDriver->lv()));
    UpdateBottomCards(curData);
    for (const auto& o : DriverLvUpButtonPart) setActive(o, false);
}

void DriverLvUpMaxWindow::UpdateBottomCards(ChosenCardsPtr cards) {
    // A null choice is ignored, which keeps curData non-null for the methods that use it without a
    // check.
    if (!cards) return;
    // Takes over the sender's map itself, not a copy, so later deletions here change the same
    // object.
    curData = std::move(cards);
    const auto entries = curData->entries();
    // Slot i shows entry i, and slots past the last entry are emptied: with two kinds chosen and
    // six slots, the last four are cleared.
    for (std::size_t i = 0; i < DriverCardS.size(); ++i)
        if (auto* slot = DriverCardS[i].get())
            i < entries.size() ? slot->RefreshCard(entries[i].first, entries[i].second)
                               : slot->RefreshCard({}, 0);
}

void DriverLvUpMaxWindow::_DelCardCount(std::string cardNo, std::int32_t count) {
    if (curData->contains(cardNo)) {
        // `count` is what remains, not what was removed, so anything below 1 drops the card.
        if (count < 1)
            curData->erase(cardNo);
        else
            curData->set(cardNo, count);
    }
    UpdateBottomCards(curData);
}

void DriverLvUpMaxWindow::updataDriverData() {
    // Cleared before the refresh, so that the redraw of the slots finds no cards. Any
    // EVT_DRV_UPDATE therefore drops the current choice.
    curData->clear();
    UIRefresh();
}

void DriverLvUpMaxWindow::AddCardButton() {
    HelperGeneral::hlpPlyButtonSound();
    // The choosing window receives the same map and driver pointers that this window holds.
    showWindow(DriverChoseExpMaxWindow::kName, {{"OldData", curData}, {"CurDriver", curDriver}});
}

void DriverLvUpMaxWindow::LvUpButton() {
    HelperGeneral::hlpPlyButtonSound();
    if (!curData->empty()) {
        // No request spends experience cards yet: the choice stays and the player is told.
        Messenger::Broadcast(eventKey(GameEvents::EVT_UI_MESSAGE_POP),
                             Localization::Get("ui_driver_not_available"), false);
        return;
    }
    // With no card chosen, the hint plays. playAnimatId flips between 0 and 1, so successive
    // presses alternate between the two animations, starting with "TextMessageAnimat".
    if (auto* animator = TextMessageAnimat.get())
        animator->Play(playAnimatId != 0 ? "TextMessageAnimat1" : "TextMessageAnimat");
    playAnimatId = playAnimatId != 0 ? 0 : 1;
}

void DriverLvUpMaxWindow::StarUpButton() {
    HelperGeneral::hlpPlyButtonSound();
    showWindow("DriverStarUpMaxWindow", {{"DriverId", DirverId}});
}

void DriverLvUpMaxWindow::ChooseAuto() {
    curData->clear();
}

void DriverLvUpMaxWindow::CloseBtn() {
    HelperGeneral::hlpPlyButtonSound();
    UIManager::UIMCloseWindow(kName, true, false);
}

void DriverLvUpMaxWindow::ScrollRectOnValueChange(glm::vec2 position) {
    // At exactly 0.1 or lower the icon is hidden.
    setActive(DownIconPart, position.y > 0.1f);
}

}  // namespace game
