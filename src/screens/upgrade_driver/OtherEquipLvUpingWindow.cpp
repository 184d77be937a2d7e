/*
 * Runs a half-second countdown for one part upgrade and picks which of three views is on show.
 * open stores the two ids, reads the free threshold and calls RefreshUI, which fills the texts and
 * starts the coroutine. From then on tick recomputes view, time text and price, so LvUpBtn works
 * with the needUseDDCount that the latest tick left. close has to undo open: it removes the VIP
 * listener and stops the coroutine, since both work on this object.
 */
#include "screens/upgrade_driver/OtherEquipLvUpingWindow.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataEquipPart.h"
#include "data/EquipInfo.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "screens/upgrade_driver/PartUpgradeUi.h"
#include "services/ModuleServices.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace garage_ui;

// Server time in milliseconds, the unit uptime is brought to by * 1000 before the two are
// subtracted; 0 when there is no player.
std::int64_t nowMs() {
    const Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() : 0;
}

}  // namespace

OtherEquipLvUpingWindow::OtherEquipLvUpingWindow() : vip_([this] { readThreshold(); }) {}

// Runs on open and again on each VIP event. A running countdown picks the new value up at its next
// tick, so no refresh is started here. The value is compared with remaining seconds, and 0 or less
// turns the free-by-time rule off.
void OtherEquipLvUpingWindow::readThreshold() {
    leftimefreelua =
        static_cast<int>(Util::CallMethodPRet<std::int64_t>("GameSetting.GetEquipSpeedUpFreeTime"));
}

void OtherEquipLvUpingWindow::open(const WindowParams* params) {
    Window::open(params);
    Messenger::SetListener(true, eventKey(GameEvents::EVT_USER_VIP_UPDATE), vip_);
    curEquipId = paramOr<std::string>(params, "equipid", "");
    curEquipPartNo = paramOr<std::string>(params, "equippartno", "");
    // A request from an earlier opening would otherwise keep LvUpBtn blocked.
    sent_ = false;
    readThreshold();
    RefreshUI();
}

void OtherEquipLvUpingWindow::close(bool) {
    Messenger::SetListener(false, eventKey(GameEvents::EVT_USER_VIP_UPDATE), vip_);
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    Window::close(false);
}

void OtherEquipLvUpingWindow::ChangeOpenOtherEqual(engine::GameObject*) {
    toggleWindowMaskSpriteAlpha(false);
}

void OtherEquipLvUpingWindow::ChangeOpenOtherHigh(engine::GameObject*) {
    toggleWindowMaskSpriteAlpha(false);
    playAnimation(AnimatNameHid);
}

void OtherEquipLvUpingWindow::ChangeShowEqual() {
    toggleWindowMaskSpriteAlpha(true);
    playAnimation(AnimatNameIn);
}

void OtherEquipLvUpingWindow::show(View v) {
    view = v;
    // The time object belongs to both running views; the other three exclude one another.
    setActive(LvUpTimePart, v != View::ended);
    setActive(LvUpingPart, v == View::paid);
    setActive(LvUpingFreePart, v == View::free);
    setActive(LvUpOverPart, v == View::ended);
}

void OtherEquipLvUpingWindow::RefreshUI() {
    auto* services = ModuleServices::current();
    if (!services) return;
    const auto equip = services->eqcHandle.eqcGetEquipById(curEquipId);
    const auto row =
        equip ? DataAccessor::instance().eqpGetData()->eqpGetEquip(equip->equipno().value_or("")) : nullptr;
    // The text naming the tank is only for an owned one that is not in use; a missing equip or
    // data row falls through to the general texts.
    if (row && equip->used() < 1) {
        setText(lvupingDes,
                part_upgrade_ui::localized("ui_otherquiplvuping_unuse_des", Localization::Get(row->name)));
        setText(lvupingTitle, Localization::Get(std::string_view("ui_otherquiplvuping_unuse_title")));
    } else {
        setText(lvupingDes, Localization::Get(std::string_view("ui_otherquiplvuping_des")));
        setText(lvupingTitle, Localization::Get(std::string_view("ui_otherquiplvuping_title")));
    }
    const auto part = services->eqcHandle.eqcGetEquipPart(curEquipId, curEquipPartNo);
    // Switched off before the part lookup, so an unknown part leaves no earlier icon on view.
    if (auto* icon = LvUpingIcon.get()) icon->setEnabled(false);
    if (!part) return;
    if (const auto partRow = DataAccessor::instance().eqpPartGetData()->eqpGetEquipPart(curEquipPartNo))
        loadIcon(LvUpingIcon, "icon_item", partRow->icon);
    equippartuptime = part->uptime();
    // A negative uptime goes straight to the ended view, and no countdown is started for it.
    if (equippartuptime < 0) {
        needUseDDCount = 0;
        show(View::ended);
        return;
    }
    // Whole seconds left, with the fraction cut: uptime 1000 at server time 940500 gives 59.5, so
    // 59.
    const int left =
        static_cast<int>(static_cast<float>(std::int64_t{equippartuptime} * 1000 - nowMs()) / 1000.0f);
    const int cost = HelperUtils::hlpGetEquipSpeedCost(curEquipPartNo, left);
    isequiplvupfree = cost < 1 || (leftimefreelua >= 1 && left <= leftimefreelua);
    // A repeated refresh must not leave two countdowns writing to the same texts.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    if (gameObject()->activeInHierarchy()) countdown_ = StartCoroutine(countdown());
}

