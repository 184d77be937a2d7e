/*
 * Draws the detail pane for the driver in DirverNo and sends the hire request.
 * refreshDriverInfoPart hides the optional parts and then branches on ownership: an owned driver
 * gets a seat button and the training pane through selectSkill, an unowned one goes to
 * drawUnowned. That method leaves the currency, the price and the first item in short supply in
 * member fields. GetDrvier reads those fields later, so the pane has to be drawn for the current
 * driver before a hire starts.
 */
#include <fmt/format.h>

#include "core/ObjectCache.h"
#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "data/DataConfig.h"
#include "data/DataDriver.h"
#include "data/DataItem.h"
#include "data/DataShop.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/ui/Image.h"
#include "helpers/HelperItems.h"
#include "helpers/HelperStanding.h"
#include "lua/Util.h"
#include "protocol/account_items/driver.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/user.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "screens/upgrade_driver/DriverMaxWindow.h"
#include "screens/upgrade_driver/DriverNeedItem.h"
#include "screens/upgrade_driver/DriverWindowData.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace garage_ui;
namespace dd = driver_data;

// The locked tint is a grey of about 0.30 at about 0.70 alpha.
constexpr glm::vec4 kWhite{1, 1, 1, 1}, kLocked{77 / 255.0f, 77 / 255.0f, 77 / 255.0f, 179 / 255.0f};

}  // namespace

void DriverMaxWindow::refreshDriverInfoPart() {
    // Hiding comes first, so the branches below need only switch on what applies, and the early
    // return leaves no button of the previous driver showing.
    for (auto* part : {&UnOwnPart, &OwnPart, &ChangeBtn, &TurnUpBtn, &TurnDownBtn, &GetLimitDesObj,
                       &GetPartBtn, &LvUpPartBtn, &DisCountPart})
        setActive(*part, false);
    const auto table = DataAccessor::instance().driverGetData();
    const auto row = table ? table->driverGet(DirverNo) : nullptr;
    auto* services = dd::services();
    // drawSeatButton and drawUnowned dereference the row, the services or the owned driver without
    // testing them; they rely on this check and on the branch below.
    if (!row || !services) return;
    const auto owned = services->drcHandle.drcGetDriver(DirverNo);
    // Undoes the grey tint and the lock that drawUnowned may have left for the previously shown
    // driver.
    if (auto* icon = DriverIcon.get()) icon->setColor(kWhite);
    setActive(lockobj, false);
    // CurIconName remembers the last icon loaded, so a refresh of the same driver skips the load.
    if (CurIconName != row->driverIcon) {
        loadIcon(DriverIcon, "icon_driver", row->driverIcon);
        CurIconName = row->driverIcon;
    }
    if (owned) {
        setText(DriverName, Localization::Get(row->driverName));
        setText(_DriverLv, fmt::format("LV {}", owned->lv()));
        setText(_DriverStepText, Localization::Get(row->driverLevel));
        setActive(OwnPart, true);
        drawSeatButton();
        setActive(LvUpPartBtn, true);
        const auto& skills = row->driverSkillKey;
        // Selecting the first skill is what fills the training pane. A driver without skills skips
        // that step.
        if (skills && !skills->empty()) selectSkill(skills->front());
    } else {
        drawUnowned();
    }
    hideGroups();
}

// Shows at most one of the three seat buttons, which the caller has already hidden: down for a
// seated driver, up when a seat is open, change when none is. Requires an owned driver.
void DriverMaxWindow::drawSeatButton() {
    auto* services = dd::services();
    const auto owned = services->drcHandle.drcGetDriver(DirverNo);
    if (owned->used() >= 1) {
        setActive(TurnDownBtn, true);
        return;
    }
    int seated = 0;
    for (const auto& d : services->drcHandle.drcGetDrivers())
        if (d && d->used() >= 1) ++seated;
    bool freeSeat = false;
    for (int i = 0; i < limitUpdriverCount; ++i) {
        // A place with a sign counts as taken. With a limit of 4 and 3 drivers seated, the first
        // place without a sign shows TurnUpBtn; with signs on all 4, the loop falls through to
        // ChangeBtn.
        if (HelperStanding::GetPlaceSignByIndex(i)) continue;
        if (seated < limitUpdriverCount) {
            setActive(TurnUpBtn, true);
            return;
        }
        freeSeat = true;
    }
    if (!freeSeat) setActive(ChangeBtn, true);
}

