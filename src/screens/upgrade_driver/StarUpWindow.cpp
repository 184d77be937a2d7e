/*
 * Drives the window that raises a piece of equipment by one star. Opening resolves the owned
 * record, then its data row and star cap; the redraw steps read these, so they are set first. The
 * item step leaves a message in LimitStatupMsg when the star is at its cap or an item is short,
 * and the button then shows that message instead of sending. Between open and close two messenger
 * callbacks keep the window current: item changes redraw the cost, equipment changes fetch the
 * record again and redraw stars, price and properties.
 */
#include "screens/upgrade_driver/StarUpWindow.h"

#include <fmt/format.h>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/EquipInfo.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "helpers/TankUtils.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/item.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GaragePropertyLineData.h"
#include "screens/garage/GarageUi.h"
#include "screens/garage/TankPropertyMaths.h"
#include "screens/upgrade_driver/PartUpgradeUi.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace garage_ui;

constexpr const char* kStarFolder = "UI/Icon/icon_star/";

// The tier of a star count; none past the third tier's five stars.
std::optional<std::string> tierOf(int stars) {
    if (stars >= 1 && stars <= 5) return "ui_star";
    if (stars >= 6 && stars <= 10) return "ui_moon";
    if (stars >= 11 && stars <= 15) return "ui_sun";
    // Zero and negative counts end here as well; starPictures then falls back to ui_star for them
    // and to ui_sun above 15.
    return std::nullopt;
}

// Rounds by way of text: 1.237 is written as 1.24 and read back.
float r2(float value) {
    return HelperConversions::hlpObjectToFloat(fmt::format("{:.2f}", value));
}

}  // namespace

// Both callbacks hold this window's address, so they must be off the messenger before it is
// destroyed; close does that through listen(false).
StarUpWindow::StarUpWindow() : items_([this] { _refreshNeedItemUI(); }), equip_([this] { equipUpdate(); }) {}

std::vector<std::string> StarUpWindow::starPictures(int outCount, int starCount, std::size_t images) {
    // Stars past the last tier keep its pictures.
    const std::string tier = tierOf(starCount).value_or(starCount > 15 ? "ui_sun" : "ui_star");
    std::vector<std::string> names(images, tier + "_off");
    // The bound on images keeps a larger outCount from writing past the end. Seven stars in a row
    // of five arrive as outCount 2 and starCount 7: two ui_moon, then three ui_moon_off.
    for (std::size_t i = 0; i < images && static_cast<int>(i) < outCount; ++i) names[i] = tier;
    return names;
}

void StarUpWindow::starComeOut(int outCount, int starCount,
                               std::vector<engine::Ref<engine::ui::Image>>& icons) {
    const auto names = starPictures(outCount, starCount, icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto* image = icons[i].get();
        // An unassigned icon is skipped but keeps its place, so the following ones still get the
        // picture of their own index.
        if (!image) continue;
        if (const auto sprite = TankUtils::tkuGetLocalObjectHolderRes(kStarFolder, names[i]))
            image->setSprite(sprite->name);
    }
}

void StarUpWindow::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ITM_UPDATE), items_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQP_UPDATE), equip_);
}

int StarUpWindow::star() const {
    return curEquip ? curEquip->star() : 0;
}

void StarUpWindow::open(const WindowParams* params) {
    listen(true);
    Window::open(params);
    curEquip = paramOr<std::shared_ptr<protocol::Equip>>(params, "Equip", nullptr);
    // The scripts name the equipment by its number.
    if (auto* services = ModuleServices::current(); !curEquip && services)
        curEquip = services->eqcHandle.eqcGetEquip(paramOr<std::string>(params, "equipno", ""));
    curEquipInfo = curEquip
                       ? DataAccessor::instance().eqpGetData()->eqpGetEquip(curEquip->equipno().value_or(""))
                       : nullptr;
    maxStar = curEquipInfo ? TankPropertyMaths::maxStar(*curEquipInfo) : 0;
    if (!curEquipInfo) return showNoEquip();
    starComeOut(lit(maxStar), maxStar, equipMaxStarIcons);
    _refreshStarCountUI();
    _refreshNeedItemUI();
    _refreshButtonUI();
    refreshPropertys();
}

