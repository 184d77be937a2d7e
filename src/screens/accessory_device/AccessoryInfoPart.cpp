/*
 * Draws the details of one accessory and sends the requests that put it on or take it off a tank.
 * Both panes share one base class, and worn_ picks the window events each listens to and the parts
 * drawn differently. A select event brings an id into UIRefresh, which stores it in
 * curaccessoryid; update events redraw that id, and the buttons act on it. The request methods
 * repeat their lookups at the tap instead of relying on what was drawn.
 */
#include "screens/accessory_device/AccessoryInfoPart.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataAccessoryBase.h"
#include "data/DataAccessoryExtra.h"
#include "data/DataAccessorySuite.h"
#include "data/DataEquip.h"
#include "data/EquipInfo.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "protocol/account_items/accessory.h"
#include "protocol/account_items/equip.h"
#include "screens/accessory_device/AccessoryContentPart.h"
#include "screens/accessory_device/AccessoryGroupContentpart.h"
#include "screens/accessory_device/AccessoryUi.h"
#include "services/ModuleServices.h"
#include "services/inventory/Accessory_Caster.h"
#include "services/inventory/EquipCaster.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

using namespace accessory_ui;

// Needs a non-null accessoryinfo. The result may be null when the table has no row for the number,
// so callers check it.
std::shared_ptr<AccessoryBaseInfo> baseOf(const AccessoryClient& c) {
    return DataAccessor::instance().accBaseData()->accessoryGet(c.accessoryinfo->accessoryno().value_or(""));
}

// Two types give "A, B" in the player's language; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& list) {
    std::string out;
    for (const auto& t : list) out += (out.empty() ? "" : ", ") + Localization::Get("ui_tank_type_" + t);
    return out;
}

// Cleaning comes first and is not tied to there being data, so an accessory without lines does not
// keep those of the one shown before.
void fill(const engine::Ref<ItemPanel>& panel, const std::shared_ptr<PanelData>& data, const char* cell) {
    if (auto* p = panel.get()) {
        p->itmClean();
        if (!data->empty()) p->itpRefreshItem(data, cell, {});
    }
}

}  // namespace

// The callbacks are members so that listen can hand the same objects over for adding and removing.
// The update callback skips an empty id, because in the worn pane UIRefresh answers an empty id by
// broadcasting a close.
AccessoryDetailPart::AccessoryDetailPart(bool worn)
    : worn_(worn),
      update_([this] {
          if (!curaccessoryid.empty()) UIRefresh(curaccessoryid);
      }),
      state_([this](bool on) { SetState(on); }),
      select_([this](std::string id) { UIRefresh(std::move(id)); }) {}

// Adding and removing share this one list, so the two cannot drift apart. worn_ must not change in
// between, or the removal would name other events than the ones added.
void AccessoryDetailPart::listen(bool on) {
    using E = GameEvents;
    Messenger::SetListener(on, eventKey(E::EVT_ACCESSORY_UPDATE), update_);
    Messenger::SetListener(on,
                           eventKey(worn_ ? E::EVT_DEVICE_ACCESSORY_USEACCESSORYWINDOW_STATE
                                          : E::EVT_DEVICE_ACCESSORY_ACCESSORYWINDOW_STATE),
                           state_);
    Messenger::SetListener(on,
                           eventKey(worn_ ? E::EVT_DEVICE_ACCESSORY_USEACCESSORYWINDOW_SELECT
                                          : E::EVT_DEVICE_ACCESSORY_ACCESSORYWINDOW_SELECT),
                           select_);
}

void AccessoryDetailPart::Awake() {
    listen(true);
}

// The callbacks capture this, so they must be unregistered before the object goes away.
void AccessoryDetailPart::OnDestroy() {
    listen(false);
}

// Switches body and leaves the listeners registered, so select and update events still reach a
// closed pane.
void AccessoryDetailPart::SetState(bool ison) {
    setActive(body, ison);
}

// A level is used directly as an index into the row's property list. Rows that are missing or have
// no values give no line.
std::vector<AccessoryDes_CountItemInfo> AccessoryDetailPart::attributeLines(const AccessoryClient& accessory,
                                                                            bool extra, glm::vec4 colour) {
    std::vector<AccessoryDes_CountItemInfo> lines;
    const auto& table = *DataAccessor::instance().accExtraData();
    auto add = [&](const std::string& id, int lv) {
        const auto row = table.accessoryGet(id);
        if (!row || row->property.empty()) return;
        // Levels past the table take the last value: with 5 values, level 7 reads index 4. The
        // empty check above must stay, since the upper bound would otherwise be -1, below the
        // lower one.
        const int at = std::clamp(lv, 0, static_cast<int>(row->property.size()) - 1);
        const float value =
            HelperUtils::hlpObjectToFloat(std::string_view(row->property[static_cast<std::size_t>(at)]));
        // Both value columns get the same number, as there is no next level to compare with here.
        lines.push_back({row->property_key, row->value_type, value, value, colour});
    };
    // Extra attributes with state 0 are left out; main attributes have no such condition.
    if (extra) {
        for (const auto& attr : accessory.accessoryinfo->extrasattrs())
            if (attr && attr->state() != 0) add(attr->id().value_or(""), attr->lv());
    } else {
        for (const auto& attr : accessory.accessoryinfo->mainattrs())
            if (attr) add(attr->id().value_or(""), attr->lv());
    }
    return lines;
}

