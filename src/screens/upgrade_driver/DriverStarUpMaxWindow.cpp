/*
 * Runs the driver star-up window with its material slots, and the chooser window with its cards.
 * They talk through Messenger events. A card click sends CHOOSE, which the chooser records and the
 * other cards use to update their totals. The chooser's confirm sends MAKESURE with the whole map,
 * which the main window draws into its slots. A slot's delete sends DEL, and the main window
 * updates the entry and redraws. The map travels as a shared pointer, so after a confirm both
 * windows hold the same object.
 */
#include "screens/upgrade_driver/DriverStarUpMaxWindow.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataDriver.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "lua/Util.h"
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

// Scans the owned drivers for one instance id, not for a driverno. Null means no services or no
// such driver, and callers treat both as not owned.
std::shared_ptr<protocol::Driver> ownedById(const std::string& id) {
    auto* services = driver_data::services();
    if (services)
        for (const auto& d : services->drcHandle.drcGetDrivers())
            if (d && d->id() == id) return d;
    return nullptr;
}

// Takes a driverno, the key of the driver table; an unknown one gives an empty icon name.
std::string headOf(const std::string& driverno) {
    const auto row = DataAccessor::instance().driverGetData()->driverGet(driverno);
    return row ? row->driverHead : "";
}

}  // namespace

// Stores the new state, hides every part, then shows what applies, so nothing from the slot's
// previous driver stays visible. A count of 1 shows the icon, its background and the delete
// button; 2 or more also shows the count text.
void DriverStarupMaxWindowCard::RefreshCard(const std::optional<std::string>& driverId, std::int32_t count) {
    CurCount = count;
    curCardId = driverId;
    const auto owned = driverId ? ownedById(*driverId) : nullptr;
    CurCardNo = owned ? owned->driverno() : std::nullopt;
    setActive(DriverCardIconBg, false);
    if (auto* icon = DriverCardIcon.get()) icon->gameObject()->SetActive(false);
    setActive(ExpCardDel, false);
    if (auto* t = DriverCardCount.get()) t->gameObject()->SetActive(false);
    if (count < 1 || !CurCardNo) return;  // empty, or the driver is no longer owned
    setActive(ExpCardDel, true);
    if (auto* t = DriverCardCount.get(); t && count > 1) t->gameObject()->SetActive(true);
    if (auto* icon = DriverCardIcon.get()) icon->gameObject()->SetActive(true);
    loadIcon(DriverCardIcon, "icon_driver", headOf(*CurCardNo));
    setActive(DriverCardIconBg, true);
}

// Takes one off this slot and reports what remains. From a count of 1 the slot blanks itself, then
// DEL carries the id with 0, on which the window erases the entry.
void DriverStarupMaxWindowCard::DelCardCount() {
    HelperGeneral::hlpPlyButtonSound();
    if (!curCardId || CurCount < 1) return;
    // A copy is needed because the broadcast can lead back into RefreshCard, which overwrites
    // curCardId.
    const std::string id = *curCardId;
    RefreshCard(id, --CurCount);
    Messenger::Broadcast(eventKey(GameEvents::EVT_DRIVER_STARUP_CHOOSE_DEL), id, CurCount, false);
}

// The callbacks are members so that open and close hand Messenger the same objects; each captures
// this window.
DriverStarUpMaxWindow::DriverStarUpMaxWindow()
    : makesure_([this](StarUpMaterialsPtr m) { UpdateBottomCards(std::move(m)); }),
      delete_([this](std::string id, std::int32_t count) { _DelCardCount(std::move(id), count); }),
      drivers_([this] { updataDriverData(); }) {
    WindowLevel = 25;
}

// DirverId has to be set before UIRefresh, which looks the driver up by it.
void DriverStarUpMaxWindow::open(const WindowParams* params) {
    Window::open(params);
    Messenger::AddListener(eventKey(GameEvents::EVT_DRIVER_STARUP_CHOOSE_MAKESURE), makesure_);
    Messenger::AddListener(eventKey(GameEvents::EVT_DRIVER_STARUP_CHOOSE_DEL), delete_);
    Messenger::AddListener(eventKey(GameEvents::EVT_DRV_UPDATE), drivers_);
    DirverId = paramOr<std::string>(params, "DriverId", "");
    UIRefresh();
}

void DriverStarUpMaxWindow::close(bool playTween) {
    Window::close(playTween);
    Messenger::RemoveListener(eventKey(GameEvents::EVT_DRIVER_STARUP_CHOOSE_MAKESURE), makesure_);
    Messenger::RemoveListener(eventKey(GameEvents::EVT_DRIVER_STARUP_CHOOSE_DEL), delete_);
    Messenger::RemoveListener(eventKey(GameEvents::EVT_DRV_UPDATE), drivers_);
}

// The icon component is switched off here. If the id is not owned, curDriver becomes null and
// DirverNo keeps its last value.
void DriverStarUpMaxWindow::UIRefresh() {
    if (auto* icon = DriverIcon.get()) icon->setEnabled(false);
    curDriver = ownedById(DirverId);
    if (curDriver) DirverNo = curDriver->driverno().value_or("");
}

