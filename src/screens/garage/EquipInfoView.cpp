/*
 * Draws the information area for one piece of equipment, starting from equipno_ and shopno_.
 * loadEquip reads the player's record, the time left and, on request, the worn set; eiwUpdateInfo
 * then picks the accessory layout or the ordinary one by item type. The drawing code works on
 * those loaded fields, so loading has to come first. Which bottom area appears follows from
 * ownership, time left and military rank. The button handlers act on the same fields.
 */
#include "screens/garage/EquipInfoView.h"
#include "screens/activity/AdActiveWindowBase.h"
#include "screens/garage/GarageUi.h"

#include <boost/json.hpp>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/DataEquip.h"
#include "data/DataShop.h"
#include "data/DataTankTree.h"
#include "data/DataWindow.h"
#include "data/EquipInfo.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/user.h"
#include "screens/garage/EquipBuyGuard.h"
#include "screens/garage/GarageIcons.h"
#include "services/ModuleServices.h"
#include "services/inventory/EquipCaster.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace garage_ui;

}  // namespace

// Each icon covers five counts: 5 gives ui_star, 6 gives ui_moon, 11 gives ui_sun. Counts below 1
// or above 15 give an empty string.
std::string EquipInfoView::getStarIcon(int starCount) {
    if (starCount >= 1 && starCount <= 5) return "ui_star";
    if (starCount >= 6 && starCount <= 10) return "ui_moon";
    if (starCount >= 11 && starCount <= 15) return "ui_sun";
    return {};
}

void EquipInfoView::loadEquip(bool worn) {
    auto* services = ModuleServices::current();
    // With worn false, the set from an earlier load stays in CurEquips_; with worn true, a missing
    // result empties it.
    if (worn) CurEquips_ = EquipCaster::eqcGetCurTankEquips(true).value_or(Records<protocol::Equip>{});
    curEquip_ = services ? services->eqcHandle.eqcGetEquip(equipno_) : nullptr;
    curlimittime_ = services ? services->eqcHandle.eqcGetLeftTime(equipno_) : 0;
}

void EquipInfoView::listenForRefusal(bool on) {
    Messenger::SetListener(on, EquipCaster::kRefusedEvent, refused_);
}

// An equipment update ends the wait for a pending purchase. The record is reloaded before drawing
// because both refresh calls depend on it; without services curlvuptime_ keeps its old value.
void EquipInfoView::equipUpdate() {
    EquipBuyGuard::end();
    loadEquip(true);
    if (auto* services = ModuleServices::current())
        curlvuptime_ = services->eqcHandle.eqcGetLvUpTime(equipno_);
    eiwUpdateInfo();
    refreshEquipProperty();
}

// refreshWindowButConsume is virtual, so a derived screen's version runs here. Item types outside
// these five leave the screen as it was.
void EquipInfoView::eiwUpdateInfo() {
    const std::string type = HelperUtils::hlpGetItemType(equipno_);
    if (type == "itm_type_pd_chassis" || type == "itm_type_pd_turret" || type == "itm_type_coating" ||
        type == "itm_type_applique")
        refreshWindowButConsume(type);
    else if (type == "itm_type_pd_accessory")
        refreshAccessory();
}

void EquipInfoView::refreshAccessory() {
    setActive(EquipPart, false);
    setActive(AccessoryPart, true);
}