void StarUpWindow::showNoEquip() {
    // Opened without a piece: unlit stars, no price and no rows, and a button that sends nothing.
    for (auto* row : {&equipMaxStarIcons, &equipStarIconsLst, &equipStarIconsNxt}) starComeOut(0, 0, *row);
    itemDatas.clear();
    LimitStatupMsg.clear();
    setText(MoneyCoutText, "");
    if (auto* image = MoneyIcon.get()) image->setEnabled(false);
}

void StarUpWindow::close(bool) {
    listen(false);
    Window::close(false);
}

void StarUpWindow::_refreshStarCountUI() {
    const int s = star();
    if (s >= maxStar) return;
    starComeOut(lit(s), s, equipStarIconsLst);
    // From star 5 to 6 the two rows differ in tier: lit(5) is 5 in ui_star, lit(6) is 1 in
    // ui_moon.
    const int n = std::min(s + 1, maxStar);
    starComeOut(lit(n), n, equipStarIconsNxt);
}

void StarUpWindow::_refreshNeedItemUI() {
    itemDatas.clear();
    LimitStatupMsg.clear();
    if (!curEquipInfo) return;
    const int s = star();
    if (s >= maxStar) {
        LimitStatupMsg = Localization::Get(std::string_view("ui_starup_limitmsg_max"));
        return;
    }
    // Entry s - 1 holds the cost of leaving star s, so star 3 reads entry 2. At star 0 the cast
    // turns -1 into the largest size_t, which fails the bound and leaves the list empty.
    const auto index = static_cast<std::size_t>(s - 1);
    if (index < curEquipInfo->starConsumes.size()) {
        auto* services = ModuleServices::current();
        const auto& items = *DataAccessor::instance().itmGetData();
        for (const auto& [itemno, need] : curEquipInfo->starConsumes[index].starUpItemMaps) {
            const auto held = services ? services->itmHandle.itmGetItem(itemno) : nullptr;
            const int owned = held ? static_cast<int>(held->total()) : 0;
            // One short item is enough to set the message, and later items that suffice don't
            // clear it.
            if (owned < need) LimitStatupMsg = Localization::Get(std::string_view("ui_starup_limitmsg_item"));
            itemDatas.emplace_back(items.datGetItemIcon(itemno).value_or(""), owned, need);
        }
    }
    // The panel gets its own copy of the entries, so clearing itemDatas on the next refresh
    // doesn't touch the data it was given.
    if (auto* panel = NeedItems.get())
        panel->itpRefreshItem(std::make_shared<PanelData>(itemDatas.begin(), itemDatas.end()), kItemCell, {},
                              -1, false, false);
}

std::pair<std::string, std::int64_t> StarUpWindow::price() const {
    const int s = star();
    // The test for s < 1 comes before the casts, so s - 1 can't wrap. Outside the table the result
    // is an empty currency key and 0, which StarUpButton matches to no purchase.
    if (!curEquipInfo || s < 1 || static_cast<std::size_t>(s - 1) >= curEquipInfo->starUps.size()) return {};
    return curEquipInfo->starUps[static_cast<std::size_t>(s - 1)].starUpMoneyMap;
}

void StarUpWindow::_refreshButtonUI() {
    const auto [key, amount] = price();
    const std::string icon = key == "dollar" ? "ui_coin" : key == "crystal" ? "ui_jewe" : "";
    // The currency's picture shows once it has loaded; a price in no known currency shows none.
    if (!icon.empty())
        loadIcon(MoneyIcon, "icon_item", icon);
    else if (auto* image = MoneyIcon.get())
        image->setEnabled(false);
    setText(MoneyCoutText, std::to_string(amount));
}