// Empties the shared map in place, so a chooser holding the same pointer sees it emptied too.
void DriverStarUpMaxWindow::updataDriverData() {
    curData->clear();
    UIRefresh();
}

// Adopts the map and lays its entries out over the slots by position. With 5 slots, a need of 3
// and 2 entries, slots 0 and 1 are filled, slot 2 is shown empty, and slots 3 and 4 are hidden. A
// null map is ignored, which keeps curData usable without a check.
void DriverStarUpMaxWindow::UpdateBottomCards(StarUpMaterialsPtr materials) {
    if (!materials) return;
    curData = std::move(materials);
    // Clamped before the cast, since a negative count would turn into a huge unsigned one and show
    // every slot.
    const auto need = static_cast<std::size_t>(std::max(_NeedDriverCount, 0));
    const auto entries = curData->entries();
    for (std::size_t i = 0; i < DriverCardS.size(); ++i) {
        auto* slot = DriverCardS[i].get();
        if (!slot) continue;
        slot->gameObject()->SetActive(i < need);
        if (i >= need) continue;
        i < entries.size() ? slot->RefreshCard(entries[i].first, entries[i].second)
                           : slot->RefreshCard({}, 0);
    }
    for (const auto& part : StarUpShowParts) setActive(part, false);
}

// Handles the DEL event of a slot: a count below 1 removes the driver, a higher one overwrites its
// count. The redraw runs even for an id not in the map, so the slots always end up matching
// curData.
void DriverStarUpMaxWindow::_DelCardCount(std::string driverId, std::int32_t count) {
    if (curData->contains(driverId)) {
        if (count < 1)
            curData->erase(driverId);
        else
            curData->set(driverId, count);
    }
    UpdateBottomCards(curData);
}

// The press opens just a prompt; the shop call sits in the callback passed as Method.
void DriverStarUpMaxWindow::AddCardButton() {
    HelperGeneral::hlpPlyButtonSound();
    // The shop is a script window, which the scripts open on its screen.
    const std::function<void()> toShop = [] { Util::CallMethodP("LuaUIManager.Open", "ShopMaxWindow"); };
    UIManager::UIMShowInformWindow({{"informtext", Localization::Get("ui_driver_open_shop")},
                                    {"btntext", Localization::Get("ui_makesure")},
                                    {"isUseAnimat", true},
                                    {"IsCloseBtn", true},
                                    {"isTur", false},
                                    {"isshowtime", false},
                                    {"waittime", std::int64_t{0}},
                                    {"uiOrder", -1},
                                    {"updateIfExit", false},
                                    {"Method", toShop}});
}

void DriverStarUpMaxWindow::StarUpButton() {
    HelperGeneral::hlpPlyButtonSound();
    // No request raises a driver's star yet: nothing is sent, the window stays and says so.
    Messenger::Broadcast(eventKey(GameEvents::EVT_UI_MESSAGE_POP),
                         Localization::Get("ui_driver_not_available"), false);
}

void DriverStarUpMaxWindow::CloseBtn() {
    HelperGeneral::hlpPlyButtonSound();
    UIManager::UIMCloseWindow(kName, true, false);
}

// Compares strictly: 0.25 shows the part, 0.05 hides it.
void DriverStarUpMaxWindow::ScrollRectOnValueChange(glm::vec2 position) {
    setActive(DownIconPart, position.y > 0.1f);
}

DriverStarUpChoseMaxWindow::DriverStarUpChoseMaxWindow()
    : choose_([this](std::string id, std::int32_t count, std::int32_t chosen) {
          UpdateChooseDate(std::move(id), count, chosen);
      }) {
    WindowLevel = 25;
}

// A given OldData is shared, not copied, so later choices write straight into the caller's map.
// Without it the present ChoosedDatas stays. Starting with at least one entry clears isresetData,
// which changes what CloseWindowBtn does.
void DriverStarUpChoseMaxWindow::open(const WindowParams* params) {
    Messenger::AddListener(eventKey(GameEvents::EVT_DRIVER_STARUP_CHOOSE), choose_);
    Window::open(params);
    if (auto given = paramOr<StarUpMaterialsPtr>(params, "OldData", nullptr)) ChoosedDatas = std::move(given);
    driverId = paramOr<std::string>(params, "DriverId", "");
    ChoosedCardCount = static_cast<std::int32_t>(ChoosedDatas->size());
    if (ChoosedCardCount > 0) isresetData = false;
    UIRefresh();
}

void DriverStarUpChoseMaxWindow::close(bool playTween) {
    Messenger::RemoveListener(eventKey(GameEvents::EVT_DRIVER_STARUP_CHOOSE), choose_);
    Window::close(playTween);
}

void DriverStarUpChoseMaxWindow::UIRefresh() {
    // No rule says which drivers may be spent, so no candidate is listed.
    if (auto* panel = StarUpCardItems.get())
        panel->itpRefreshItem(std::make_shared<PanelData>(), kCell, {}, -1, false, false);
}

