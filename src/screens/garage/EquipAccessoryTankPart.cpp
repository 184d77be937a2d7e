#include "screens/garage/EquipAccessoryTankPart.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataTankTree.h"
#include "data/EquipInfo.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "services/ModuleServices.h"
#include "services/inventory/Accessory_Caster.h"
#include "services/inventory/EquipCaster.h"

namespace game {
namespace {

using namespace garage_ui;

std::string tried() {
    const Player* player = Player::current();
    return player ? player->curtryequipno().value_or("") : "";
}

bool coating(const std::string& equipno) {
    return HelperUtils::hlpGetItemType(std::string_view(equipno)) == "itm_type_coating";
}

}  // namespace

EquipAccessoryTankPart::EquipAccessoryTankPart()
    : update_([this] { _refreshUpdate(); }),
      reset_([this] { ResetState(); }),
      change_([this](std::string no, std::string shop) {
          _refreshSelsetUpdate(std::move(no), std::move(shop));
      }) {}

void EquipAccessoryTankPart::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQP_UPDATE), update_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_DEVICE_EQUIP_ACCESSORY_STATE_RESET), reset_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_DEVICE_EQUIPINFO_CHANGE), change_);
}

void EquipAccessoryTankPart::Awake() {
    listen(true);
    // With no tank being tried on, the worn one heads the screen.
    std::string shown = tried();
    if (shown.empty())
        if (const auto worn = EquipCaster::eqcGetCurTankEquips(true); worn && worn->size() > 1 && (*worn)[1])
            shown = (*worn)[1]->equipno().value_or("");
    RefreshUI(shown);
}

void EquipAccessoryTankPart::OnDestroy() {
    listen(false);
}

void EquipAccessoryTankPart::RefreshUI(const std::string& equipno) {
    if (equipno.empty()) return;
    ModuleServices* services = ModuleServices::current();
    if (!DataAccessor::instance().eqpGetData()->eqpGetEquip(equipno) || !services ||
        !services->eqcHandle.eqcGetEquip(equipno))
        return;
    lastequipno = equipno;
    if (!coating(equipno)) UpdateEquipInfo(equipno);
}

void EquipAccessoryTankPart::UpdateEquipInfo(const std::string& EquipNo) {
    const auto row = DataAccessor::instance().eqpGetData()->eqpGetEquip(EquipNo);
    if (!row) return;
    loadIcon(EquipIcon, "icon_item", row->icon);
    setText(equipname, Localization::Get(row->name));
    if (const auto* node = tankTreeRow(EquipNo)) {
        loadIcon(signicon, node->bundleKey.value_or(""), node->iconName.value_or(""));
        setText(equipdesp, node->leveldesc);
    }
}

void EquipAccessoryTankPart::_refreshSelsetUpdate(std::string equipno, std::string) {
    if (!equipno.empty() && !coating(equipno)) RefreshUI(equipno);
}

void EquipAccessoryTankPart::ResetState() {
    lastequipno.clear();
    for (const auto& part : ShowEquipItemParts) setActive(part, false);
}

void EquipAccessoryTankPart::ShowDevicePart() {
    const bool shown = !ShowEquipItemParts.empty() && ShowEquipItemParts[0].get() &&
                       ShowEquipItemParts[0].get()->activeSelf();
    for (const auto& part : ShowEquipItemParts) setActive(part, !shown);
    Messenger::Broadcast(eventKey(GameEvents::EVT_DEVICE_ACCESSORY_ACCESSORYWINDOW_STATE), false, false);
    Messenger::Broadcast(eventKey(GameEvents::EVT_DEVICE_ACCESSORY_USEACCESSORYWINDOW_STATE), false, false);
    Messenger::Broadcast(eventKey(GameEvents::EVT_DEVICE_DEVICEBODY_REFRESH), false);
}

void EquipAccessoryTankPart::describe(engine::TypeBuilder<EquipAccessoryTankPart>& t) {
    t.field("EquipIcon", &EquipAccessoryTankPart::EquipIcon)
        .field("signicon", &EquipAccessoryTankPart::signicon)
        .field("equipname", &EquipAccessoryTankPart::equipname)
        .field("equipdesp", &EquipAccessoryTankPart::equipdesp)
        .field("ShowEquipItemParts", &EquipAccessoryTankPart::ShowEquipItemParts)
        .method("ShowDevicePart", &EquipAccessoryTankPart::ShowDevicePart);
}

