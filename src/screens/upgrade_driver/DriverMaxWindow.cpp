/*
 * Runs the window where drivers are browsed and put into seats. DirverNo and Dirverid name the
 * driver on show and CurChoseDriverPlace the seat aimed at; opening, a driver message or a seat
 * press sets them and then calls refreshDriverInfoPart. Seat state comes from
 * HelperStanding::GetPlaceSignByIndex, which takes an index from 0 and gives nothing for a free
 * seat, "Lock" for a locked one, or a driver number, while places count from 1. Seating is only
 * requested here; the update messages listened for bring the redraw.
 */
#include "screens/upgrade_driver/DriverMaxWindow.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "core/TimerManager.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataDriver.h"
#include "data/DataShop.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperStanding.h"
#include "protocol/account_items/driver.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "screens/upgrade_driver/DriverWindowData.h"
#include "services/ModuleServices.h"
#include "ui/CardUI.h"
#include "ui/CardsPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace garage_ui;
namespace dd = driver_data;

void messagePop(const std::string& text) {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), text, false);
}

// A text or optional-text parameter; none when absent or of another type.
std::optional<std::string> textParam(const WindowParams* params, const std::string& key) {
    if (!params) return std::nullopt;
    const auto it = params->find(key);
    if (it == params->end()) return std::nullopt;
    if (const auto* s = std::any_cast<std::string>(&it->second)) return *s;
    if (const auto* o = std::any_cast<std::optional<std::string>>(&it->second)) return *o;
    return std::nullopt;
}

std::optional<int> intParam(const WindowParams* params, const std::string& key) {
    if (!params) return std::nullopt;
    const auto it = params->find(key);
    if (it == params->end()) return std::nullopt;
    // any_cast needs the exact type, so a place passed as std::int64_t counts as absent. Text is
    // accepted too and goes through parseInt.
    if (const auto* i = std::any_cast<int>(&it->second)) return *i;
    if (const auto* s = std::any_cast<std::string>(&it->second)) return HelperConversions::parseInt(*s);
    return std::nullopt;
}

HelperStanding::Marks marks(const DriverMaxWindow::Objects& objects) {
    HelperStanding::Marks out;
    // Unset references are kept as null entries, so position i still stands for seat i.
    for (const auto& o : objects) out.push_back(o.get());
    return out;
}

// The seat lists are filled separately and may differ in length; an index past the end gives null,
// which callers test.
template <class T>
T* at(const std::vector<engine::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

DriverMaxWindow::DriverMaxWindow()
    : money_([this](std::int64_t) { UIRefresh(); }),
      refresh_([this] { UIRefresh(); }),
      drivers_([this] { UIRefresh(); }),
      select_([this](std::string driverno) {
          // The sound belongs to the message, so the selectNewDriver calls in open and UIRefresh
          // stay silent.
          HelperGeneral::playUISound("ui_driver_change", std::nullopt);
          selectNewDriver(driverno);
      }),
      lvupOver_([this](std::string no) { driverLvUpUpdate(no); }) {
    WindowLevel = 25;
}

// One list serves both adding and removing, so a listener added here is also taken off on close. A
// new event belongs in this list.
void DriverMaxWindow::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_PLY_COIN_UPDATE), money_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_PLY_DD_UPDATE), money_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_USER_VIP_UPDATE), refresh_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ITM_UPDATE), refresh_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_DRV_UPDATE), drivers_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_DRIVER_SELECT), select_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_TIME_NOTICE_DRIVER_LVUP_OVER), lvupOver_);
}