// Keeps the map free of zero counts. The total is taken from the sending card, not recomputed:
// (id, 1, 3) stores the id with 1 and sets the total to 3.
void DriverStarUpChoseMaxWindow::UpdateChooseDate(std::string id, std::int32_t count, std::int32_t chosen) {
    if (count > 0)
        ChoosedDatas->set(id, count);
    else
        ChoosedDatas->erase(id);
    ChoosedCardCount = chosen;
}

// Sends the map before asking for the close. The receiver gets the same object, not a snapshot.
void DriverStarUpChoseMaxWindow::MakesureChoose() {
    HelperGeneral::hlpPlyButtonSound();
    Messenger::Broadcast(eventKey(GameEvents::EVT_DRIVER_STARUP_CHOOSE_MAKESURE), ChoosedDatas, false);
    UIManager::UIMCloseWindow(kName, true, false);
}

// When the window opened with nothing chosen, closing sends a fresh empty map, which blanks the
// main window's slots. When it opened with choices, nothing is sent.
void DriverStarUpChoseMaxWindow::CloseWindowBtn() {
    HelperGeneral::hlpPlyButtonSound();
    if (isresetData)
        Messenger::Broadcast(eventKey(GameEvents::EVT_DRIVER_STARUP_CHOOSE_MAKESURE),
                             std::make_shared<StarUpMaterials>(), false);
    UIManager::UIMCloseWindow(kName, true, false);
}

DriverStarUpCardItem::DriverStarUpCardItem()
    : others_([this](std::string id, std::int32_t count, std::int32_t chosen) {
          chooseCardBroadcase(std::move(id), count, chosen);
      }) {}

// Cards come from a pool, so the scale is set again on every enable.
void DriverStarUpCardItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
    Messenger::AddListener(eventKey(GameEvents::EVT_DRIVER_STARUP_CHOOSE), others_);
}

// Stops listening first, then wipes the choice state and texts so the next use does not show this
// driver; the base class gets the object last.
void DriverStarUpCardItem::objDisable(engine::Transform* poolroot) {
    Messenger::RemoveListener(eventKey(GameEvents::EVT_DRIVER_STARUP_CHOOSE), others_);
    _CurUseCount = _CurExpUsedCount = 0;
    _isChoosed = _CanChoose = false;
    setActive(ChooseSign, false);
    setActive(DelBtn, false);
    setText(CurLv, "");
    ObjectCache::objDisable(poolroot);
}

// The value must hold exactly a pair of string and int32; any other type leaves the card as it
// was. A driver no longer owned shows LV:0 and an empty name.
void DriverStarUpCardItem::itemRefresh(const std::any& value) {
    const auto* entry = std::any_cast<std::pair<std::string, std::int32_t>>(&value);
    if (!entry) return;
    CurDriverId = entry->first;
    const auto owned = ownedById(CurDriverId);
    CurDriverNo = owned ? owned->driverno().value_or("") : "";
    _CurUseCount = entry->second;
    setText(CurLv, "LV:" + std::to_string(owned ? owned->lv() : 0));
    setActive(ChooseSign, _CurUseCount >= 1);
    setActive(DelBtn, _CurUseCount >= 1);
    loadIcon(DriverIcon, "icon_driver", headOf(CurDriverNo));
    const auto row = DataAccessor::instance().driverGetData()->driverGet(CurDriverNo);
    setText(CurDriverName, row ? Localization::Get(row->driverName) : "");
    UpdateCartCount(_CurUseCount);
}

void DriverStarUpCardItem::UpdateCartCount(std::int32_t count) {
    setText(CardCount, std::to_string(count) + "/1");
}

// Resets the baseline from another card's click: the total so far, and whether this card is part
// of it. The card's own event is skipped because ChooseCard counts from the old baseline. A chosen
// card stays clickable at the limit so it can be given back; with a limit of 3, an unchosen one is
// blocked once the total is 3.
void DriverStarUpCardItem::chooseCardBroadcase(std::string id, std::int32_t, std::int32_t chosen) {
    if (id == CurDriverId) return;
    _CurExpUsedCount = chosen;
    _isChoosed = _CurUseCount > 0;
    _CanChoose = _CurUseCount > 0 || chosen < _allNeedCardCount;
}

// Works out the total from the baseline, not from the last click. With 2 chosen elsewhere and this
// card unchosen, adding sends 3, adding again still sends 3, and removing sends 2.
void DriverStarUpCardItem::ChooseCard(bool add) {
    HelperGeneral::hlpPlyButtonSound();
    if (!_CanChoose) return;
    std::int32_t chosen = _CurExpUsedCount;
    if (add && _CurUseCount < 1) _CurUseCount = 1;
    if (!add && _CurUseCount > 0) --_CurUseCount;
    const bool on = _CurUseCount >= 1;
    // The total moves only when the card's state differs from the baseline, so repeated clicks
    // never count twice.
    if (on && !_isChoosed) ++chosen;
    if (!on && _isChoosed) --chosen;
    setActive(ChooseSign, on);
    setActive(DelBtn, on);
    Messenger::Broadcast(eventKey(GameEvents::EVT_DRIVER_STARUP_CHOOSE), CurDriverId, _CurUseCount, chosen,
                         false);
    UpdateCartCount(_CurUseCount);
}

}  // namespace game