void StarUpWindow::refreshPropertys() {
    if (!curEquip || !curEquipInfo) return;
    const auto& row = *curEquipInfo;
    const int m = maxStar, s = star();
    auto rows = std::make_shared<PanelData>();
    for (const auto& key : propertyMaps) {
        const auto property = [&](int level) { return HelperUtils::hlpGetTankProperty(key, row, level); };
        // Levels are clamped to the cap, so at the last star next equals cur and the change shown
        // is 0.
        float cur = property(std::min(s, m)), next = property(std::min(s + 1, m)), base = property(1);
        float max = HelperUtils::hlpGetTankPropertyMax(key);
        if (next == 0) continue;
        if (key == "ui_property_firerate") {
            const float e = TankPropertyMaths::bulletsPerShot(row);
            // Each value is rounded before the multiplication, not just after: with e = 3, 0.333
            // gives 3 * 0.33 = 0.99, where rounding last would give 1.00.
            for (float* v : {&cur, &next, &base}) *v = e * r2(*v);
            max = e > 0 ? e * r2(max) : r2(max);
        } else if (key == "ui_property_maxspeed") {
            for (float* v : {&cur, &next, &base, &max}) *v *= 36;
        } else if (key == "ui_property_chassisrotation") {
            base = next;
        }
        GaragePropertyLineData line;
        line.propertyKey = key;
        line.originalVal = r2(base);
        line.newVal = r2(cur);
        line.changeVal = r2(next - cur);
        line.maxVal = max;
        rows->push_back(line);
    }
    if (auto* panel = PropertyItemPanel.get())
        panel->itpRefreshItem(rows, kPropertyCell, {}, -1, false, false);
}

void StarUpWindow::StarUpButton() {
    // This test comes before the price, so a player at the cap or short of an item gets the notice
    // and no purchase begins.
    if (!LimitStatupMsg.empty()) {
        HelperUtils::hlpPlyButtonSound();
        UIManager::UIMShowInformWindow(part_upgrade_ui::informParams(LimitStatupMsg, "ui_makesure", false));
        return;
    }
    const auto [key, amount] = price();
    // The lambda reads curEquip when it runs, not when it is made, so a record replaced by
    // equipUpdate in between is the one sent. It then calls CloseBtn at once, without waiting for
    // the reply.
    auto send = [this] {
        auto* services = ModuleServices::current();
        if (services && curEquip) services->eqcHandle.eqphEquipStarUpRequest(curEquip->id().value_or(""));
        CloseBtn();
    };
    if (key == "dollar") HelperUtils::hlpBuyCoinLimit(amount, send, isTur, nullptr, nullptr);
    if (key == "crystal") HelperUtils::hlpBuyDDLimit(amount, send, isTur, nullptr);
}

void StarUpWindow::CloseBtn() {
    HelperUtils::hlpPlyButtonSound();
    auto* top = UIManager::UIMGetCurrentTopUI(true);
    if (!top || top->name() != kName) return;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_WINDOW_NAME_CLOSE), std::string(kName), false);
    UIManager::UIMCloseWindow(kName, true, false);
}

void StarUpWindow::equipUpdate() {
    auto* services = ModuleServices::current();
    if (!services || !curEquip) return;
    // A failed lookup keeps the old record. The data row and the cap stay as they are, since the
    // equipment number is the same.
    if (auto fresh = services->eqcHandle.eqcGetEquip(curEquip->equipno().value_or(""))) curEquip = fresh;
    _refreshStarCountUI();
    _refreshButtonUI();
    refreshPropertys();
}

void StarUpWindow::describe(engine::TypeBuilder<StarUpWindow>& t) {
    t.inherit<Window>()
        .field("equipStarIconsLst", &StarUpWindow::equipStarIconsLst)
        .field("equipStarIconsNxt", &StarUpWindow::equipStarIconsNxt)
        .field("equipMaxStarIcons", &StarUpWindow::equipMaxStarIcons)
        .field("NeedItems", &StarUpWindow::NeedItems)
        .field("PropertyItemPanel", &StarUpWindow::PropertyItemPanel)
        .field("MoneyIcon", &StarUpWindow::MoneyIcon)
        .field("MoneyCoutText", &StarUpWindow::MoneyCoutText)
        .method("StarUpButton", &StarUpWindow::StarUpButton)
        .method("CloseBtn", &StarUpWindow::CloseBtn);
}

}  // namespace game