void EquipInfoView::refreshWindowButConsume(const std::string& itemType) {
    setActive(EquipPart, true);
    setActive(AccessoryPart, false);
    // An earlier coating or applique may have hidden these, so they come back on before the new
    // item is drawn.
    for (const auto& go : newNeedHidObjs) setActive(go, true);
    setActive(usetimePart, false);
    setActive(starPart, false);
    const auto row = DataAccessor::instance().eqpGetData()->eqpGetEquip(equipno_);
    if (!row) return;
    curItemType = itemType;
    setText(equipName, Localization::Get(row->name));
    // Switched off first, so an item without a tree row does not keep the icon of the one before.
    if (auto* sign = signicon.get()) sign->setEnabled(false);
    if (const auto* node = tankTreeRow(equipno_)) {
        loadIcon(signicon, node->bundleKey.value_or(""), node->iconName.value_or(""));
        setText(equipdesp, node->leveldesc);
    }
    const bool paint = itemType == "itm_type_coating" || itemType == "itm_type_applique";
    auto hideForPaint = [&] {
        for (const auto& go : newNeedHidObjs) setActive(go, false);
        setActive(usetimePart, true);
        setActive(starPart, false);
    };
    if (curEquip_) {
        // An owned piece with 0 time left is taken as run out. With a limit of 5, rank 3 then
        // shows Buylimitpart and rank 5 shows OverTimepart; without a player the rank counts as 0.
        std::string area = "LvUppart";
        if (curlimittime_ == 0) {
            const Player* player = Player::current();
            const std::int64_t rank = player && player->user ? player->user->militaryrank() : 0;
            area = rank < DataAccessor::instance().shopGetData()->datGetMilitaryLimit(shopno_)
                       ? "Buylimitpart"
                       : "OverTimepart";
        }
        showLvUpLimitObject(area);
        if (paint) {
            hideForPaint();
            updatalimittime();
        }
    } else if (paint) {
        setActive(ownLifttimeIcon, true);
        hideForPaint();
        const auto prices = pricesOf(shopno_);
        // The first price's key serves as a duration in seconds, 0 when there is no price. The
        // pane words 0 or less as permanent; the window formats it as a time.
        const int d = prices.empty() ? 0 : prices.front().first;
        if (pane() && d <= 0) {
            setActive(ownLifttimeIcon, false);
            setText(ownLifttimeLabel, Localization::Get("ui_item_right_forever"));
        } else {
            fillTimeLabel(d);
        }
    }
    setText(equipDesc, Localization::Get(row->name));
    setText(equipsuffix, Localization::Get(row->namesuffix));
    if (!curEquip_) showLvUpLimitObject("Buylimitpart");
}

// Exactly 86400 seconds, one day, still takes the HMS form; 86401 is the first to take DHM.
void EquipInfoView::fillTimeLabel(int seconds) {
    setText(ownLifttimeLabel, seconds > 86400 ? HelperUtils::hlpGetCountDownTimeStringDHM(seconds)
                                              : HelperUtils::hlpGetCountDownTimeStringHMS(seconds, false));
}

void EquipInfoView::UseDevice() {
    if (pane())
        HelperUtils::playUISound("ui_table", std::nullopt);
    else
        HelperUtils::hlpPlyButtonSound();
    auto* services = ModuleServices::current();
    if (curEquip_ && services) services->eqcHandle.eqphWareEquipRequest(curEquip_->id().value_or(""), false);
}

void EquipInfoView::GotoActiveBtn() {
    HelperUtils::hlpPlyButtonSound();
    if (!CurActiveInfo) return;
    if (!AdActiveWindowBase::openActivityWindow(CurActiveInfo->window))
        engine::Debug::LogError("equip info: activity " + CurActiveInfo->id + " names no window to open");
}

void EquipInfoView::GetMoreTiemBtn() {
    HelperUtils::hlpPlyButtonSound();
    const WindowParams params{{"equipno", shopno_}, {"equipown", true}};
    UIManager::ShowRequest request;
    request.tweenType = TweenType::ZOOM;
    UIManager::UIMShowWindow("DeviceRenewWindow", &params, request);
}

void EquipInfoView::loadPropertyKeys() {
    propertyChassisConfig = HelperUtils::GetPropertyKeys("CHASSIS");
    propertyTurretConfig = HelperUtils::GetPropertyKeys("TURRET");
    propertyCoatingConfig = HelperUtils::GetPropertyKeys("COATING");
    propertyAppliqueConfig = HelperUtils::GetPropertyKeys("APPLIQUE");
}

}  // namespace game
