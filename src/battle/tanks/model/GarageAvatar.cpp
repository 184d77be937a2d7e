/*
 * Shows the player's tank in the garage, in the worn equipment or in pieces being tried on.
 * Entering, trying on and resetting each compare the wanted assets with the shown ones, hand new
 * models to paperdollHandle and call chrUpdatePaperdoll; when the models have arrived, finishStep
 * mounts, paints and announces them. A change of coating alone can go straight to loadPaint.
 * bUpdatePapderdoll_ marks a load under way, and a difference between tryEquipno and
 * lastTryEquipno tells finishStep that a reset came in during it.
 */
#include "battle/tanks/model/GarageAvatar.h"

#include <array>

#include <fmt/format.h>
#include <glm/vec3.hpp>

#include "base/Services.h"
#include "battle/flow/FrameHost.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/model/TankModelAssembly.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "core/ClientConfig.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataShop.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "resources/PaperdollCaster.h"
#include "services/ModuleServices.h"
#include "ui/UIManager.h"
#include "ui/WindowParams.h"

namespace game {
namespace {

constexpr int kTurret = ClientConfig::PD_PART_TURRET;
constexpr int kChassis = ClientConfig::PD_PART_CHASSIS;
constexpr int kCoating = ClientConfig::PD_PART_COATING;

// The display asset of an equip: a model path for chassis and turret, a texture name for a coating;
// empty without a row.
std::string assetOf(const std::string& equipno) {
    const auto table = DataAccessor::instance().eqpGetData();
    const auto row = table ? table->eqpGetEquip(equipno) : nullptr;
    return row ? row->assets : std::string();
}

// The paperdoll part of an equip by its item kind; 0 for other kinds.
int partOf(const std::string& equipno) {
    const auto& parts = ClientConfig::ITM_TYPE_TO_PD_PART_ID();
    const auto found = parts.find(DataShop::itemTypeOf(equipno));
    return found == parts.end() ? 0 : found->second;
}

// The worn [chassis, turret, coating] equip numbers of the current tank; none unless all three are worn
// and have an equipment row.
std::optional<std::array<std::string, 3>> wornSet(bool ignoreTemporary) {
    const auto equips = EquipCaster::eqcGetCurTankEquips(ignoreTemporary);
    // The callers rely on this order: index 0 is the chassis, 1 the turret and 2 the coating.
    if (!equips || equips->size() < 3) return std::nullopt;
    std::array<std::string, 3> set;
    for (std::size_t i = 0; i < set.size(); ++i) {
        const auto& equip = (*equips)[i];
        if (!equip || !equip->equipno()) return std::nullopt;
        set[i] = *equip->equipno();
        // A row with an empty asset is treated like a missing row, so the paths taken from a
        // returned set are not empty.
        if (assetOf(set[i]).empty()) {
            engine::Debug::LogError(fmt::format("garage tank: no equipment row {0}", set[i]));
            return std::nullopt;
        }
    }
    return set;
}

}  // namespace

void GarageAvatar::describe(engine::TypeBuilder<GarageAvatar>& t) {
    t.inherit<Avatar>()
        .field("coatingAsset", &GarageAvatar::coatingAsset)
        .field("tryChassisEquipno", &GarageAvatar::tryChassisEquipno)
        .field("tryTurretEquipno", &GarageAvatar::tryTurretEquipno)
        .field("tryPaintEquipno", &GarageAvatar::tryPaintEquipno)
        .method("onEnter", &GarageAvatar::onEnter)
        .method("gatResetEquip", &GarageAvatar::gatResetEquip)
        .method("msgEquipUpdate", &GarageAvatar::msgEquipUpdate);
}

void GarageAvatar::plyEnterGarage() {
    // The previous avatar goes before the new one is created, and the new one becomes current in
    // the callback below.
    PlayerAvatar::destroyCurrent();
    auto* registry = EntityManager::instance();
    if (!registry) {
        engine::Debug::LogError("garage tank: no entity registry");
        return;
    }
    registry->createEntitySync<GarageAvatar>(nullptr, [](Entity* entity) {
        auto* garage = dynamic_cast<GarageAvatar*>(entity);
        if (!garage) return;
        garage->gameObject()->setName(kObjectName);
        // Has to come before onEnter, because finishStep gives up when there is no current avatar.
        PlayerAvatar::set(garage);
        garage->onEnter();
        Logger::Log("create entity finished", "white");
    });
}

void GarageAvatar::Awake() {
    chmOnAwake();
    // The callbacks are kept in members so that OnDestroy can hand the same ones to
    // RemoveListener.
    expireListener_ = Callback<>::bind(this, &GarageAvatar::msgEquipExpire);
    tryListener_ = Callback<std::string>::bind(this, &GarageAvatar::gatTryEquip);
    tryOverListener_ = Callback<>::bind(this, &GarageAvatar::gatResetEquip);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_EQP_EXPIRE), expireListener_);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_EQP_TRY), tryListener_);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_EQP_TRY_OVER), tryOverListener_);
    partFocusListener_ = Callback<std::string, float>::bind(this, &GarageAvatar::focusPart);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_FOUCE_TANK_PART_CHANGE), partFocusListener_);
    if (const Player* player = Player::current(); player && player->user) entityId_ = player->user->id();
    // A load that gives up never reaches the finish step: the tank takes try-ons again.
    if (paperdollHandle) paperdollHandle->loadAbandoned = [this] { bUpdatePapderdoll_ = false; };
}

