/*
 * Runs the equipment pane on top of the shared view: it follows change events, locks the level-up
 * button for listed pieces and lists the piece's properties. A change event passes through
 * setdata, which stores the numbers, loads the piece, redraws the view and rebuilds the property
 * lines. Listening lasts from Awake to OnDestroy.
 */
#include "screens/garage/EquipInfoPart.h"
#include "screens/garage/GarageUi.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "helpers/HelperUtils.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/EquipInfoViewFields.h"
#include "screens/garage/GaragePropertyLineData.h"
#include "screens/garage/TankPropertyMaths.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace garage_ui;

}  // namespace

// The callbacks capture this, and nothing reaches them until Awake registers them. They must be
// removed before the object goes away.
EquipInfoPart::EquipInfoPart()
    : equipChanged_([this] { equipUpdate(); }),
      render_([this] { eiwUpdateInfo(); }),
      otherClose_([this](std::string name) {
          if (upgradeWindowOver(name))
              if (auto* w = gameObject()->GetComponent<Window>()) w->playAnimation("DeviceIn");
      }),
      change_([this](std::string equipno, std::string shopno) {
          setdata(std::move(equipno), std::move(shopno));
      }) {}

// One flag both adds and removes, so an event added here is also dropped on destroy. The four gold
// cup events share render_, which redraws the view without reloading the piece.
void EquipInfoPart::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQP_UPDATE), equipChanged_);
    listenForRefusal(on);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_WINDOW_NAME_CLOSE), otherClose_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_DEVICE_EQUIPINFO_CHANGE), change_);
    for (auto e : {GameEvents::EVT_USER_GOLDCUP_UPDATE, GameEvents::EVT_USER_LGOLDCUP_UPDATE,
                   GameEvents::EVT_TIME_NOTICE_GOLDCUP_OVER, GameEvents::EVT_TIME_NOTICE_LGOLDCUP_OVER})
        Messenger::SetListener(on, eventKey(e), render_);
}

void EquipInfoPart::Awake() {
    listen(true);
    loadPropertyKeys();
}

void EquipInfoPart::OnDestroy() {
    listen(false);
}

// The numbers are stored first because the later steps read them from the members, not from
// arguments.
void EquipInfoPart::setdata(std::string equipno, std::string shopno) {
    equipno_ = std::move(equipno);
    shopno_ = std::move(shopno);
    loadEquip(true);
    if (auto* part = FightCountPart.get()) part->SetActive(false);
    eiwUpdateInfo();
    refreshEquipProperty();
}

void EquipInfoPart::refreshWindowButConsume(const std::string& itemType) {
    // The base version runs first, so the lock below has the last word over the button state it
    // leaves.
    EquipInfoView::refreshWindowButConsume(itemType);
    const auto blocked = DataAccessor::instance().configGetData()->GetLimitLvUpEquips();
    const bool limited = std::find(blocked.begin(), blocked.end(), equipno_) != blocked.end();
    if (auto* button = lvupbutton.get()) button->setInteractable(!limited);
    if (auto* text = lvupButtonText.get())
        text->setColor(limited ? glm::vec4{82 / 255.0f, 82 / 255.0f, 82 / 255.0f, 1}
                               : glm::vec4{44 / 255.0f, 44 / 255.0f, 44 / 255.0f, 1});
    // Lua gets a list holding just this record; without an owned piece there is nothing to send.
    if (curEquip_)
        Util::CallMethodP("GameHelper.EquipCanLvUpUpdate",
                          Util::NewRecordTable(Records<protocol::Equip>{curEquip_}));
}

