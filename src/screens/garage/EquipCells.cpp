#include "screens/garage/EquipCells.h"
#include "screens/garage/GarageUi.h"

#include <boost/json.hpp>

#include <algorithm>

#include "base/Services.h"
#include "core/BattleService.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "data/DataEquip.h"
#include "data/DataEquipPart.h"
#include "data/DataShop.h"
#include "data/DataTankTree.h"
#include "data/EquipInfo.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/user.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/TankPropertyMaths.h"
#include "services/ModuleServices.h"
#include "services/inventory/EquipCaster.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

using namespace garage_ui;

void resetScale(engine::Component& c) {
    c.transform()->setLocalScale({1, 1, 1});
}

}  // namespace

void EquipPropInfoItem::objEnable() {
    ObjectCache::objEnable();
    resetScale(*this);
}

void EquipPropInfoItem::itemRefresh(const std::any& value) {
    const auto* buff = std::any_cast<std::string>(&value);
    auto buffs = DataAccessor::instance().bufGetData();
    if (!buff || !buffs) return;
    setText(buffname, Localization::Get(buffs->buffGetBuffName(*buff).value_or("")));
    setText(buffcur, buffs->buffGetStrValue(*buff));
}

void EquipPropInfoItem::describe(engine::TypeBuilder<EquipPropInfoItem>& t) {
    t.field("buffname", &EquipPropInfoItem::buffname).field("buffcur", &EquipPropInfoItem::buffcur);
}

EquipPartItem::EquipPartItem() : update_([this] { StateUpdate(); }) {}

void EquipPartItem::objEnable() {
    ObjectCache::objEnable();
    Messenger::AddListener(eventKey(GameEvents::EVT_EQP_UPDATE), update_);
    resetScale(*this);
}

void EquipPartItem::objDisable(engine::Transform* poolroot) {
    Messenger::RemoveListener(eventKey(GameEvents::EVT_EQP_UPDATE), update_);
    ObjectCache::objDisable(poolroot);
}

void EquipPartItem::OnDestroy() {
    Logger::Log("OnDestroy------> device item", "white");
    Messenger::RemoveListener(eventKey(GameEvents::EVT_EQP_UPDATE), update_);
}

namespace {

// The entry of the equipment's part list with that number (the last one when it stands twice).
std::shared_ptr<protocol::EquipPart> partOf(const protocol::Equip& equip, const std::string& partno) {
    std::shared_ptr<protocol::EquipPart> found;
    for (const auto& part : equip.part())
        if (part && part->id().value_or("") == partno) found = part;
    return found;
}

}  // namespace

void EquipPartItem::itemRefresh(const std::any& value) {
    const auto* entry = std::any_cast<std::pair<std::string, std::string>>(&value);
    auto* services = ModuleServices::current();
    if (!entry || !services) return;
    CurEquip = services->eqcHandle.eqcGetEquip(entry->second);
    Curequipart = CurEquip ? partOf(*CurEquip, entry->first) : nullptr;
    if (CurEquip) {
        const auto row = DataAccessor::instance().eqpPartGetData()->eqpGetEquipPart(entry->first);
        setText(EquipPartName, row ? Localization::Get(row->name) : std::string());
        loadIcon(EquipPartIcon, "icon_item", row ? row->icon : "");
    }
    StateUpdate();
}

void EquipPartItem::StateUpdate() {
    if (!CurEquip || !Curequipart) return;
    if (auto fresh = partOf(*CurEquip, Curequipart->id().value_or(""))) Curequipart = fresh;
    const Player* player = Player::current();
    const std::int64_t now = player ? player->plyGetCurSeverTime() : 0;
    const int level = player && player->user ? player->user->lv() : 0;
    setText(EquipPartState, stateText(*CurEquip, *Curequipart, now, level));
}