// Takes back the four registrations made in Awake; a listener left behind would be called on a
// destroyed avatar.
void GarageAvatar::OnDestroy() {
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_EQP_EXPIRE), expireListener_);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_EQP_TRY), tryListener_);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_EQP_TRY_OVER), tryOverListener_);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_FOUCE_TANK_PART_CHANGE), partFocusListener_);
    chmOnDestroy();
}

void GarageAvatar::focusPart(std::string partKey, float) {
    // The headless view has no camera to turn: the part is in view at once.
    focusedPart = std::move(partKey);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_FOUCE_TANK_PART_CHANGE_FINISH), false);
}

// Empty when nothing is shown for the part, so a comparison with a real asset path then reports a
// change.
std::string GarageAvatar::shownPath(int partId) const {
    const std::string* path = paperdollHandle ? paperdollHandle->spdGetModelPath(partId) : nullptr;
    return path ? *path : std::string();
}

void GarageAvatar::onEnter() {
    // Temporary equips are shown just while curShowSWeaponShopno holds a number.
    const bool ignoreTemporary = Services::current().get<FrameHost>().curShowSWeaponShopno().empty();
    const auto set = wornSet(ignoreTemporary);
    // Even without a complete set the panel opens and the finish event goes out, so whoever waits
    // for the tank is not left waiting.
    if (!set) {
        openGaragePanelOnce();
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLAYER_PD_UPDATE_FINISH), true);
        return;
    }
    const std::string paint = assetOf((*set)[2]);
    const std::string chassis = assetOf((*set)[0]);
    const std::string turret = assetOf((*set)[1]);
    // Compared before coatingAsset is overwritten in the next line; afterwards the difference
    // would be lost.
    const bool paintChanged = paint != coatingAsset;
    coatingAsset = paint;
    bool changed = false;
    if (shownPath(kChassis) != chassis) {
        paperdollHandle->padSetModel(kChassis, chassis, false, nullptr, false);
        changed = true;
    }
    if (shownPath(kTurret) != turret) {
        paperdollHandle->padSetModel(kTurret, turret, false, nullptr, false);
        changed = true;
    }
    // With both models already in place no refresh is needed, and at most the paint is loaded
    // anew.
    if (!changed) {
        if (paintChanged) loadPaint();
        return;
    }
    // One refresh at a time: while a load is under way no second one is started.
    if (bUpdatePapderdoll_) return;
    bUpdatePapderdoll_ = true;
    chrUpdatePaperdoll();
}

void GarageAvatar::gatTryEquip(const std::string& equipno) {
    Logger::Log(fmt::format("gatTryEquip tryEquipno = {0} equipno = {1}", tryEquipno.value_or(""), equipno),
                "white");
    // Asking again for the piece being tried on is ignored. After a reset the number is none or
    // empty, so the same piece can be tried again.
    if (tryEquipno && *tryEquipno == equipno) return;
    const int part = partOf(equipno);
    if (part != kTurret && part != kChassis && part != kCoating) return;
    const std::string asset = assetOf(equipno);
    if (asset.empty()) {
        engine::Debug::LogError(fmt::format("garage tank: no equipment row {0}", equipno));
        return;
    }
    // A coating needs no model, so it is accepted even during a load; finishStep then paints with
    // whatever coatingAsset holds by that time.
    if (part == kCoating) {
        tryPaintEquipno = equipno;
        tryEquipno = equipno;
        lastTryEquipno = equipno;
        coatingAsset = asset;
        loadPaint();
        return;
    }
    // A chassis or turret asked for during a load is dropped before any try-on number changes.
    if (bUpdatePapderdoll_) return;
    paperdollHandle->padSetModel(part, asset, false, nullptr, false);
    bUpdatePapderdoll_ = true;
    if (part == kChassis) {
        tryChassisEquipno = equipno;
    } else {
        tryTurretEquipno = equipno;
        const ModuleServices* services = ModuleServices::current();
        // A turret brings the coating that belongs to it, provided that coating has an equipment
        // row; otherwise the present paint stays. A chassis leaves the paint alone.
        const auto coating = services ? services->eqcHandle.eqpGetCoatingByEquip(equipno) : std::nullopt;
        if (coating && !assetOf(*coating).empty()) {
            coatingAsset = assetOf(*coating);
            tryPaintEquipno = *coating;
        }
    }
    // Both numbers are set alike when the load starts. A reset meanwhile changes the first, and
    // finishStep recognizes it by the mismatch.
    tryEquipno = equipno;
    lastTryEquipno = equipno;
    chrUpdatePaperdoll();
}