void EquipInfoPart::refreshEquipProperty() {
    const std::string type = HelperUtils::hlpGetItemType(equipno_);
    if (type == "itm_type_pd_turret") propertyMaps = propertyTurretConfig;
    if (type == "itm_type_pd_chassis") propertyMaps = propertyChassisConfig;
    if (type == "itm_type_coating") propertyMaps = propertyCoatingConfig;
    if (type == "itm_type_applique") propertyMaps = {"ui_property_atk", "ui_property_firerate"};
    if (type == "itm_type_pd_accessory") propertyMaps.clear();
    auto* panel = itempanel.get();
    // Cleared before the lines are built, so a type with no properties, such as an accessory, ends
    // with an empty list instead of the previous piece's lines.
    if (panel) panel->itmClean();
    auto lines = std::make_shared<PanelData>();
    const Player* player = Player::current();
    for (const auto& k : propertyMaps) {
        // Damage per second has no lookup of its own here: the attack value is fetched, and
        // GetReSetPropertyCount then converts it under the original dps key.
        const std::string a = k == "ui_property_dps" ? "ui_property_atk" : k;
        // A coating is evaluated on the tried-on tank, or on an empty number if there is none.
        // Other pieces are evaluated themselves, together with the coating they use.
        float v = type == "itm_type_coating"
                      ? HelperUtils::GetCoatingOnEquipLvupOverCount(
                            player ? player->curtryequipno().value_or("") : "", equipno_, k)
                      : HelperUtils::GetCoatingOnEquipLvupOverCount(
                            equipno_, HelperUtils::hlpGetUseCoatingByEquipNo(equipno_), a);
        v = HelperUtils::GetReSetPropertyCount(k, v);
        // The pane shows the piece's own figure, once, with a bar of its share of the property's scale:
        // there is nothing to compare it with, so no change and no second figure.
        GaragePropertyLineData line;
        line.propertyKey = k;
        line.originalVal = line.newVal = line.LvMaxUpVal = TankPropertyMaths::dec1(v);
        if (type == "itm_type_coating") {
            float d = 0;
            // A failed lookup leaves d at 0, so the test below drops the line just as it does for
            // a coating without a bonus.
            try {
                d = HelperUtils::hlpGetTankPropertyDefault(k, equipno_);
            } catch (const std::exception&) {
            }
            if (d <= 0) continue;
            // A paint's figure is its bonus, no share of the tank's scale: the line has no bar.
            line.indievalue = HelperUtils::hlpTextForm(static_cast<double>(d));
        } else {
            // The maximum goes through the same conversion as the value, so the bar compares like
            // with like.
            line.maxVal = HelperUtils::GetReSetPropertyCount(k, HelperUtils::hlpGetTankPropertyMax(k));
        }
        lines->push_back(line);
    }
    if (!lines->empty() && panel) panel->itpRefreshItem(lines, kPaneCell, {}, -1, false, false);
}

void EquipInfoPart::BuyEquip() {
    Util::CallMethodP("LuaUIManager.Open", "BuyCoatingWindow", Util::NewTextTable({{"shopno", shopno_}}));
}

// Ends the try-on only for chassis, turrets and coatings; other types just close the window.
// ReturnMethod ends it for every type and also plays the close sound.
void EquipInfoPart::OnReturnLastWindow() {
    const std::string type = HelperUtils::hlpGetItemType(equipno_);
    if (type == "itm_type_pd_chassis" || type == "itm_type_pd_turret" || type == "itm_type_coating")
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQP_TRY_OVER), false);
    closeHost();
}

void EquipInfoPart::ReturnMethod() {
    HelperUtils::hlpPlyCloseBtnSound();
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQP_TRY_OVER), false);
    closeHost();
}

// Closes whichever window is on top, found by name, so it must run while the pane's own window is
// there. With no top window nothing happens.
void EquipInfoPart::closeHost() {
    // The window that holds the pane.
    if (auto* top = UIManager::UIMGetCurrentTopUI(true)) UIManager::UIMCloseWindow(top->name(), true, false);
}

void EquipInfoPart::describe(engine::TypeBuilder<EquipInfoPart>& t) {
    describeView(t);
    t.field("lvupbutton", &EquipInfoPart::lvupbutton)
        .field("lvupButtonText", &EquipInfoPart::lvupButtonText)
        .method("BuyEquip", &EquipInfoPart::BuyEquip)
        .method("OnReturnLastWindow", &EquipInfoPart::OnReturnLastWindow)
        .method("ReturnMethod", &EquipInfoPart::ReturnMethod);
}

}  // namespace game
