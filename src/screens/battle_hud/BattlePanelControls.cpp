// The battle panel's weapon side: the two control schemes, the fire and reload buttons, automatic fire
// on lock, the reload rings and seconds, the scope view, the lock markers and the camera drag.
#include <fmt/format.h>

#include "base/Services.h"
#include "battle/flow/BattleGameFrame.h"
#include "battle/flow/ai/AreaViewHelper.h"
#include "battle/flow/cameras/CameraSmoothFollow.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/TankPlayer.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "battle/tanks/weapons/LockCaster.h"
#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "helpers/HelperGeneral.h"
#include "screens/battle_hud/BattleHudHost.h"
#include "screens/battle_hud/BattlePVPPanel.h"
#include "screens/battle_hud/BattlePanelDrag.h"
#include "screens/battle_hud/BattlePanelUi.h"
#include "screens/battle_hud/HudMarkup.h"
#include "screens/battle_hud/UILock.h"
#include "services/room_team/RoomCaster.h"
#include "ui/CDComponent.h"
#include "ui/ControlSettings.h"
#include "ui/SliderSP.h"
#include "ui/UIRoot.h"

namespace game {

using namespace battle_panel;

namespace {

ControlSettings* settings() {
    return Services::current().find<ControlSettings>();
}

// The seconds left on a ring, as its text shows them; hidden while the ring is full or empty, or when the
// reload is too short to read.
void ringSeconds(const CDComponent& ring, const engine::Ref<engine::ui::Text>& text, const char* unit) {
    const float fill = ring.fillAmount();
    float left = 0;
    // A fill of exactly 0 or 1 leaves the time at 0, which hides the text; 2.34 seconds left with
    // unit "s" reads "2.3s".
    if (fill > 0 && fill < 1) left = ring.cdLeftTime(0.7f, true);
    enable(text, left != 0);
    if (left != 0) setText(text, fmt::format("{:.1f}{}", left, unit));
}

}  // namespace

// Null both when there is no avatar and when the current avatar is not a TankPlayer, so callers
// test the result.
TankPlayer* BattlePVPPanel::ownTank() const {
    return dynamic_cast<TankPlayer*>(PlayerAvatar::current());
}

// The pointer is borrowed from the tank's fireHandle; it is looked up again on each call and not
// stored in the panel.
FireControlEx* BattlePVPPanel::ownFire() const {
    TankPlayer* tank = ownTank();
    return tank ? tank->fireHandle.get() : nullptr;
}

bool BattlePVPPanel::simpleScheme() const {
    return battle_panel::simpleScheme();
}

// In the normal scheme this one answer decides both whether the attack button shows and whether
// afterFrameWeapon keeps off the trigger, so the two cannot disagree.
bool BattlePVPPanel::firesByHand() const {
    const TankPlayer* tank = ownTank();
    return tank && (tank->isEquipSuperWeaponManualFire() || tank->isHideModel());
}

// Automatic fire also comes through here, once a frame while a lock holds, so these checks apply
// to it as well as to the button.
void BattlePVPPanel::OnPressFireBtn() {
    // Nothing fires while the own tank is dead or while the start count keeps the controls from touches.
    TankPlayer* tank = ownTank();
    if (!tank || !tank->fireHandle || tank->isDead) return;
    if (canvasgroup && !canvasgroup->blocksRaycasts()) return;
    tank->tnkPlyFireStart();
}

// Unlike the press, the release has no check for death or blocked touches, so fire that has begun
// can still be stopped in those states.
void BattlePVPPanel::OnReleaseFireBtn() {
    if (FireControlEx* fire = ownFire()) fire->fireStopRequest();
}

void BattlePVPPanel::OnClickFireBtn() {
    Logger::Log("Fire Fire Fire!!!", "white");
}

void BattlePVPPanel::OnClickReloadBtn() {
    if (FireControlEx* fire = ownFire()) fire->fireReloadRequest();
}

void BattlePVPPanel::ChangeMod(bool issingle) {
    HelperGeneral::playUISound("ui_table", std::nullopt);
    show(change1obj, issingle);
    show(change2obj, !issingle);
    // simpleScheme reads the choice back from the settings, so it is stored there first of all;
    // the direct call serves only when no settings service exists.
    if (ControlSettings* s = settings())
        s->setSimpleOperate(issingle);
    else
        msgSetOperateSimple(issingle);
}

void BattlePVPPanel::RefreshChangeMod() {
    const bool simple = simpleScheme();
    show(change1obj, simple);
    show(change2obj, !simple);
}

// The order matters in the normal scheme: the attack button is first hidden, then
// onCheckFireBtnState shows it again if the tank fires by hand. Automatic fire is switched off on
// entering the simple scheme and is not switched back on here.
void BattlePVPPanel::msgSetOperateSimple(bool isSimple) {
    if (FireControlEx* fire = ownFire(); fire && isSimple) fire->m_autoFire = false;
    RefreshChangeMod();
    show(attackBtnObj, isSimple);
    onCheckFireBtnState();
    setScopeObj(true);
}

// The argument is ignored because setScopeObj reads the chosen hand from the settings itself.
void BattlePVPPanel::msgSetScopeLeftHand(bool) {
    setScopeObj(true);
}

// The simple scheme returns early since its attack button does not depend on the weapon. Until the
// own entity is registered the button keeps its present state.
void BattlePVPPanel::onCheckFireBtnState() {
    if (simpleScheme()) return;
    EntityManager* entities = EntityManager::instance();
    if (!entities || !entities->getEntity(ownUserId())) return;
    show(attackBtnObj, firesByHand());
}

void BattlePVPPanel::msgAvatarHideNotice(std::int64_t id, bool) {
    if (id == ownUserId()) onCheckFireBtnState();
}

void BattlePVPPanel::showLockObj() {
    if (!lockObjs.empty()) show(lockObjs[0], true);
}

// A reload time of 0 refreshes the bullet count and stops the rings without starting a new reload.
void BattlePVPPanel::msgPlayerPDUpdateFinished() {
    chkBulletCount(0);
    onCheckFireBtnState();
    if (FireControlEx* fire = ownFire(); fire && reloadBtnObj) show(reloadBtnObj, fire->canReload());
}

// A positive time starts the rings, while zero or less stops them. The count text shows only for
// weapons that track their remaining bullets, for example "3/5".
void BattlePVPPanel::chkBulletCount(float reloadTime) {
    if (FireControlEx* fire = ownFire(); fire && fire->checkLeftBullet) {
        enable(bulletCount, true);
        setText(bulletCount,
                fmt::format("{0}/{1}", fire->getCurLeftBullet(), fire->m_fireData.maxBulletCount));
    } else {
        enable(bulletCount, false);
    }
    if (reloadTime > 0) {
        msgReload(reloadTime);
        return;
    }
    for (const auto& ring : {reloadObj, rightReloadObj, scopeReloadObj})
        if (ring) ring->cdStop(true, 1.0f);
}

void BattlePVPPanel::msgReload(float reloadTime) {
    if (reloadObj) reloadObj->cdPlay(reloadTime, 0, false, Callback<>(), 360, true);
    for (const auto& ring : {rightReloadObj, scopeReloadObj}) {
        if (!ring) continue;
        // The callback keeps its own reference, because the loop variable refers to a temporary
        // list that is gone by the time the reload ends.
        engine::Ref<CDComponent> self = ring;
        ring->cdPlay(reloadTime, 0, false, Callback<>([self] {
                         if (self) self->setFillAmount(1.0f);
                     }),
                     360, true);
    }
}

void BattlePVPPanel::Update() {
    reloadSeconds();
}

// isOn picks the ring that is read: the scope's own ring in the scope view, the main ring
// otherwise. The main text is hidden in the scope view so that only one countdown shows.
void BattlePVPPanel::reloadSeconds() {
    if (isOn) {
        enable(cdTx, false);
        if (scopeReloadObj && cdTx_Scope) ringSeconds(*scopeReloadObj, cdTx_Scope, "s");
    } else if (reloadObj && cdTx) {
        ringSeconds(*reloadObj, cdTx, "sec");
    }
}

void BattlePVPPanel::LateUpdate() {
    if (state != WindowState::OPEN) return;
    afterFrameWeapon();
    if (PlayerAvatar::current()) AreaViewHelper::UpdatePlayerView();
    bppUpdateLockIcon();
}

void BattlePVPPanel::afterFrameWeapon() {
    FireControlEx* fire = ownFire();
    const RoomCaster* room = RoomCaster::instance;
    if (!fire || !room || !room->isStart()) return;
    // While a drop is aimed in the fly mode the lock is the drop's target, not the gun's.
    auto* host = Services::current().find<BattleHudHost>();
    const BattleGameFrame* frame = host ? host->battleFrame() : nullptr;
    // A weapon fired by hand gets neither a start nor a stop from here; a stop on every frame
    // without a lock would cancel the player's own press.
    if (!simpleScheme() && !firesByHand() && !(frame && frame->isSuperFlyMode)) {
        // While a lock holds the weapon fires every frame.
        if (!fire->getLocks().empty())
            OnPressFireBtn();
        else
            OnReleaseFireBtn();
    }
    const float p = fire->getReloeadProgress();
    // The rings are written only when the progress has changed, and only for weapons that refill
    // by themselves; for the others msgReload drives them. The main ring runs opposite to the
    // other two: at progress 0.25 it is filled to 0.75 and they to 0.25.
    if (p != lastReloadProgress && fire->autoFillBullet) {
        lastReloadProgress = p;
        if (reloadObj) reloadObj->setFillAmount(1 - p);
        if (rightReloadObj) rightReloadObj->setFillAmount(p);
        if (scopeReloadObj) scopeReloadObj->setFillAmount(p);
    }
}

// The first marker follows the gun's lock, the second the drop's target in the fly mode. A panel
// with a single marker skips the second part.
void BattlePVPPanel::bppUpdateLockIcon() {
    if (!PlayerAvatar::current() || lockObjs.empty() || !lockObjs[0]) return;
    FireControlEx* fire = ownFire();
    const float p = fire ? fire->getReloeadProgress() : 0;
    const std::vector<LockData> locks = fire ? fire->getUILocks() : std::vector<LockData>{};
    if (fire) {
        // A self-refilling weapon can have progress above 0 with bullets still loaded, so it
        // counts as reloading only when empty: 2 bullets left at progress 0.4 is not reloading,
        // whereas for another weapon 0.4 is.
        const bool reloading = fire->autoFillBullet ? fire->getCurLeftBullet() == 0 : p > 0;
        UILock& marker = *lockObjs[0];
        engine::Transform* target = nullptr;
        if (locks.empty()) {
            marker.OnUnLock(reloading);
        } else {
            target = locks.front().target.get();
            if (target) {
                EntityManager* entities = EntityManager::instance();
                const bool alive = entities && entities->getEntity(locks.front().entityId);
                // A target transform can remain after its entity has left the manager; the
                // distance is then given as 0 instead of being measured.
                marker.OnLock(alive ? fire->fireLockDistance(target) : 0, reloading);
            }
        }
        engine::Transform* point = fire->firePoints.empty() ? nullptr : fire->firePoints.front().get();
        marker.OnUpdate(point, target);
    }
    auto* host = Services::current().find<BattleHudHost>();
    BattleGameFrame* frame = host ? host->battleFrame() : nullptr;
    if (!frame) return;
    UILock* follow = lockObjs.size() > 1 ? lockObjs[1].get() : nullptr;
    if (!follow) return;
    if (frame->isSuperFlyMode && fire) {
        show(lockObjs[1], true);
        if (fire->lockHandle && fire->lockHandle->isValidLastLockData()) {
            const LockData& last = fire->lockHandle->getLastLockData();
            if (last.target) {
                follow->OnLock(0, false);
                follow->OnUpdateFollow(last.target.get());
                return;
            }
        }
    }
    // Reached outside the fly mode and when it has no valid target; only the early return above
    // leaves the second marker visible.
    show(lockObjs[1], false);
}

// isOn changes only here among the scope methods: openScope and closeScope swap the objects but
// leave the flag alone. Without a camera the panel still switches.
void BattlePVPPanel::ScopeChange() {
    CameraSmoothFollow* camera = CameraSmoothFollow::instance;
    if (isOn) {
        if (camera) camera->csfSwitchScope(false);
        closeScope();
        isOn = false;
    } else {
        if (camera) camera->csfSwitchScope(true);
        openScope();
        isOn = true;
    }
}

// closeScope is the mirror of this list, so an object hidden here must be shown again there, or it
// stays hidden after the first use of the scope.
void BattlePVPPanel::openScope() {
    show(pauseBtnObj, false);
    show(miniMapObj, false);
    show(reloadObj, false);
    show(PlayerHp, false);
    show(ScopeWindowObj, true);
    for (const auto& go : ScopeHidObj) show(go, false);
    HelperGeneral::playUISound("ui_open_scope", std::nullopt);
}

void BattlePVPPanel::closeScope() {
    show(pauseBtnObj, true);
    show(miniMapObj, true);
    show(reloadObj, true);
    show(PlayerHp, true);
    for (const auto& go : ScopeHidObj) show(go, true);
    show(ScopeWindowObj, false);
    HelperGeneral::playUISound("ui_table", std::nullopt);
}

// While scoreDisable is set neither button is touched, not even to hide it. Otherwise exactly one
// side is shown, the right one when there are no settings.
void BattlePVPPanel::setScopeObj(bool enable) {
    if (scoreDisable) return;
    if (!enable) {
        show(leftScopeObj, false);
        show(rightScopeObj, false);
        return;
    }
    ControlSettings* s = settings();
    const bool left = s && s->scopeLeftHand();
    show(leftScopeObj, left);
    show(rightScopeObj, !left);
}

void BattlePVPPanel::OnDrag(engine::ui::PointerEventData& e) {
    dragCamera(deltaH, e);
}

void BattlePVPPanel::OnEndDrag(engine::ui::PointerEventData&) {
    // endCameraDrag does not look at the scheme, so the check stands here; in the simple scheme
    // the tutorial notices therefore stay as well.
    if (simpleScheme()) return;
    endCameraDrag(deltaH);
    // The first finished drag ends the tutorial hint. Resetting the references makes later drags
    // skip this block.
    if (turDragNotice) {
        engine::Object::Destroy(turDragNotice.get());
        turDragNotice.reset();
        if (turHandNotice) engine::Object::Destroy(turHandNotice.get());
        turHandNotice.reset();
    }
}

}  // namespace game