// Tries on up to three pieces in one refresh. A number without an equipment row, or one whose
// asset is already shown, leaves its part as it is. tryEquipno ends up naming the last piece that
// changed, in the order chassis, turret, coating.
void GarageAvatar::TryAllEquip(const std::string& Equip0No, const std::string& Equip1No,
                               const std::string& Equip2No) {
    Logger::Log(fmt::format("Equip0No = {0}, Equip1No = {1}, Equip2No = {2}", Equip0No, Equip1No, Equip2No),
                "red");
    PaintEquipNo = Equip2No;
    bool changed = false;
    if (const std::string chassis = assetOf(Equip0No); !chassis.empty() && shownPath(kChassis) != chassis) {
        paperdollHandle->padSetModel(kChassis, chassis, false, nullptr, false);
        tryEquipno = lastTryEquipno = tryChassisEquipno = Equip0No;
        changed = true;
    }
    if (const std::string turret = assetOf(Equip1No); !turret.empty() && shownPath(kTurret) != turret) {
        paperdollHandle->padSetModel(kTurret, turret, false, nullptr, false);
        tryEquipno = lastTryEquipno = tryTurretEquipno = Equip1No;
        changed = true;
    }
    if (const std::string paint = assetOf(Equip2No);
        !Equip2No.empty() && !paint.empty() && paint != coatingAsset) {
        // A new coating goes through the full refresh, which also covers models set above;
        // returning here avoids a second one.
        coatingAsset = paint;
        tryEquipno = lastTryEquipno = tryPaintEquipno = Equip2No;
        chrUpdatePaperdoll();
        return;
    }
    if (changed) chrUpdatePaperdoll();
}

// Goes back to the worn set without temporary equips. If that set is incomplete, the try-on and
// its numbers stay as they are.
void GarageAvatar::gatResetEquip() {
    Logger::Log("gatResetEquip------ tryEquipno = " + tryEquipno.value_or(""), "white");
    const auto set = wornSet(true);
    if (!set) return;
    tryTurretEquipno.clear();
    tryChassisEquipno.clear();
    tryPaintEquipno.clear();
    const std::string paint = assetOf((*set)[2]);
    bool changed = false;
    if (const std::string chassis = assetOf((*set)[0]); shownPath(kChassis) != chassis) {
        paperdollHandle->padSetModel(kChassis, chassis, false, nullptr, false);
        changed = true;
    }
    if (const std::string turret = assetOf((*set)[1]); shownPath(kTurret) != turret) {
        paperdollHandle->padSetModel(kTurret, turret, false, nullptr, false);
        changed = true;
    }
    if (!changed) {
        // Everything worn is already shown. The number becomes empty rather than none, and
        // finishStep tells the two apart.
        if (coatingAsset == paint) {
            tryEquipno = std::string();
            return;
        }
        coatingAsset = paint;
        // Paint alone needs both models present. Until they are, the new coatingAsset just waits
        // for finishStep to apply it.
        if (!paperdollHandle->spdGetModel(kChassis) || !paperdollHandle->spdGetModel(kTurret)) return;
        tryEquipno.reset();
        bUpdatePapderdoll_ = true;
        // The paint may arrive after the avatar is gone; the reference is then empty and the
        // callback leaves the members alone.
        engine::Ref<GarageAvatar> self(this);
        loadPaint([self] {
            if (!self) return;
            self->bUpdatePapderdoll_ = false;
            self->lastTryEquipno.clear();
        });
        return;
    }
    bUpdatePapderdoll_ = true;
    // The old numbers are dropped before the refresh, so finishStep sees no interrupted try-on and
    // goes on to mount the worn parts.
    tryEquipno.reset();
    lastTryEquipno.clear();
    coatingAsset = paint;
    chrUpdatePaperdoll();
}