void DriverMaxWindow::open(const WindowParams* params) {
    Window::open(params);
    listen(true);
    limitUpdriverCount = dd::seatCount();
    auto* services = dd::services();
    // Takes the lowest occupied place. The driver found here gives way to the requested one or the
    // first shop driver below, but the place stays unless the requested driver has a seat or the
    // opener passes "place".
    for (int place = 1; services && place <= limitUpdriverCount; ++place)
        if (const auto d = services->drcHandle.drcGetDriverByPlace(place)) {
            DirverNo = d->driverno().value_or("");
            Dirverid = d->id();
            CurChoseDriverPlace = place;
            break;
        }
    shopdrivers = dd::shopDrivers();
    std::optional<std::string> wanted = textParam(params, "driverno");
    // An unknown number is dropped with a warning, and the window opens as if none had been asked
    // for.
    if (wanted && !dd::shopRowOf(*wanted)) {
        engine::Debug::LogWarning("DriverMaxWindow: unknown driverno " + *wanted + ", opening on the first");
        wanted.reset();
    }
    if (wanted) {
        selectNewDriver(*wanted);
    } else if (!shopdrivers.empty()) {
        DirverNo = shopdrivers.front()->itemNo;
        Dirverid = DriverNoToId(DirverNo);
        refreshDriverInfoPart();
    }
    // Read after the driver is selected, because selectNewDriver may move the place to that
    // driver's seat; an explicit place has to win.
    if (const auto place = intParam(params, "place")) CurChoseDriverPlace = *place;
    curUsedriverLvLimit = dd::configInts("driver.userlv.limit");
    curUsedriverVipLimit = dd::configInts("driver.viplv.limit");
    UpdateFreeSpeedUpLua();
    driverLvUpUpdate("");
    refreshDriverList(0);
    // Comes after the selection because the card order starts at DirverNo.
    refreshcards();
}

void DriverMaxWindow::close(bool playTween) {
    Window::close(playTween);
    listen(false);
    stopCountdown();
}

void DriverMaxWindow::hideGroups() {
    for (const Objects* group : {&DriverLvUpPart, &DriverUpPart, &ButtonDriverUpPart, &ButtonDriverLvUpBtns,
                                 &ButtonDriverStarUpBtns})
        for (const auto& o : *group) setActive(o, false);
}

std::shared_ptr<engine::Material> DriverMaxWindow::highlight() {
    if (!highlightLoaded_ && !HightLightMaterial.empty()) {
        // Set before the load, so a failing material is tried and logged once; later calls return
        // null and the seats go without highlight.
        highlightLoaded_ = true;
        try {
            highlight_ = engine::Material::load(HightLightMaterial);
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("driver window: no seat highlight: ") + e.what());
        }
    }
    return highlight_;
}

void DriverMaxWindow::revealed() {
    playAnimation(AnimatNameIn);
    hideGroups();
}

void DriverMaxWindow::stopCountdown() {
    // 0 means no countdown is running. Resetting the id after the pop lets this be called
    // repeatedly without popping a timer twice.
    if (TimerId == 0) return;
    TimerManager::tmmPopTimer(TimerId);
    TimerId = 0;
}

std::optional<std::string> DriverMaxWindow::DriverNoToId(const std::string& driverno) const {
    auto* services = dd::services();
    const auto d = services ? services->drcHandle.drcGetDriver(driverno) : nullptr;
    // Empty when the service has no record of this driver; UpDriver, DownDriver and ChangeDriver
    // then send or show nothing.
    return d ? d->id() : std::nullopt;
}

void DriverMaxWindow::selectNewDriver(const std::string& driverno) {
    DirverNo = driverno;
    Dirverid = DriverNoToId(driverno);
    stopCountdown();
    // seatOf gives 0 for a driver without a seat, and the seat aimed at then stays as it was.
    if (const int place = dd::seatOf(DirverNo)) CurChoseDriverPlace = place;
    refreshDriverInfoPart();
}

void DriverMaxWindow::UIRefresh() {
    UpdateFreeSpeedUpLua();
    // Selects the same driver again, since its id or seat may have changed with the update. The
    // cards are not rebuilt, so their order holds.
    selectNewDriver(DirverNo);
    driverLvUpUpdate("");
    refreshDriverList(0);
}

void DriverMaxWindow::refreshPlace() {
    driverLvUpUpdate("");
    refreshDriverList(0);
}