std::string EquipPartItem::stateText(const protocol::Equip& equip, const protocol::EquipPart& part,
                                     std::int64_t nowMs, int playerLv) {
    const std::string level = "LV." + std::to_string(part.lv());
    const std::int64_t uptime = part.uptime();
    if (uptime >= 1)
        return uptime * 1000 <= nowMs ? Localization::Get(std::string_view("ui_lvup_over")) : level;
    if (uptime == 0) return level;
    const auto row = DataAccessor::instance().eqpPartGetData()->eqpGetEquipPart(part.id().value_or(""));
    if (!row) return level;
    if (part.lv() >= TankPropertyMaths::partCap(*row, equip.star()))
        return Localization::Get(std::string_view("ui_equip_maxlv"));
    const auto levels = row->lvupsl ? static_cast<std::int64_t>(row->lvupsl->size()) : 0;
    if (levels > 0) {
        const auto at =
            std::clamp<std::int64_t>(std::min<std::int64_t>(levels - 1, part.lv() - 1), 0, levels - 1);
        if (playerLv >= HelperConversions::hlpObjectToInt((*row->lvupsl)[static_cast<std::size_t>(at)]))
            return Localization::Get(std::string_view("ui_lvup_can"));
    }
    return level;
}

void EquipPartItem::describe(engine::TypeBuilder<EquipPartItem>& t) {
    t.field("EquipPartIcon", &EquipPartItem::EquipPartIcon)
        .field("EquipPartName", &EquipPartItem::EquipPartName)
        .field("EquipPartState", &EquipPartItem::EquipPartState);
}

void EquipShowSliderPartItem::objEnable() {
    ObjectCache::objEnable();
    resetScale(*this);
}

void EquipShowSliderPartItem::itemRefresh(const std::any& value) {
    const auto* entry = std::any_cast<equipshowinfo>(&value);
    if (!entry) return;
    curdata = *entry;
    loadIcon(icon, curdata.Icon_res, curdata.icon_key);
    if (auto* name = label.get()) {
        name->gameObject()->SetActive(!curdata.name.empty());
        name->setText(curdata.name.empty() ? std::string() : Localization::Get(curdata.name));
    }
    if (auto* bar = sliderfg.get())
        bar->setFillAmount(curdata.maxcount > 0 ? curdata.count / curdata.maxcount : 0);
}

void EquipShowSliderPartItem::describe(engine::TypeBuilder<EquipShowSliderPartItem>& t) {
    t.field("icon", &EquipShowSliderPartItem::icon)
        .field("sliderfg", &EquipShowSliderPartItem::sliderfg)
        .field("label", &EquipShowSliderPartItem::label);
}

EquipShowSliderPart::EquipShowSliderPart() : tried_([this] { RefreshUpdate(); }) {}

void EquipShowSliderPart::Awake() {
    RefreshUpdate();
    Messenger::AddListener(eventKey(GameEvents::EVT_TRYEQUIP_UPDATE), tried_);
}

void EquipShowSliderPart::OnDestroy() {
    Messenger::RemoveListener(eventKey(GameEvents::EVT_TRYEQUIP_UPDATE), tried_);
}

std::vector<EquipShowSliderPartItem::equipshowinfo> EquipShowSliderPart::trendOf(const std::string& equipno,
                                                                                 const std::string& trend) {
    std::vector<EquipShowSliderPartItem::equipshowinfo> bars;
    if (trend.empty()) return bars;
    boost::system::error_code ec;
    const auto parsed = boost::json::parse(trend, ec);
    if (ec || !parsed.is_array()) {
        engine::Debug::LogWarning("equip " + equipno + ": property trend is no list: " + trend);
        return bars;
    }
    for (const auto& entry : parsed.as_array()) {
        const auto* o = entry.if_object();
        if (!o) continue;
        EquipShowSliderPartItem::equipshowinfo bar;
        if (const auto* icon = o->if_contains("icon");
            icon && icon->is_array() && icon->as_array().size() >= 2) {
            bar.Icon_res = HelperUtils::hlpTextForm(icon->as_array()[0]);
            bar.icon_key = HelperUtils::hlpTextForm(icon->as_array()[1]);
        }
        if (const auto* v = o->if_contains("value")) bar.count = HelperUtils::hlpObjectToFloat(*v);
        if (const auto* name = o->if_contains("name"); name && name->is_string())
            bar.name = std::string(name->as_string());
        bars.push_back(bar);
    }
    return bars;
}

