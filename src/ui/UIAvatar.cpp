/*
 * Builds a tank model in two stages: part paths go to the paper-doll loader, and when its refresh
 * reports back, assemble joins chassis and turret under this object's transform and paints them.
 * The equip methods raise bUpdatePapderdoll_ before a refresh; a finished or refused assembly, or
 * an abandoned load, lowers it. Awake must come before the equip methods, which use the loader
 * without a check.
 */
#include "ui/UIAvatar.h"

#include "base/Services.h"
#include "core/ClientConfig.h"
#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataShop.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "resources/PaperdollCaster.h"
#include "resources/TankModelParts.h"
#include "ui/UiTankModel.h"
#include "ui/UiTankSource.h"

namespace game {
using PaperdollSpace::PaperdollCaster;

UIAvatar::UIAvatar() = default;
UIAvatar::~UIAvatar() = default;

void UIAvatar::Awake() {
    mTrans = transform();
    paperdoll_ = std::make_unique<PaperdollCaster>(gameObject());
    // A load that gives up never assembles: the avatar is no longer busy with it.
    paperdoll_->loadAbandoned = [this] { bUpdatePapderdoll_ = false; };
}

void UIAvatar::OnDestroy() {
    // The loader does not exist when Awake never ran.
    if (paperdoll_) paperdoll_->padUnloadAllModels(nullptr, false, false);
}

TankModelParts UIAvatar::equippedParts() {
    const auto numbers = Services::current().get<UiTankSource>().currentTankEquips();
    const auto equips = DataAccessor::instance().eqpGetData();
    const auto assetsOf = [&](std::size_t slot) {
        // The slots are chassis, turret and paint, in that order. A list that is too short, an
        // empty number or a number without a row gives an empty path instead of an error.
        const auto row =
            slot < numbers.size() && !numbers[slot].empty() ? equips->eqpGetEquip(numbers[slot]) : nullptr;
        return row ? row->assets : std::string();
    };
    return TankModelParts{.chassis = assetsOf(0), .turret = assetsOf(1), .paint = assetsOf(2)};
}

void UIAvatar::avtResetEquip() {
    const auto& data = DataAccessor::instance();
    const std::string battleType = Services::current().get<UiTankSource>().currentRoomBattleType();
    auto parts = TankModelParts::forBattleType(battleType, *data.pveNpcGetData(), *data.eqpGetData());
    // Parts prescribed by the battle type win; the player's own equipment is only the fallback.
    if (!parts) parts = equippedParts();
    parts->applyTo(*paperdoll_);
    coatingAsset = parts->paint;
    bUpdatePapderdoll_ = true;
    chrUpdatePaperdoll();
}

void UIAvatar::avtPreviewEquip(const std::string& equipno, Callback<> callback) {
    // Stored before any check, so it drops an earlier callback that is still waiting, even when
    // this call starts no assembly.
    callback_ = std::move(callback);
    const TankModelParts parts = equippedParts();
    const auto& partIds = ClientConfig::ITM_TYPE_TO_PD_PART_ID();
    const auto kind = partIds.find(DataShop::itemTypeOf(equipno));
    if (kind == partIds.end()) return;
    if (kind->second == ClientConfig::PD_PART_COATING) {
        coatingAsset = parts.paint;
        // Paint needs no new model, so a loaded chassis is repainted in place. Without one, the
        // stored asset is applied by the next assembly.
        if (engine::GameObject* chassis = paperdoll_->spdGetModel(TankModelParts::kChassisPart))
            Services::current().get<UiTankModel>().paint(chassis, coatingAsset, nullptr);
        bUpdatePapderdoll_ = false;
        return;
    }
    bool changed = false;
    for (const auto& [part, path] : {std::pair{TankModelParts::kChassisPart, &parts.chassis},
                                     std::pair{TankModelParts::kTurretPart, &parts.turret}}) {
        // Both parts are compared whichever of them was asked for, and one already loaded from the
        // same path is kept, so an unchanged tank causes no refresh.
        const std::string* loaded = paperdoll_->spdGetModelPath(part);
        if (loaded && *loaded == *path) continue;
        paperdoll_->padSetModel(part, *path, false, nullptr, false);
        changed = true;
    }
    if (!changed) return;  // the callback waits for a later assembly
    bUpdatePapderdoll_ = true;
    chrUpdatePaperdoll();
}

void UIAvatar::chrUpdatePaperdoll() {
    // The refresh may finish after this component is destroyed, so the closure tests its reference
    // before using it.
    engine::Ref<UIAvatar> self(this);
    paperdoll_->padRefresh(
        [self] {
            if (self) self->assemble();
        },
        false);
}

void UIAvatar::assemble() {
    engine::GameObject* chassis = paperdoll_->spdGetModel(TankModelParts::kChassisPart);
    engine::GameObject* turret = paperdoll_->spdGetModel(TankModelParts::kTurretPart);
    if (!chassis || !turret) return;
    auto& model = Services::current().get<UiTankModel>();
    if (!model.assemble(chassis, turret, mTrans, ClientConfig::LAYER_AVATAR)) {
        engine::Debug::LogError("tank model: a model lacks its chassis or turret controller");
        bUpdatePapderdoll_ = false;
        return;
    }
    model.paint(chassis, coatingAsset, nullptr);
    bUpdatePapderdoll_ = false;
    Logger::Log("update paperdoll finished.", "white");
    if (callback_) {
        // Taken out and cleared before the call, so that a callback which registers another one or
        // starts a new preview does not have its successor wiped. The busy flag is already down by
        // then.
        const auto callback = std::move(callback_);
        callback_ = nullptr;
        callback();
    }
}

}  // namespace game