void DriverMaxWindow::refreshDriverList(int start) {
    const auto config = DataAccessor::instance().configGetData();
    const auto table = DataAccessor::instance().driverGetData();
    const glm::vec4 plain = config ? config->dtcGetDriverColor(0) : glm::vec4{1, 1, 1, 1};
    // Seats before `start` are left alone, and a negative start counts as 0.
    for (std::size_t i = std::max(start, 0); i < BottomDriverList.size(); ++i) {
        auto* head = BottomDriverList[i].get();
        auto* lock = at(BottomDriverLockList, i);
        auto* bg = at(BottomDriverBgList, i);
        const auto sign = HelperStanding::GetPlaceSignByIndex(static_cast<std::int32_t>(i));
        // A row exists only for an occupied seat. A driver number missing from the table gives
        // none, and the seat is drawn like a free one.
        const auto row = sign && *sign != "Lock" && table ? table->driverGet(*sign) : nullptr;
        // Set for each seat on every pass, so the highlight goes away when a driver leaves.
        if (bg) bg->setMaterial(row ? highlight() : nullptr);
        if (row) {
            if (bg) bg->setSprite(BottomDriverBgNew);
            if (lock) lock->setEnabled(false);
            loadIcon(BottomDriverList[i], "icon_driver", row->driverHead);
            continue;
        }
        const bool locked = sign && *sign == "Lock";
        if (bg) {
            bg->setSprite(locked ? BottomDriverBgNew : BottomDriverBgDefault);
            bg->setColor(plain);
        }
        if (head) head->setEnabled(false);
        if (lock) lock->setEnabled(locked);
    }
}

// The driver number is ignored: all seats are worked out again, whichever driver the message
// names.
void DriverMaxWindow::driverLvUpUpdate(const std::string&) {
    // Everything is hidden first, so a notice from an earlier state does not linger on a seat that
    // no longer earns it.
    for (const Objects* group : {&DriverNoticesByOrder, &DriverLvupNoticesByOrder,
                                 &DriverLvupingNoticesByOrder, &DriverLvupedNoticesByOrder})
        for (const auto& o : *group) setActive(o, false);
    // Only free seats get this notice; a locked seat has the sign "Lock" and is passed over.
    for (std::size_t i = 0; i < DriverNoticesByOrder.size(); ++i)
        if (!HelperStanding::GetPlaceSignByIndex(static_cast<std::int32_t>(i)))
            setActive(DriverNoticesByOrder[i], true);
    const auto lvup = marks(DriverLvupNoticesByOrder), lvuping = marks(DriverLvupingNoticesByOrder),
               lvuped = marks(DriverLvupedNoticesByOrder);
    HelperStanding::hlpDriverLvUpNotice(&lvup, nullptr, &lvuping, &lvuped);
}

void DriverMaxWindow::ChangeDriverToggle(int place) {
    HelperGeneral::hlpPlyButtonSound();
    // While a card is still moving, the press ends after its sound, so the selection does not
    // change in mid-move.
    if (auto* panel = cardpanel.get())
        for (const auto& card : panel->cards)
            if (card && card->isMoving()) return;
    const auto index = static_cast<std::size_t>(std::max(place - 1, 0));
    const auto sign = HelperStanding::GetPlaceSignByIndex(place - 1);
    if (sign && *sign == "Lock") {
        // Place 3 reads element 2 of both lists, and a missing entry counts as 0. With level 30
        // and VIP 0 the text names the level alone; with VIP 2 it names both.
        const int lv = index < curUsedriverLvLimit.size() ? curUsedriverLvLimit[index] : 0;
        const int vip = index < curUsedriverVipLimit.size() ? curUsedriverVipLimit[index] : 0;
        Msg = vip < 1 ? formatComposite(Localization::Get("ui_driver_lock_des_lv"), {std::to_string(lv)})
                      : formatComposite(Localization::Get("ui_driver_lock_des_vip"),
                                        {std::to_string(lv), std::to_string(vip)});
        messagePop(Msg);
    }
    // Starts from the seat of the driver on show, so pressing that same seat changes nothing.
    CurDriverIdx = dd::seatOf(DirverNo);
    if (CurDriverIdx == place) return;
    CurDriverIdx = place;
    if (sign && *sign != "Lock") {
        const auto row = dd::shopRowOf(*sign);
        if (!row) return;
        DirverNo = row->itemNo;
        Dirverid = DriverNoToId(DirverNo);
        CurChoseDriverPlace = dd::seatOf(DirverNo);
        stopCountdown();
    } else {
        // Free and locked seats both come here. The place is taken first, so it stays chosen even
        // when there is no candidate and the driver on show remains.
        CurChoseDriverPlace = place;
        const auto candidate = dd::seatCandidate();
        if (!candidate) return;
        DirverNo = *candidate;
        Dirverid = DriverNoToId(DirverNo);
        stopCountdown();
    }
    refreshDriverInfoPart();
    // Rebuilt so that the newly chosen driver comes first.
    refreshcards();
}