void EquipShowSliderPart::RefreshUpdate() {
    auto* panel = itempanel.get();
    if (panel) panel->itmClean();
    data.clear();
    const Player* player = Player::current();
    std::string shown = player ? player->curalltryeruipno().value_or("") : "";
    if (shown.empty())
        if (const auto worn = EquipCaster::eqcGetCurTankEquips(true); worn && worn->size() > 1 && (*worn)[1])
            shown = (*worn)[1]->equipno().value_or("");
    const auto row = DataAccessor::instance().eqpGetData()->eqpGetEquip(shown);
    if (!row) return;
    data = trendOf(shown, row->client_property_trend);
    if (!data.empty() && panel)
        panel->itpRefreshItem(std::make_shared<PanelData>(data.begin(), data.end()), kCell, {}, -1, false,
                              false);
}

void EquipShowSliderPart::describe(engine::TypeBuilder<EquipShowSliderPart>& t) {
    t.field("itempanel", &EquipShowSliderPart::itempanel);
}

EquipOwnerItem::EquipOwnerItem()
    : select_([this](std::string no, std::string type) { RefreshSelect(std::move(no), std::move(type)); }),
      update_([this] { equipupdate(); }),
      notice_([this] { RefreshNotice(); }),
      lvUpOver_([this](std::string) { RefreshNotice(); }) {}

void EquipOwnerItem::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_LEVELUP_EQUIP_ITEM_SELECT), select_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQP_UPDATE), update_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_TIME_NOTICE_EQUIP_LVUP_OVER), lvUpOver_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQUIP_PART_NOTICE_UPDATE), notice_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ITM_UPDATE), update_);
}

void EquipOwnerItem::objEnable() {
    listen(true);
    ObjectCache::objEnable();
    resetScale(*this);
}

void EquipOwnerItem::objDisable(engine::Transform* poolroot) {
    listen(false);
    currefreshtype.clear();
    shopinfo = nullptr;
    curequip = nullptr;
    lastselectequipno.clear();
    setActive(tankpart, false);
    setActive(addtankpart, false);
    ObjectCache::objDisable(poolroot);
}

std::string EquipOwnerItem::itemNo() const {
    return shopinfo ? shopinfo->itemNo : std::string();
}

void EquipOwnerItem::itemRefresh(const std::any& value) {
    const auto* entry = std::any_cast<equipiteminfo>(&value);
    if (!entry) return;
    setActive(tankpart, false);
    setActive(addtankpart, false);
    currefreshtype = entry->refreshtype;
    if (currefreshtype == "add") {
        setActive(addtankpart, true);
        return;
    }
    setActive(tankpart, true);
    shopinfo = entry->shopinfodata;
    const auto row = DataAccessor::instance().eqpGetData()->eqpGetEquip(itemNo());
    loadIcon(EquipIcon, "icon_item", row ? row->icon : "");
    if (row) setText(equipname, Localization::Get(row->name));
    if (const auto* node = tankTreeRow(itemNo())) {
        loadIcon(signicon, node->bundleKey.value_or(""), node->iconName.value_or(""));
        setText(equipdesp, node->leveldesc);
    } else if (auto* sign = signicon.get()) {
        sign->setEnabled(false);  // a tank outside the tree has no tree badge
    }
    equipupdate();
}

void EquipOwnerItem::equipupdate() {
    if (!shopinfo) return;
    auto* services = ModuleServices::current();
    curequip = services ? services->eqcHandle.eqcGetEquip(itemNo()) : nullptr;
    setActive(hasEquipSign, curequip && curequip->used() >= 1);
    setActive(curtanklvObj, curequip != nullptr);
    if (curequip) setText(curtanklv, std::to_string(curequip->lv()));
    RefreshNotice();
}

void EquipOwnerItem::RefreshNotice() {
    if (!shopinfo) return;
    for (const auto* mark : {&neqlvUp, &neqlving, &neqlvOver}) setActive(*mark, false);
    if (curequip && Util::CallMethodPRet<bool>("GameHelper.isCanLvUpEquip",
                                               Util::NewRecordTable(Records<protocol::Equip>{curequip})))
        setActive(neqlvOver, true);
}