void DriverMaxWindow::drawUnowned() {
    const auto& data = DataAccessor::instance();
    const auto row = data.driverGetData()->driverGet(DirverNo);
    const protocol::User* user = dd::user();
    setText(GetDriverName, Localization::Get(row->driverName));
    setText(GetDriverData1, row->driverBlood);
    setText(GetDriverData2, row->driverAge);
    // Cleared before the item loop below, because the flag would otherwise carry over from the
    // driver shown before.
    isgetneeditemlimit = false;
    setActive(GetPartBtn, true);
    setActive(UnOwnPart, true);
    // The hire button starts visible; the level, VIP and price checks below can only take it away,
    // so they must come after this.
    setActive(GetBtn, true);
    if (auto* bg = Bg.get()) bg->setColor(data.configGetData()->dtcGetDriverColor(0));
    const auto buffs = data.bufGetData();
    const auto& skills = row->driverSkillKey;
    if (const auto skill = skills && !skills->empty() ? buffs->buffGetShared(skills->front()) : nullptr) {
        if (!skill->itemIcon.empty()) loadIcon(GetCurSkillIcon, "icon_item", skill->itemIcon);
        setText(GetCurSkillName, Localization::Get(skill->itemNameKey));
    }
    setText(GetCurSkillDes, Localization::Get(row->driverDesc));

    // A driver without a shop row (or without a price for ever) cannot be hired: no limit, no button.
    const auto shopRow = dd::shopRowOf(DirverNo);
    // May run twice. The second call overwrites both texts, so with level 5 of 10 and VIP 0 of 3
    // the player reads the VIP limit, 3.
    const auto lock = [&](const char* badge, const char* button, int limit) {
        if (auto* icon = DriverIcon.get()) icon->setColor(kLocked);
        setActive(lockobj, true);
        setText(lockDes, formatComposite(Localization::Get(badge), {std::to_string(limit)}));
        setActive(GetBtn, false);
        setActive(GetLimitDesObj, true);
        setText(GetLimitDes, formatComposite(Localization::Get(button), {std::to_string(limit)}));
    };
    // Without a user both values are 0, so a positive limit locks the driver.
    const int lv = user ? user->lv() : 0, vip = user ? user->vip() : 0;
    if (shopRow && lv < shopRow->userLvlimit)
        lock("ui_driver_lock_lv", "ui_driver_lockbtn_lv", shopRow->userLvlimit);
    // The server refuses a hire below the row's VIP level whatever the VIP time says, so the pane does too.
    if (shopRow && vip < shopRow->viplimit)
        lock("ui_driver_lock_vip", "ui_driver_lockbtn_vip", shopRow->viplimit);

    // Prices whose valid is not 0 are passed over; if several have 0, the last one wins.
    std::optional<ShopPrice> price;
    if (shopRow)
        for (const auto& [valid, p] : data.shopGetData()->datGetPrice(shopRow->shopno, true))
            if (valid == 0) price = p;
    if (!price) setActive(GetBtn, false);
    const std::string icon = price && price->priceType == 2   ? "ui_jewe"
                             : price && price->priceType == 3 ? "ui_score"
                                                              : "ui_coin";
    // Follows the same priceType cases as the icon above. Keep the two in step: the icon is what
    // the player sees, this is the currency GetDrvier passes to payThen.
    getneedmoneytype = price && price->priceType == 2   ? "dd"
                       : price && price->priceType == 3 ? "score"
                                                        : "coin";
    getneedmoneycount = price ? price->price : 0;
    const bool free = getneedmoneycount < 1;
    auto needs = std::make_shared<PanelData>();
    if (price)
        needs->emplace_back(DriverNeedStruct{
            // The last field marks a free hire, which makes the cell hide its icon and show the
            // localized text instead of "0".
            icon, false, icon,
            free ? Localization::Get("ui_shop_consume_refreshfree") : std::to_string(getneedmoneycount),
            free});
    auto* services = dd::services();
    if (shopRow)
        for (const auto& [itemno, need] : dd::fragmentsOf(*shopRow)) {
            const auto item = data.itmGetData()->datGetItem(itemno);
            const auto held = services->itmHandle.itmGetItem(itemno);
            // An item the player does not hold counts as 0, so it reads for example "0 / 20".
            const int have = held ? held->total() : 0;
            const std::string name = item ? item->itemNameKey : itemno;
            // Only the first item that falls short is remembered, since the message in GetDrvier
            // names a single one.
            if (have < need && !isgetneeditemlimit) {
                isgetneeditemlimit = true;
                getneeditemname = name;
            }
            needs->emplace_back(DriverNeedStruct{name, true, item ? item->itemIcon : "",
                                                 fmt::format("{} / {}", have, need), false});
        }
    if (shopRow && DisCountPart.get() && DisCountTx.get()) {
        // The value is the percentage still to pay: 80 is shown as "20%", and 100 keeps the part
        // hidden.
        const int discount = HelperItems::hlpGetDisCount(shopRow->shopno);
        setActive(DisCountPart, discount < 100);
        setText(DisCountTx, fmt::format("{}%", 100 - discount));
    }
    if (auto* panel = UnOwnGetNeedItems.get(); panel && !needs->empty())
        panel->itpRefreshItem(needs, kNeedCell, {}, -1, false, false);
}

// Hires the shown driver with the price and currency drawUnowned stored. Nothing happens without a
// selection or a shop row.
void DriverMaxWindow::GetDrvier() {
    if (DirverNo.empty() || !dd::shopRowOf(DirverNo)) return;
    const auto buy = [this] {
        // Missing items end the attempt with a message that can open the shop; no request is sent.
        if (isgetneeditemlimit) {
            HelperItems::hlpItemLimitMsg(Localization::Get(getneeditemname),
                                         [] { Util::CallMethodP("LuaUIManager.Open", "ShopMaxWindow"); });
            return;
        }
        sendOnce([&](DriverCaster& drc) { drc.drcBuyDriverRequest(DirverNo, 0); });
    };
    dd::payThen(getneedmoneytype, getneedmoneycount, buy);
}

}  // namespace game