bool OtherEquipLvUpingWindow::tick(std::int64_t now) {
    const std::int64_t d = std::int64_t{equippartuptime} * 1000 - now;
    // With uptime 1000, server time 999000 leaves exactly 1000 ms and still counts as running;
    // 999100 leaves 900 and ends it.
    if (d < 1000) {  // under a second left
        needUseDDCount = 0;
        show(View::ended);
        return false;
    }
    const int remaining = static_cast<int>(part_upgrade_ui::shownSecondsLeft(equippartuptime, now));
    setText(TimeTxt, HelperUtils::hlpGetCountDownTimeStringHMS(remaining, true));
    if (!isequiplvupfree) {
        const int cost = HelperUtils::hlpGetEquipSpeedCost(curEquipPartNo, remaining);
        // Paid only while the cost is positive and the time is above the threshold. With a
        // threshold of 300 and a cost of 5, 301 seconds left shows the price, and 300 falls
        // through to the free view.
        if (!(leftimefreelua > 0 && cost > 0 && remaining <= leftimefreelua) && cost > 0) {
            setText(CostDDCount, std::to_string(cost));
            needUseDDCount = cost;
            show(View::paid);
            return true;
        }
    }
    // Stays set until the next RefreshUI, so once a tick has found the upgrade free, later ticks
    // skip the price check.
    isequiplvupfree = true;
    needUseDDCount = 0;
    show(View::free);
    return true;
}

engine::Routine OtherEquipLvUpingWindow::countdown() {
    while (tick(nowMs())) co_await engine::WaitForSeconds{0.5};
    // The routine is over, so close and RefreshUI find no handle to stop.
    countdown_ = {};
}

void OtherEquipLvUpingWindow::LvUpBtn() {
    if (sent_) return;
    HelperUtils::hlpBuyDDLimit(
        needUseDDCount,
        [this] {
            // Runs as the callback handed to hlpBuyDDLimit, so sent_ is set when a request really
            // goes out and not on the click. The window closes even if an id or the services were
            // missing.
            auto* services = ModuleServices::current();
            if (services && !curEquipPartNo.empty() && !curEquipId.empty()) {
                sent_ = true;
                services->eqcHandle.eqphEquipPartLvSpeedRequest(curEquipId, curEquipPartNo, "", 0);
            }
            ReturnBtn();
        },
        isTur, nullptr);
}

void OtherEquipLvUpingWindow::ReturnBtn() {
    HelperUtils::playUISound("ui_close_window", std::nullopt);
    UIManager::UIMCloseWindow(kName, true, false);
}

void OtherEquipLvUpingWindow::pointerAnyWhere() {
    UIManager::UIMCloseWindow(kName, true, false);
}

void OtherEquipLvUpingWindow::describe(engine::TypeBuilder<OtherEquipLvUpingWindow>& t) {
    using W = OtherEquipLvUpingWindow;
    // Registers the widget references and the three handlers by name; ids, price and view are
    // runtime state and stay out.
    t.inherit<Window>()
        .field("LvUpingIcon", &W::LvUpingIcon)
        .field("TimeTxt", &W::TimeTxt)
        .field("CostDDCount", &W::CostDDCount)
        .field("lvupingDes", &W::lvupingDes)
        .field("lvupingTitle", &W::lvupingTitle)
        .field("LvUpTimePart", &W::LvUpTimePart)
        .field("LvUpingPart", &W::LvUpingPart)
        .field("LvUpingFreePart", &W::LvUpingFreePart)
        .field("LvUpOverPart", &W::LvUpOverPart)
        .method("LvUpBtn", &W::LvUpBtn)
        .method("ReturnBtn", &W::ReturnBtn)
        .method("pointerAnyWhere", &W::pointerAnyWhere);
}

}  // namespace game