// Gives no slot in two cases: a missing base row, which is silent, and a type unknown to slotOf,
// which is logged.
std::optional<int> AccessoryDetailPart::placeOf(const AccessoryClient& accessory) {
    const auto base = baseOf(accessory);
    if (!base) return std::nullopt;
    const auto place = slotOf(base->type);
    if (!place)
        engine::Debug::LogWarning("accessory " + accessory.accessoryinfo->id().value_or("") + ": type \"" +
                                  base->type + "\" has no slot");
    return place;
}

// The id is taken by value, so callers may pass curaccessoryid itself.
void AccessoryDetailPart::UIRefresh(std::string accessoryid) {
    curaccessoryid = std::move(accessoryid);
    // The worn pane closes through the event rather than by SetState, so other listeners of that
    // event hear it too; its own state_ callback then hides body.
    if (curaccessoryid.empty()) {
        if (worn_)
            Messenger::Broadcast(eventKey(GameEvents::EVT_DEVICE_ACCESSORY_USEACCESSORYWINDOW_STATE), false,
                                 false);
        return;
    }
    auto* service = caster();
    const auto accessory = service ? service->AccGetAccessory(curaccessoryid) : nullptr;
    if (!accessory) return;
    const auto& record = *accessory->accessoryinfo;
    const auto base = baseOf(*accessory);
    const auto suite = DataAccessor::instance().accSuiteData()->accessoryGet(record.suiteids().value_or(""));
    drawBadge({UIstars, UIicon, UISuiticon, UIlv}, *accessory);
    // The icon is switched off first and on again only for a valid index, so a missing slot or
    // sprite leaves it hidden.
    auto showPart = [&](int index) {
        auto* icon = UIPartIcon.get();
        if (!icon) return;
        icon->setEnabled(false);
        if (index < 0 || index >= static_cast<int>(partsprites.size())) return;
        icon->setSprite(partsprites[static_cast<std::size_t>(index)]);
        icon->setEnabled(true);
    };
    if (base) {
        setText(UIName, Localization::Get(base->name));
        setText(limitdes, fmt::format(fmt::runtime(Localization::Get("ui_accessory_uplimit_des")),
                                      joined(base->tank_type)));
    }
    // A worn accessory records its slot, while one from the list gets it from its type. Slots
    // count from 1 and sprites from 0: slot 3 shows partsprites[2], and slot 0 becomes -1, which
    // hides the icon.
    if (worn_) {
        showPart(record.slotIdx() - 1);
    } else if (base) {
        const auto place = slotOf(base->type);
        showPart(place ? *place - 1 : -1);
        // Only the list pane has this button text. It offers a change when the tried tank already
        // has an accessory in that slot.
        if (auto* self = dynamic_cast<AccessoryInfoPart*>(this)) {
            const bool taken = place && service->AccGetEquipPartAccessory(triedEquipNo(), *place);
            setText(self->putonbtnTx,
                    Localization::Get(taken ? "ui_driver_change" : "ui_button_accessory_puton"));
        }
    }
    auto mains = std::make_shared<PanelData>(), extras = std::make_shared<PanelData>(),
         tiers = std::make_shared<PanelData>();
    for (auto& line : attributeLines(*accessory, false, kWhite)) mains->push_back(line);
    for (auto& line : attributeLines(*accessory, true, curtextcolor)) extras->push_back(line);
    if (suite) {
        // decltype only borrows the return type; nothing is called. For the list pane the map
        // stays empty, so its tiers are all grey.
        decltype(service->AccGetOpenSuiteIds("")) open;
        if (worn_)
            if (const auto equip = ModuleServices::current()->eqcHandle.eqcGetEquipById(record.equipid()))
                open = service->AccGetOpenSuiteIds(equip->equipno().value_or(""));
        const auto reached = open.find(suite->id);
        for (const auto& [tier, bonuses] :
             DataAccessor::instance().accSuiteData()->accessoryGetSuitItemData(suite->id)) {
            // With tiers 2 and 4 and only 2 reached, 2 is green and 4 grey.
            const bool lit = reached != open.end() && reached->second.count(tier);
            tiers->push_back(AccessorySuite_desInfo{suite->id, tier, 16, bonuses, lit ? kGreen : kGrey});
        }
    }
    fill(mainitem, mains, kLineCell);
    fill(extritem, extras, kLineCell);
    fill(suiteitem, tiers, kSuiteCell);
}