void EquipOwnerItem::OnSelectItem() {
    if (currefreshtype == "add") return;
    StartCoroutine([](EquipOwnerItem* self) -> engine::Routine {
        co_await engine::WaitForEndOfFrame{};
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(self->transform()))
            self->SendMessageUpwards("UpdateScrollRectPosition", rect->anchoredPosition().x);
        self->OnSelect();
    }(this));
}

void EquipOwnerItem::OnSelect() {
    if (currefreshtype == "add") {
        Util::CallMethodP("LuaUIManager.Open", "GarageTankTree");
        return;
    }
    TryEquip();
    if (Player* player = Player::current()) player->setCurtryequipno(itemNo());
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_LEVELUP_EQUIP_ITEM_SELECT), itemNo(), currefreshtype,
                         false);
}

void EquipOwnerItem::TryEquip() {
    const std::string n = itemNo();
    if (n.empty() || n == lastselectequipno) return;
    if (HelperUtils::hlpObjectToInt(n) > 2499) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQP_TRY), n, false);
        return;
    }
    std::optional<std::string> turret, chassis;
    HelperUtils::hlpGetTankUpDownPart(n, turret, chassis);
    auto* battle = Services::current().find<BattleService>();
    // A paint tried on the garage tank stays on it, as its tried chassis and turret do.
    std::optional<std::string> paint;
    if (battle && !battle->garageTryOn().paint.empty()) {
        paint = battle->garageTryOn().paint;
    } else if (const auto worn = EquipCaster::eqcGetCurTankEquips(true);
               worn && worn->size() > 2 && (*worn)[2]) {
        paint = (*worn)[2]->equipno();
    }
    if (turret && chassis && battle) battle->garageTryAllEquip(*chassis, *turret, paint);
}

void EquipOwnerItem::RefreshSelect(std::string curSelectEquipNo, std::string) {
    if (!shopinfo) return;
    if (curSelectEquipNo == itemNo()) {
        setActive(hasSelectSign, true);
        // The tank with its own paint, once per new selection.
        if (curSelectEquipNo != lastselectequipno) {
            const auto halves = HelperUtils::GetEquipNoByOrder(itemNo());
            auto* services = ModuleServices::current();
            std::optional<std::string> paint =
                services ? services->eqcHandle.eqpGetCoatingByEquip(halves[1]) : std::nullopt;
            if (!paint || paint->empty())
                if (const auto worn = EquipCaster::eqcGetCurTankEquips(true);
                    worn && worn->size() > 2 && (*worn)[2])
                    paint = (*worn)[2]->equipno();
            if (auto* battle = Services::current().find<BattleService>())
                battle->garageTryAllEquip(halves[0], halves[1], paint);
        }
        OnClickItem();
    } else {
        setActive(hasSelectSign, false);
    }
    lastselectequipno = curSelectEquipNo;
}

void EquipOwnerItem::OnClickItem() {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_DEVICE_EQUIPINFO_CHANGE), itemNo(),
                         shopinfo ? shopinfo->shopno : std::string(), false);
}

void EquipOwnerItem::OnClickSound() {
    HelperUtils::hlpPlyButtonSound();
}

void EquipOwnerItem::describe(engine::TypeBuilder<EquipOwnerItem>& t) {
    t.field("EquipIcon", &EquipOwnerItem::EquipIcon)
        .field("signicon", &EquipOwnerItem::signicon)
        .field("equipname", &EquipOwnerItem::equipname)
        .field("equipdesp", &EquipOwnerItem::equipdesp)
        .field("curtanklv", &EquipOwnerItem::curtanklv)
        .field("hasEquipSign", &EquipOwnerItem::hasEquipSign)
        .field("hasSelectSign", &EquipOwnerItem::hasSelectSign)
        .field("curtanklvObj", &EquipOwnerItem::curtanklvObj)
        .field("addtankpart", &EquipOwnerItem::addtankpart)
        .field("tankpart", &EquipOwnerItem::tankpart)
        .field("neqlvUp", &EquipOwnerItem::neqlvUp)
        .field("neqlving", &EquipOwnerItem::neqlving)
        .field("neqlvOver", &EquipOwnerItem::neqlvOver)
        .method("OnSelectItem", &EquipOwnerItem::OnSelectItem)
        .method("OnClickSound", &EquipOwnerItem::OnClickSound);
}

}  // namespace game
