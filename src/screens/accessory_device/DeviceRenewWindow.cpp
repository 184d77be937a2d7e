/*
 * Fills a purchase window from the params it is opened with and turns the ticked option into a buy
 * request. open() stores the shop entry number and the mode, then uirefresh() draws icon, name and
 * one cell per option from optionsOf(). MakeSure() reads the choice back from the cells' toggles
 * and hands it to the static buy(), which picks a balance check by currency. EquipBuyGuard, shared
 * by shop number, keeps a second request for the same entry from starting while one is pending.
 */
#include "screens/accessory_device/DeviceRenewWindow.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/EquipInfo.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "helpers/HelperUtils.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "screens/accessory_device/DeviceParams.h"
#include "screens/garage/EquipBuyGuard.h"
#include "screens/garage/EquipRenewInfoItem.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

// The level limit is read in buy mode alone. A value left from an earlier opening does no harm in
// renew mode, because uirefresh() tests isown_ before it looks at the limit.
void DeviceRenewWindow::open(const WindowParams* params) {
    Window::open(params);
    isown_ = device_params::flag(params, "equipown");
    equipno_ = device_params::text(params, "equipno");
    if (isown_) {
        garage_ui::setText(titleText, Localization::Get("ui_button_getmoretime"));
    } else {
        garage_ui::setText(titleText, Localization::Get("ui_title_device_buy"));
        limituserlv_ = HelperUtils::hlpObjectToInt(device_params::text(params, "limitUserLv"));
    }
    uirefresh();
}

// Lets equipno_ hold either a shop number or an equipment number: a text without a shop row is
// returned unchanged and used for the equipment lookup directly.
std::string DeviceRenewWindow::equipOf() const {
    const auto shop = DataAccessor::instance().shopGetData();
    return shop && shop->datGetShopInfo(equipno_) ? shop->datGetItemno(equipno_) : equipno_;
}

// An unknown shop entry gives an empty list, so the panel is then filled with no cells.
std::vector<std::pair<ShopPrice, int>> DeviceRenewWindow::optionsOf(const std::string& shopno) {
    std::vector<std::pair<ShopPrice, int>> options;
    const auto shop = DataAccessor::instance().shopGetData();
    if (!shop || !shop->datGetShopInfo(shopno)) return options;
    const auto full = shop->datGetPrice(shopno, false);
    const auto discounted = shop->datGetPrice(shopno, true);
    for (const auto& [day, price] : full) {
        // The full price stands in where no discounted row has the same day. With full prices 7
        // days at 100 and 30 days at 300, and a discount of 80 for 7 days, the pairs pay 80 and
        // 300.
        int paid = price.price;
        for (const auto& [d, p] : discounted)
            if (d == day) paid = p.price;
        options.emplace_back(price, paid);
    }
    return options;
}

void DeviceRenewWindow::uirefresh() {
    const auto row = DataAccessor::instance().eqpGetData()->eqpGetEquip(equipOf());
    loadIcon(equipIcon, "icon_item", row ? row->icon : "");
    garage_ui::setText(equipName, row ? Localization::Get(row->name) : std::string());
    const auto options = optionsOf(equipno_);
    if (auto* panel = itemparent.get()) {
        auto entries = std::make_shared<PanelData>();
        for (const auto& option : options) entries->emplace_back(EquipRenewInfoItem::Entry(option));
        panel->itpRefreshItem(entries, kCell, {}, 0, false, false);
    }
    auto* button = buyBtn.get();
    if (!button) return;
    const Player* player = Player::current();
    // Owned equipment can be renewed at any level. In buy mode a level below the limit switches
    // the button off: with a limit of 20, level 19 is refused and level 20 leaves the button as it
    // is.
    if (isown_)
        button->setInteractable(true);
    else if (player && player->user && player->user->lv() < limituserlv_)
        button->setInteractable(false);
}

void DeviceRenewWindow::buy(const std::string& shopno, int day, const std::string& moneyType, int price,
                            bool isTur) {
    auto* services = ModuleServices::current();
    if (!services || EquipBuyGuard::pending(shopno)) return;
    // Builds the request as a callback holding copies of its values, so it can run after the
    // window and its cells are gone. The services are looked up again when it runs, and the guard
    // is set just before the request goes out.
    const auto send = [shopno, day, price](bool dd) {
        return [shopno, day, price, dd] {
            if (auto* s = ModuleServices::current()) {
                EquipBuyGuard::begin(shopno);
                s->eqcHandle.eqphBuyEquipRequest(shopno, day, price, dd);
            }
        };
    };
    if (moneyType == "dollar") {
        HelperUtils::hlpBuyCoinLimit(price, send(false), isTur, nullptr, nullptr);
    } else if (moneyType == "crystal") {
        // Crystal purchases go out with dd set to true; coins and score send false.
        HelperUtils::hlpBuyDDLimit(price, send(true), isTur, nullptr);
    } else if (moneyType == "score") {
        // Score is held on the user record; the server charges it as it does the other currencies.
        const Player* player = Player::current();
        // A balance equal to the price is enough: 500 score pays for a price of 500, 499 does not.
        if (!player || !player->user || player->user->score() < price) {
            HelperUtils::playUISound("ui_button_click", std::nullopt);
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP),
                                 Localization::Get("ui_score_less"), false);
            return;
        }
        HelperUtils::playUISound("ui_levelup_btn", std::nullopt);
        send(false)();
    }
}

// Takes the first cell whose toggle is on and ignores the rest. With nothing ticked, nothing is
// bought and the window stays open.
void DeviceRenewWindow::MakeSure() {
    auto* panel = itemparent.get();
    if (!panel) return;
    for (const auto& cell : panel->itemList) {
        auto* item = cell ? cell->gameObject()->GetComponent<EquipRenewInfoItem>() : nullptr;
        auto* toggle = item ? item->gameObject()->GetComponent<engine::ui::Toggle>() : nullptr;
        if (!toggle || !toggle->isOn()) continue;
        // The choice is copied out of the cell before CloseWindow(), so the purchase does not
        // depend on what closing does to the cells.
        const int day = item->day;
        const std::string money = item->MoneyType;
        const int price = item->Price;
        const std::string shopno = equipno_;
        const bool tur = isTur;
        // The score check answers before the window goes, so that its refusal is seen over it.
        if (money == "score") {
            buy(shopno, day, money, price, tur);
            CloseWindow();
            return;
        }
        CloseWindow();
        buy(shopno, day, money, price, tur);
        return;
    }
}

void DeviceRenewWindow::CloseWindow() {
    HelperUtils::hlpPlyButtonSound();
    UIManager::UIMCloseWindow(kName, true, false);
}

// The quoted names are what the registry knows the members by, so renaming a C++ member need not
// change them.
void DeviceRenewWindow::describe(engine::TypeBuilder<DeviceRenewWindow>& t) {
    t.inherit<Window>()
        .field("titleText", &DeviceRenewWindow::titleText)
        .field("equipIcon", &DeviceRenewWindow::equipIcon)
        .field("equipName", &DeviceRenewWindow::equipName)
        .field("buyBtn", &DeviceRenewWindow::buyBtn)
        .field("itemparent", &DeviceRenewWindow::itemparent)
        .method("MakeSure", &DeviceRenewWindow::MakeSure)
        .method("CloseWindow", &DeviceRenewWindow::CloseWindow)
        .method("uirefresh", &DeviceRenewWindow::uirefresh);
}

}  // namespace game
