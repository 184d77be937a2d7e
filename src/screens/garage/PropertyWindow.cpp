/*
 * Keeps a list of tank property lines in step with the equipment being viewed. Opening, messages
 * and the expand button change one or more of three inputs: the viewed number with its owned
 * record, the worn set, and the list of property keys. Each of these paths ends in refreshEquip,
 * which has TankPropertyMaths build one line per key and passes them to the item panel. The
 * panel's callback then runs layoutList to size the content and the window body.
 */
#include "screens/garage/PropertyWindow.h"
#include "screens/garage/GarageUi.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "helpers/HelperItems.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/TankPropertyMaths.h"
#include "services/ModuleServices.h"
#include "services/inventory/EquipCaster.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace garage_ui;

// Turns the arrow about its x axis, so 180 degrees flips it upside down and 0 restores it.
void setArrow(const engine::Ref<engine::ui::Image>& arrow, float degrees) {
    if (auto* image = arrow.get())
        image->transform()->setLocalRotation(glm::quat(glm::radians(glm::vec3(degrees, 0, 0))));
}

}  // namespace

PropertyWindow::PropertyWindow()
    : equipOpen_([this](std::string type) { uiEquipPart(std::move(type)); }),
      tryEquip_([this](std::string equipno) { TryEquipUpdate(std::move(equipno)); }),
      otherOpen_([this](std::string name) {
          if (upgradeWindowOver(name)) playAnimation("WindowHid");
      }),
      otherClose_([this](std::string name) {
          if (upgradeWindowOver(name)) playAnimation("WindowOut");
      }),
      equipClose_([this] { uiEquipAll(); }),
      equipChanged_([this] { equipUpdate(); }),
      tryOver_([this] { TryEquipOver(); }) {}

void PropertyWindow::Awake() {
    Window::Awake();
    WindowLevel = 15;
    if (auto* arrow = DownIcon.get()) arrow->gameObject()->SetActive(false);
}

// One function both adds and removes the listeners, so the two sets can't drift apart; a new event
// needs its line only here.
void PropertyWindow::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQUIP_OPEN), equipOpen_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQUIP_CLOSE), equipClose_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQP_UPDATE), equipChanged_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQP_TRY), tryEquip_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQP_TRY_OVER), tryOver_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_WINDOW_NAME_OPEN), otherOpen_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_WINDOW_NAME_CLOSE), otherClose_);
}

void PropertyWindow::open(const WindowParams* params) {
    listen(true);
    Window::open(params);
    auto* services = ModuleServices::current();
    curEquipNo = paramOr<std::string>(params, "EquipNo", "");
    // The player's owned equipment is the fallback; without services the list is empty and the
    // viewed piece counts as not owned.
    BaseEquips_ = paramOr<Records<protocol::Equip>>(
        params, "BaseEquips", services ? services->eqcHandle.eqcGetEquips() : Records<protocol::Equip>{});
    CurEquips_ = paramOr<Records<protocol::Equip>>(
        params, "UseEquips", EquipCaster::eqcGetCurTankEquips(true).value_or(Records<protocol::Equip>{}));
    // Each opening starts with the short list, even if the window was expanded when it closed.
    propertyCurMaps = &propertyMaps;
    findCurEquip();
    refreshEquip();
}

void PropertyWindow::close(bool) {
    listen(false);
    Window::close(false);
    // Beyond the base close, the manager is asked to close this window only when VisitMaxWindow is
    // the current top window.
    if (auto* top = UIManager::UIMGetCurrentTopUI(true); top && top->name() == "VisitMaxWindow")
        UIManager::UIMCloseWindow(windowName(), true, false);
}

void PropertyWindow::findCurEquip() {
    // No owned record of the number, an empty list included, means the piece is not owned.
    curEquip_ = nullptr;
    for (const auto& equip : BaseEquips_) {
        // The record's number is optional, and one that is unset compares unequal to every string.
        if (equip && equip->equipno() == curEquipNo) {
            curEquip_ = equip;
            return;
        }
    }
}

// The number has to change first, since findCurEquip searches by it and refreshEquip uses both the
// number and the record found.
void PropertyWindow::TryEquipUpdate(std::string equipno) {
    curEquipNo = std::move(equipno);
    findCurEquip();
    refreshEquip();
}

void PropertyWindow::TryEquipOver() {
    Logger::LogError("ddssss", "red");
    // Position in the worn set: chassis 0, turret 1, and 2 for any other type, which includes a
    // curtype that has not been set yet.
    const std::size_t slot = curtype == "itm_type_pd_chassis" ? 0 : curtype == "itm_type_pd_turret" ? 1 : 2;
    // When the worn set is too short or has a null entry at this position, the number viewed so
    // far stays.
    if (slot < CurEquips_.size() && CurEquips_[slot]) curEquipNo = CurEquips_[slot]->equipno().value_or("");
    findCurEquip();
    refreshEquip();
}