// If the tried piece is now in use, the tank already shows it, so just the try-on numbers are
// dropped and nothing is reloaded. In all other cases the display returns to the worn set.
void GarageAvatar::msgEquipUpdate() {
    if (tryEquipno && !tryEquipno->empty()) {
        const ModuleServices* services = ModuleServices::current();
        const auto equip = services ? services->eqcHandle.eqcGetEquip(*tryEquipno) : nullptr;
        if (equip && equip->used() == 1) {
            tryEquipno = std::string();
            lastTryEquipno.clear();
            return;
        }
    }
    gatResetEquip();
}

// The start event goes out before the refresh; finishStep sends the matching finish event once the
// parts are mounted. The reference keeps a late refresh from calling into a destroyed avatar.
void GarageAvatar::chrUpdatePaperdoll() {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLAYER_PD_UPDATE_START), false);
    engine::Ref<GarageAvatar> self(this);
    paperdollHandle->padRefresh(
        [self] {
            if (self) self->finishStep();
        },
        false);
}

void GarageAvatar::finishStep() {
    if (!lastTryEquipno.empty() && (!tryEquipno || lastTryEquipno != *tryEquipno)) {
        // A reset came in while the try-on loaded: it compared with the parts shown then, so once the
        // tried part has arrived the worn set is put back. A reset that found nothing to change leaves
        // the try-on number empty rather than none; it ended the try-on all the same.
        bUpdatePapderdoll_ = false;
        if (tryEquipno && !tryEquipno->empty()) return;
        tryEquipno = lastTryEquipno;
        // Cleared before the reset, so that the refresh it may start does not end in this branch
        // again.
        lastTryEquipno.clear();
        gatResetEquip();
        return;
    }
    Avatar* avatar = PlayerAvatar::current();
    if (!avatar) return;
    HelperGeneral::setBoxCollider(avatar->gameObject(), false, false);
    engine::GameObject* chassis = paperdollHandle->spdGetModel(kChassis);
    engine::GameObject* turret = paperdollHandle->spdGetModel(kTurret);
    if (!chassis || !turret) return;
    // Display layer, operate type and the later steps need the controllers that mounting finds, so
    // a pair of models lacking one stops here with an error.
    const auto parts = TankModelAssembly::mount(chassis, turret, transform());
    if (!parts) {
        engine::Debug::LogError("garage tank: a model lacks its chassis or turret controller");
        return;
    }
    chassis->transform()->setLocalScale(glm::vec3(1.0f));
    // The display shows a loaded weapon.
    if (auto* weapon = turret->GetComponentInChildren<FireControlEx>())
        weapon->m_fireData.leftBulletCount = 999;
    parts->display(kLayer);
    // In this type the turret follows the main camera's yaw in TurretController::FixedUpdate, once
    // it has been given its start rotation.
    parts->turret->turretSetOperateType(TurretController::OT_CAMERA);
    // Uses the coating as it is now, so one tried on while the models were loading is picked up
    // here.
    loadPaint();
    openGaragePanelOnce();
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLAYER_PD_UPDATE_FINISH), true);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_DEVICE_EQUIPLVUP_REDOPOINT), false);
    // Released after the broadcasts, so a chassis or turret try-on requested during them is still
    // refused.
    bUpdatePapderdoll_ = false;
    // With no number left, the next refresh is not mistaken for a try-on that was reset midway.
    lastTryEquipno.clear();
    Logger::Log("update paperdoll finished.", "white");
}

// Paints the chassis model with coatingAsset and then runs `then`, if one was given and the avatar
// still exists.
void GarageAvatar::loadPaint(Callback<> then) {
    engine::GameObject* chassis = paperdollHandle ? paperdollHandle->spdGetModel(kChassis) : nullptr;
    engine::Ref<GarageAvatar> self(this);
    TankModelAssembly::paint(chassis, coatingAsset, [self, then] {
        if (self && then) then();
    });
}

void GarageAvatar::openGaragePanelOnce() {
    if (!isFirstEnter_) return;
    const WindowParams params{{"mainUITop", true}, {"mainUIBottom", false}};
    UIManager::UIMShowPanel(kGaragePanel, &params);
    // Set whether or not the panel came up, so a failed panel is not tried again on a later call.
    isFirstEnter_ = false;
    // The panel closes the loading screen; without it the player would be left behind that screen.
    auto* ui = UIManager::instance();
    if (ui && ui->currentPanel != kGaragePanel) {
        engine::Debug::LogError("garage panel failed to load; the loading screen closes without it");
        UIManager::UIMCloseLoading(true);
    }
}

}  // namespace game