void AccessoryDetailPart::ShowLevelUp() {
    if (curaccessoryid.empty()) return;
    if (!worn_) HelperUtils::hlpPlyButtonSound();
    showAccessoryWindow("AccessoryLevelUpMaxWindow", curaccessoryid);
    hideDetailPanes();
}

void AccessoryDetailPart::ClosePart() {
    if (!worn_) HelperUtils::hlpPlyCloseBtnSound();
    SetState(false);
}

// Defined in this source file, so only code here can instantiate it. bodyName lets each pane
// register the shared body field under its own name.
template <class T>
void AccessoryDetailPart::describeFields(engine::TypeBuilder<T>& t, const char* bodyName) {
    t.field(bodyName, &T::body)
        .field("UIstars", &T::UIstars)
        .field("UIicon", &T::UIicon)
        .field("UISuiticon", &T::UISuiticon)
        .field("UIlv", &T::UIlv)
        .field("UIPartIcon", &T::UIPartIcon)
        .field("partsprites", &T::partsprites)
        .field("UIName", &T::UIName)
        .field("mainitem", &T::mainitem)
        .field("limitdes", &T::limitdes)
        .field("extritem", &T::extritem)
        .field("suiteitem", &T::suiteitem)
        .method("ShowLevelUp", &T::ShowLevelUp)
        .method("ClosePart", &T::ClosePart);
}

// Each check returns before the request is made, and only the tank type and star checks tell the
// player why.
void AccessoryInfoPart::UpAccessory() {
    HelperUtils::hlpPlyButtonSound();
    auto* service = caster();
    const auto accessory =
        service && !curaccessoryid.empty() ? service->AccGetAccessory(curaccessoryid) : nullptr;
    // A non-null base also proves that service is non-null, which the request below relies on.
    const auto base = accessory ? baseOf(*accessory) : nullptr;
    if (!base) return;
    const auto place = placeOf(*accessory);
    if (!place) return;
    const std::string tried = triedEquipNo();
    // The tried number finds both the player's own tank, whose id the request needs, and the table
    // row with its type and star.
    const auto owned = ModuleServices::current()->eqcHandle.eqcGetEquip(tried);
    const auto row = DataAccessor::instance().eqpGetData()->eqpGetEquip(tried);
    if (!owned || !row) return;
    if (std::find(base->tank_type.begin(), base->tank_type.end(), row->tank_type) == base->tank_type.end()) {
        messagePop(Localization::Get("ui_accessory_type_erro"));
        return;
    }
    // tank_lv is the lowest star allowed: with 4, a 3-star tank is refused and a 4-star one
    // passes.
    if (row->star < base->tank_lv) {
        messagePop(fmt::format(fmt::runtime(Localization::Get("ui_accessory_lv_erro")), base->tank_lv));
        return;
    }
    service->accChangeAccessoryRequest(owned->id().value_or(""), *place, curaccessoryid);
    SetState(false);
}

void AccessoryInfoPart::describe(engine::TypeBuilder<AccessoryInfoPart>& t) {
    describeFields(t, "AccessoryInfoWindow");
    t.field("putonbtnTx", &AccessoryInfoPart::putonbtnTx)
        .method("UpAccessory", &AccessoryInfoPart::UpAccessory);
}

// Taking off needs no type or star check, just the slot and the owned tank. The slot comes from
// the accessory's type, as it does when putting on.
void AccessoryUseInfoPart::DownAccessory() {
    auto* service = caster();
    const auto accessory =
        service && !curaccessoryid.empty() ? service->AccGetAccessory(curaccessoryid) : nullptr;
    if (!accessory) return;
    const auto place = placeOf(*accessory);
    if (!place) return;
    const auto owned = ModuleServices::current()->eqcHandle.eqcGetEquip(triedEquipNo());
    if (!owned) return;
    service->accTakeOffAccessoryRequest(owned->id().value_or(""), *place, curaccessoryid);
    SetState(false);
}

void AccessoryUseInfoPart::describe(engine::TypeBuilder<AccessoryUseInfoPart>& t) {
    describeFields(t, "AccessoryUseInfoWindow");
    t.method("DownAccessory", &AccessoryUseInfoPart::DownAccessory);
}

}  // namespace game