AccessoryTankTypeLimitPart::AccessoryTankTypeLimitPart()
    : sign_([this] { updateSignIcon(); }),
      close_([this] { _deviceWindowClose(); }),
      select_([this](std::string no, std::string shop) { updateequip(std::move(no), std::move(shop)); }) {}

void AccessoryTankTypeLimitPart::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_LEVELUP_EQUIP_ITEM_SELECT), select_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACCESSORY_OWNSLIP_UPDATE), sign_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACCESSORY_SALESLIP_UPDATE), sign_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQUIP_CLOSE), close_);
}

void AccessoryTankTypeLimitPart::Awake() {
    green_color = {0.49019608f, 0.7647059f, 0.49019608f, 1};
    listen(true);
    updateSignIcon();
}

void AccessoryTankTypeLimitPart::OnDestroy() {
    listen(false);
}

std::optional<std::string> AccessoryTankTypeLimitPart::tankType() const {
    ModuleServices* services = ModuleServices::current();
    if (!services) return std::nullopt;
    const auto& acc = services->accHandle;
    const auto filter =
        accessoryusetype == 1 ? acc.AccessoryGetSaleAccessSlip() : acc.AccessoryGetOwnAccessSlip();
    if (!filter.limittanktype || filter.limittanktype->empty()) return std::nullopt;
    return filter.limittanktype;
}

void AccessoryTankTypeLimitPart::setTankType(std::optional<std::string> type) {
    ModuleServices* services = ModuleServices::current();
    if (!services) return;
    auto& acc = services->accHandle;
    if (accessoryusetype == 1) {
        const auto f = acc.AccessoryGetSaleAccessSlip();
        acc.AccessorySetSaleAccessSlip(f.limitgroup, f.limittype, std::move(type));
    } else {
        const auto f = acc.AccessoryGetOwnAccessSlip();
        acc.AccessorySetOwnAccessSlip(f.limitgroup, f.limittype, std::move(type));
    }
}

void AccessoryTankTypeLimitPart::updateSignIcon() {
    setActive(allselect, false);
    setActive(ownselect, false);
    for (auto* image : {allselecticon.get(), ownselecticon.get()})
        if (image) image->setColor({1, 1, 1, 1});
    for (auto* text : {allselecttext.get(), ownselecttext.get()})
        if (text) text->setColor({1, 1, 1, 1});
    const bool own = tankType().has_value();
    setActive(own ? ownselect : allselect, true);
    if (auto* image = (own ? ownselecticon : allselecticon).get()) image->setColor(green_color);
    if (auto* text = (own ? ownselecttext : allselecttext).get()) text->setColor(green_color);
}

void AccessoryTankTypeLimitPart::updateequip(std::string equipno, std::string) {
    if (!iscanrefresh) return;
    setActive(allselect, false);
    setActive(ownselect, false);
    const auto row = DataAccessor::instance().eqpGetData()->eqpGetEquip(equipno);
    if (!row) return;
    const auto current = tankType();
    if (!current) {
        setActive(allselect, true);
        return;
    }
    setActive(ownselect, true);
    if (*current != row->tank_type) setTankType(row->tank_type);
}

void AccessoryTankTypeLimitPart::SetAll() {
    HelperUtils::playUISound("ui_table", std::nullopt);
    if (tankType()) setTankType(std::nullopt);
}

void AccessoryTankTypeLimitPart::SetOwn() {
    HelperUtils::playUISound("ui_table", std::nullopt);
    const auto row = DataAccessor::instance().eqpGetData()->eqpGetEquip(tried());
    if (!row) return;
    if (tankType() != row->tank_type) setTankType(row->tank_type);
}

void AccessoryTankTypeLimitPart::describe(engine::TypeBuilder<AccessoryTankTypeLimitPart>& t) {
    t.field("accessoryusetype", &AccessoryTankTypeLimitPart::accessoryusetype)
        .field("allselect", &AccessoryTankTypeLimitPart::allselect)
        .field("ownselect", &AccessoryTankTypeLimitPart::ownselect)
        .field("allselecticon", &AccessoryTankTypeLimitPart::allselecticon)
        .field("ownselecticon", &AccessoryTankTypeLimitPart::ownselecticon)
        .field("allselecttext", &AccessoryTankTypeLimitPart::allselecttext)
        .field("ownselecttext", &AccessoryTankTypeLimitPart::ownselecttext)
        .method("SetAll", &AccessoryTankTypeLimitPart::SetAll)
        .method("SetOwn", &AccessoryTankTypeLimitPart::SetOwn);
}

}  // namespace game