void PropertyWindow::uiEquipPart(std::string equipType) {
    // Moving to another slot type folds the list back to the short one and resets the arrow;
    // opening the same type again keeps it expanded. An unset curtype differs from any text, so
    // the first call takes this branch.
    if (curtype != equipType) {
        propertyCurMaps = &propertyMaps;
        setArrow(DownIcon, 0);
    }
    // Must be stored before TryEquipOver, which picks the worn piece by curtype.
    curtype = std::move(equipType);
    TryEquipOver();
}

void PropertyWindow::equipUpdate() {
    auto* services = ModuleServices::current();
    if (!services) return;
    // All three are read afresh from the player's equipment, replacing lists that open may have
    // received as parameters. The viewed number stays the same.
    curEquip_ = services->eqcHandle.eqcGetEquip(curEquipNo);
    CurEquips_ = EquipCaster::eqcGetCurTankEquips(true).value_or(Records<protocol::Equip>{});
    BaseEquips_ = services->eqcHandle.eqcGetEquips();
    refreshEquip();
}

void PropertyWindow::refreshEquip() {
    const TankPropertyMaths maths(CurEquips_);
    // Without a viewed piece or a whole worn tank there is nothing to compare: the list keeps what it
    // showed rather than a sheet of zeros that would read as a tank's figures.
    if (!maths.complete() || !DataAccessor::instance().eqpGetData()->eqpGetEquip(curEquipNo)) return;
    auto lines = std::make_shared<PanelData>();
    // curEquip_ may be null here, for a piece that is not owned; the number is passed beside it so
    // that the line can still be worked out.
    for (const auto& key : *propertyCurMaps) lines->push_back(maths.line(key, curEquipNo, curEquip_));
    // Holds while propertyCurMaps still points at the empty starting list, before open has chosen
    // a real one.
    if (lines->empty()) return;
    itemscount = static_cast<int>(lines->size());
    auto* panel = itempanel.get();
    if (!panel) return;
    const std::size_t count = lines->size();
    panel->itpRefreshItem(
        lines, kCell, [this, count] { layoutList(count); }, -1, false, false);
}

void PropertyWindow::layoutList(std::size_t count) {
    auto* panel = itempanel.get();
    // Eleven lines with a cell height of 60 need 660; without a panel the height is 0.
    const float height = static_cast<float>(count) * static_cast<float>(panel ? panel->cellHeight : 0);
    if (auto* content = scrollcontenttans.get()) content->setSizeDelta({0, height});
    // The content is resized on every call, but the window body is fitted again only when the
    // number of lines changes.
    if (static_cast<int>(count) == LastCount) return;
    LastCount = static_cast<int>(count);
    auto* body = WindowObj.get();
    auto* biggest = WindowSize.get();
    if (!body || !biggest) return;
    auto* fitter = body->gameObject()->GetComponent<engine::ui::ContentSizeFitter>();
    // With a limit of 500 and cells of 60, three lines (180) leave the fitter in charge, while
    // eleven (660) fix the body at the limit and let the content be taller. The absolute value is
    // needed because a size delta can be negative.
    const bool tooTall = height > std::fabs(biggest->sizeDelta().y);
    // The fitter goes off before the size is set below, since an enabled one would drive the
    // body's size itself.
    if (fitter) fitter->setEnabled(!tooTall);
    if (tooTall) body->setSizeDelta(biggest->sizeDelta());
}

void PropertyWindow::Moreproperty() {
    // Compares addresses, not contents: which list the pointer names is the only record of whether
    // the sheet is expanded.
    const bool expand = propertyCurMaps == &propertyMaps;
    propertyCurMaps = expand ? &propertyAllMaps : &propertyMaps;
    setArrow(DownIcon, expand ? 180 : 0);
    refreshEquip();
}

void PropertyWindow::CloseWindow() {
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void PropertyWindow::describe(engine::TypeBuilder<PropertyWindow>& t) {
    t.inherit<Window>()
        .field("itempanel", &PropertyWindow::itempanel)
        .field("scrollcontenttans", &PropertyWindow::scrollcontenttans)
        .field("WindowSize", &PropertyWindow::WindowSize)
        .field("WindowObj", &PropertyWindow::WindowObj)
        .field("DownIcon", &PropertyWindow::DownIcon)
        .method("Moreproperty", &PropertyWindow::Moreproperty)
        .method("uiEquipAll", &PropertyWindow::uiEquipAll)
        .method("CloseWindow", &PropertyWindow::CloseWindow);
}

}  // namespace game