void DriverMaxWindow::sendOnce(const std::function<void(DriverCaster&)>& send) {
    auto* services = dd::services();
    if (!services) return;
    // Runs before this method returns, which is why callers can capture their locals by reference.
    // Without services the request is dropped.
    send(services->drcHandle);
}

void DriverMaxWindow::UpDriver() {
    HelperGeneral::hlpPlyButtonSound();
    if (!Dirverid) return;
    int free = 0;
    // Finds the first free seat as a place from 1, with 0 for none: if seat 1 is occupied and seat
    // 2 free, i = 1 gives 2.
    for (int i = 0; i < limitUpdriverCount && !free; ++i)
        if (!HelperStanding::GetPlaceSignByIndex(i)) free = i + 1;
    if (!free) return;
    auto* services = dd::services();
    const bool taken = services && services->drcHandle.drcGetDriverByPlace(CurChoseDriverPlace);
    // An occupied target is not replaced; the driver goes to the first free seat instead.
    const int place = taken ? free : CurChoseDriverPlace;
    sendOnce([&](DriverCaster& drc) { drc.drcChangeDriverRequest(*Dirverid, "", place); });
}

void DriverMaxWindow::DownDriver() {
    HelperGeneral::hlpPlyButtonSound();
    auto* services = dd::services();
    if (!Dirverid || !services) return;
    // Searches by id rather than using CurChoseDriverPlace, as the seat aimed at need not be the
    // one this driver sits in. The request carries the id second, where UpDriver carries it first.
    for (int place = 1; place <= limitUpdriverCount; ++place)
        if (const auto d = services->drcHandle.drcGetDriverByPlace(place); d && d->id() == Dirverid) {
            sendOnce([&](DriverCaster& drc) { drc.drcChangeDriverRequest("", *Dirverid, place); });
            return;
        }
}

void DriverMaxWindow::ChangeDriver() {
    // A free seat needs no message, so this ends quietly there.
    if (!HelperStanding::GetPlaceSignByIndex(CurChoseDriverPlace - 1) || !Dirverid) return;
    int open = 0;
    for (int place = 1; place <= limitUpdriverCount; ++place) {
        const auto sign = HelperStanding::GetPlaceSignByIndex(place - 1);
        // Free and occupied seats both count: five places with two locked report 3.
        if (!sign || *sign != "Lock") ++open;
    }
    messagePop(formatComposite(Localization::Get("ui_driver_limit_maxcount"), {std::to_string(open)}));
}

void DriverMaxWindow::CloseBtn() {
    HelperGeneral::hlpPlyCloseBtnSound();
    UIManager::UIMCloseWindow(kName, true, false);
}

std::vector<std::string> DriverMaxWindow::cardOrder() const {
    // Rotates the shop list to start at DirverNo: for A, B, C, D with C on show, k is 2 and the
    // order is C, D, A, B. If the driver is not listed, k stays at the size and the modulo gives
    // the plain shop order. An empty list never reaches the modulo.
    std::size_t k = shopdrivers.size();
    for (std::size_t i = 0; i < shopdrivers.size(); ++i)
        if (shopdrivers[i]->itemNo == DirverNo) {
            k = i;
            break;
        }
    std::vector<std::string> order;
    for (std::size_t i = 0; i < shopdrivers.size(); ++i)
        order.push_back(shopdrivers[(k + i) % shopdrivers.size()]->itemNo);
    return order;
}

void DriverMaxWindow::refreshcards() {
    auto* panel = cardpanel.get();
    const auto table = DataAccessor::instance().driverGetData();
    if (!panel || !table) return;
    std::vector<std::any> cards;
    for (const auto& driverno : cardOrder())
        if (const auto row = table->driverGet(driverno)) cards.emplace_back(row);
    panel->onRefresh(cards, false, kCard);
}

void DriverMaxWindow::ChooseNext(bool isadd) {
    auto* panel = cardpanel.get();
    if (!panel) return;
    // Moves only if some card has curPosIdx 0, and returns at the first one so that a press moves
    // the panel once.
    for (const auto& card : panel->cards)
        if (card && card->curPosIdx == 0) {
            panel->onMove(isadd ? -1.0f : 1.0f);
            return;
        }
}

}  // namespace game
