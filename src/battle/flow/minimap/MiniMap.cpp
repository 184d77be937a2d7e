/*
 * Keeps a list of markers and turns world positions into map positions for them. Awake takes
 * scale, offset and sprite from the level's register and sets isInit; without them the map stays
 * idle and does not listen to battle events. From then on messages add, change or drop markers,
 * mostly looked up through findPoint, while a system that runs after physics moves them, shows or
 * hides them by detection and feeds the fog. The end of the battle sets isOver and clears the
 * list.
 */
#include "battle/flow/minimap/MiniMap.h"

#include <algorithm>
#include <charconv>

#include <glm/gtc/quaternion.hpp>

#include "battle/flow/ai/AreaViewHelper.h"
#include "battle/flow/minimap/MiniMapShadow.h"
#include "battle/flow/minimap/MinimapRegister.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "core/ClientConfig.h"
#include "core/GameEventListeners.h"
#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataItem.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "helpers/HelperItems.h"
#include "helpers/TankUtils.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_tank.h"
#include "resources/CacheParticle.h"
#include "resources/ParticleManager.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

// The running engine's minimap.
// After the physics systems of the step.
constexpr int kStepOrder = 100;

// Held as an engine facility, so the map is looked up through the running engine; Awake fills the
// slot and OnDestroy empties it.
struct MiniMapSlot : engine::Facility {
    explicit MiniMapSlot(engine::Engine&) {}
    engine::Ref<MiniMap> map;
};

std::int64_t ownUserId() {
    const Player* player = Player::current();
    return player && player->user ? player->user->id() : 0;
}

const TankAvatar* ownTank() {
    return dynamic_cast<const TankAvatar*>(PlayerAvatar::current());
}

// A tank whose turret is an equip item numbered above 2500 carries a super weapon; a number that does
// not parse is none.
bool isSuperTurret(const std::string& itemno) {
    int number = 0;
    const auto [end, error] = std::from_chars(itemno.data(), itemno.data() + itemno.size(), number);
    // The parse must use up the whole string: "2501" goes on to the item type check, while "2501x"
    // stops short of the end and "2500" is not above the limit.
    if (error != std::errc() || end != itemno.data() + itemno.size() || number <= 2500) return false;
    const auto& equips = ClientConfig::ITM_TYPE_EQUIPS();
    return std::find(equips.begin(), equips.end(), HelperItems::hlpGetItemType(itemno)) != equips.end();
}

void setLocal(engine::Transform& t, const glm::vec3& local) {
    // A rectangle's place is its anchored position; the layout pass keeps it there.
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&t))
        rect->setAnchoredPosition({local.x, local.y});
    // Runs for rectangles as well, because mmCheckInView reads localPosition back in the same step
    // to build the fog circle.
    t.setLocalPosition(local);
}

void setSize(engine::Transform* t, glm::vec2 size) {
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(t)) {
        // With both anchors at one point the size delta is the size itself; with stretched anchors
        // it would be added to the parent's span.
        rect->setAnchorMax(rect->anchorMin());
        rect->setSizeDelta(size);
    }
}

}  // namespace

MiniMap::MiniMap()
    : born_(decltype(born_)::bind(this, &MiniMap::TankBorn)),
      over_(decltype(over_)::bind(this, &MiniMap::msgBattleOver)),
      kill_(decltype(kill_)::bind(this, &MiniMap::msgKill)),
      hide_(decltype(hide_)::bind(this, &MiniMap::msgAvatarHideNotice)),
      robDD_(decltype(robDD_)::bind(this, &MiniMap::msgSetRobDD)) {}

// Null while no engine runs, before the map's Awake and after its OnDestroy, so callers have to
// check it.
MiniMap* MiniMap::instance() {
    engine::Engine* world = engine::Engine::currentOrNull();
    return world ? world->facility<MiniMapSlot>().map.get() : nullptr;
}

void MiniMap::describe(engine::TypeBuilder<MiniMap>& t) {
    t.field("pointPrefab", &MiniMap::pointPrefab)
        .field("playerImg", &MiniMap::playerImg)
        .field("teamImg", &MiniMap::teamImg)
        .field("enemyImg", &MiniMap::enemyImg)
        .field("coinImg", &MiniMap::coinImg)
        .field("ddImg", &MiniMap::ddImg)
        .field("triggerPrefab", &MiniMap::triggerPrefab)
        .field("supperPlayerTipPrefab", &MiniMap::supperPlayerTipPrefab)
        .field("pointRoot", &MiniMap::pointRoot)
        .field("containerRoot", &MiniMap::containerRoot)
        .field("minimapShadow", &MiniMap::minimapShadow)
        .field("isTur", &MiniMap::isTur)
        .field("FightCountParentObj", &MiniMap::FightCountParentObj)
        .field("mapImg", &MiniMap::mapImg)
        .field("uiSize", &MiniMap::uiSize)
        .field("mmType", &MiniMap::mmType)
        .field("miniMapShadowScaleRatio", &MiniMap::miniMapShadowScaleRatio)
        .field("centerobj", &MiniMap::centerobj);
}

void MiniMap::Awake() {
    gameObject()->engine().facility<MiniMapSlot>().map = this;
    // The system captures this, so OnDestroy must remove it before the component goes.
    stepSystem_ = gameObject()->engine().addSystem(
        engine::FramePhase::FixedStep,
        [this] {
            // The system runs whatever the component's state is, so a disabled map has to be
            // skipped here.
            if (isActiveAndEnabled()) physicsStep();
        },
        kStepOrder);
    mTrans = transform();
    const MinimapRegister* reg = MinimapRegister::instance();
    if (!reg) {
        Logger::LogWarning("MiniMap: the level has no MinimapRegister; no minimap", "yellow");
    } else if (!(reg->realSize > 0)) {
        // The test is written as a negation, so a NaN side is turned away along with zero and
        // negative ones.
        Logger::LogWarning("MiniMap: the level's MinimapRegister covers " + std::to_string(reg->realSize) +
                               " world units; no minimap",
                           "yellow");
    } else {
        reSetMiniMapSize(uiSize);
        origOffset = reg->originalOffset;
        if (mapImg) {
            mapImg->setSprite(reg->minimapTex);
            mapTrans = mapImg->rectTransform();
        }
        // Everything that moves or marks tanks depends on this flag, so it is set only after the
        // scale and offset are in place and there is both an image and a sprite.
        isInit = mapImg && !reg->minimapTex.empty();
        if (!isInit)
            Logger::LogWarning("MiniMap: the level's MinimapRegister has no map sprite; no minimap",
                               "yellow");
    }
    if (!isInit && mapImg) mapImg->setEnabled(false);
    if (isInit) listen(true);
}

// Marks an own avatar that is already there when the map starts; msgMiniCreate ignores it if it
// has a marker.
void MiniMap::Start() {
    if (isInit)
        if (Avatar* own = PlayerAvatar::current()) msgMiniCreate(own);
}

void MiniMap::OnDestroy() {
    listen(false);
    if (stepSystem_ != 0) gameObject()->engine().removeSystem(stepSystem_);
    stepSystem_ = 0;
    auto& slot = gameObject()->engine().facility<MiniMapSlot>();
    // Another map may have taken the slot in its own Awake, and that one must stay registered.
    if (slot.map.get() == this) slot.map = nullptr;
}

// Repeating the current state does nothing, so OnDestroy can switch off a map that never
// subscribed because Awake found no usable register.
void MiniMap::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_BATTLE_BORN, born_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_KILL, kill_);
    listenGameEvent(on, GameEvents::EVT_ROOM_AVATAR_HIDE_NOTICE, hide_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_OVER, over_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_PICK_DD_CHANGED, robDD_);
}

void MiniMap::reSetMiniMapSize(float mapSize) {
    const MinimapRegister* reg = MinimapRegister::instance();
    // The ratio divides by the register's side; without a positive one nothing changes.
    if (!reg || !(reg->realSize > 0)) {
        Logger::LogWarning("MiniMap: no map side to size the minimap by", "yellow");
        return;
    }
    setSize(mTrans, {mapSize, mapSize});
    if (mapImg) setSize(mapImg->transform(), {mapSize, mapSize});
    // Map units per world unit: a map side of 200 over a level side of 400 gives 0.5.
    miniMapScaleRatio = mapSize / reg->realSize;
}

// World x and z become map x and y, and height is dropped. With a ratio of 0.5 and an offset of
// (100, 0, 50), the world point (300, 7, 150) lands on (100, 50, 0).
glm::vec3 MiniMap::mapPosition(const glm::vec3& world) const {
    return {(world.x - origOffset.x) * miniMapScaleRatio, (world.z - origOffset.z) * miniMapScaleRatio, 0.0f};
}

// The inverse of mapPosition for the place of centerobj: with a ratio of 0.5 and an offset of
// (100, 0, 50), local (100, 50) gives world (300, 0, 150). Height is lost and comes back as 0.
// Without a centerobj the result is the offset itself.
glm::vec3 MiniMap::centertPointPosition3D() const {
    // Before a size has been set the ratio is 0 and the division below would not give a usable
    // point.
    if (!(miniMapScaleRatio > 0)) return {origOffset.x, 0.0f, origOffset.z};
    const glm::vec3 local = centerobj ? centerobj->localPosition() : glm::vec3(0.0f);
    return {local.x / miniMapScaleRatio + origOffset.x, 0.0f, local.y / miniMapScaleRatio + origOffset.z};
}

// The counter is shared by all prefixes and never goes back, so two calls with "base" give for
// example "base_1" and "base_2", and no id comes up twice in one map.
std::string MiniMap::miniMapIDGenerate(const std::string& ext) {
    return ext + "_" + std::to_string(++_miniId);
}

// Markers with a guid are passed over; they are reached through RemovePointFromMinimap. The
// pointer leads into miniPoints, so it must not be kept across anything that adds or erases a
// marker.
MiniPoint* MiniMap::findPoint(std::int64_t uId) {
    const auto it = std::find_if(miniPoints.begin(), miniPoints.end(),
                                 [uId](const MiniPoint& p) { return p.uId == uId && p.guid.empty(); });
    return it == miniPoints.end() ? nullptr : &*it;
}

// ---- markers

void MiniMap::msgMiniCreate(Avatar* avatar) {
    // An avatar of type "npc", one without a name card and one that is already marked get no
    // marker, so a repeated call adds nothing.
    if (!isInit || !MinimapRegister::instance() || !avatar || !avatar->hasNameCard() ||
        avatar->chrGetType() == "npc" || findPoint(avatar->entityId()))
        return;
    if (!pointPrefab) {
        Logger::LogWarning("MiniMap: no marker template", "yellow");
        return;
    }
    MiniPoint point;
    point.pointType = MiniPoint::DEFAULT;
    point.uId = avatar->entityId();
    point.isTank = true;
    point.target = avatar;
    // Kept apart from target because the reference can become null later; targetLost then still
    // knows that this marker once followed something.
    point.followsTarget = true;
    point.isPlayer = point.uId == ownUserId();
    engine::GameObject* object = engine::Object::Instantiate(*pointPrefab);
    object->SetActive(true);  // the template may be kept switched off
    auto* image = object->AddComponent<engine::ui::Image>();
    image->setPreserveAspect(true);
    // Starts hidden; where the step calls mmCheckInView for the marker, the image comes on once
    // the tank is detected.
    image->setEnabled(false);
    point.img = image;
    point.pointTrans = object->transform();
    // In the player-fixed type the own marker hangs under containerRoot, since updatePlayerFixed
    // never moves it and shifts the map image instead.
    const bool fixedOwn = point.isPlayer && mmType == MMT_PLAYER_FIXED;
    object->transform()->SetParent((fixedOwn ? containerRoot : pointRoot).get(), false);
    if (point.isPlayer) {
        image->setSprite(playerImg);
        // turnWithTurret rotates the marker about this pivot, so the sprite swings around a point
        // 12% up from its bottom edge and not around its centre.
        if (auto* rect = image->rectTransform()) rect->setPivot({0.5f, 0.12f});
        image->SetNativeSize();
        setLocal(*object->transform(), glm::vec3(0.0f));
    } else {
        const TankAvatar* own = ownTank();
        // While there is no own tank to compare with, the marker gets the team sprite.
        image->setSprite(own && own->isEnemy(avatar) ? enemyImg : teamImg);
        image->SetNativeSize();
    }
    miniPoints.push_back(point);
}

// Leaves the entry in miniPoints; the callers drop it afterwards, as they still hold an iterator
// or loop over the list.
void MiniMap::destroyPoint(MiniPoint& point) {
    // The pooled tip sits under the marker: back to its pool before the marker goes with its children.
    if (point.supperTipId != 0) ParticleManager::ptmPop(point.supperTipId);
    point.supperTipId = 0;
    if (point.pointTrans) engine::Object::Destroy(point.pointTrans->gameObject());
}

void MiniMap::msgMiniDestroy(std::int64_t uId) {
    if (!isInit) return;
    const auto it = std::find_if(miniPoints.begin(), miniPoints.end(),
                                 [uId](const MiniPoint& p) { return p.uId == uId && p.guid.empty(); });
    if (it == miniPoints.end()) return;
    destroyPoint(*it);
    miniPoints.erase(it);
}

// Destroys the objects of all markers, including those whose transform was handed in through
// CreatePointToMinimap.
void MiniMap::onClean() {
    for (MiniPoint& point : miniPoints) destroyPoint(point);
    miniPoints.clear();
}

void MiniMap::msgSceneTriggerEnter(std::int64_t triggerId, glm::vec3 position) {
    if (isOver || findPoint(triggerId)) return;
    if (!triggerPrefab) {
        Logger::LogWarning("MiniMap: no pick-up marker template", "yellow");
        return;
    }
    engine::GameObject* object = engine::Object::Instantiate(*triggerPrefab);
    object->SetActive(true);
    object->transform()->SetParent(pointRoot.get(), false);
    MiniPoint point;
    point.pointType = MiniPoint::DEFAULT;
    point.pointTrans = object->transform();
    point.uId = triggerId;
    point.fixedPosition = position;
    // Placed at once, as it would otherwise stand where the template stands until the next physics
    // step.
    place(point, position);
    miniPoints.push_back(point);
}

// Only switches the object off; the entry stays in the list.
void MiniMap::msgSceneTriggerLeave(std::int64_t triggerId) {
    if (MiniPoint* point = findPoint(triggerId); point && point->pointTrans)
        point->pointTrans->gameObject()->SetActive(false);
}

// A target makes the marker follow it; without one it is FIXED and held at fixedPos. No img is
// set, so mmCheckInView leaves the visibility of these markers alone. The caller must keep the
// returned id, because it differs from the guid passed in. An empty guid returns an empty id,
// which RemovePointFromMinimap ignores.
std::string MiniMap::CreatePointToMinimap(engine::Transform* trans, glm::vec3 fixedPos,
                                          const std::string& guid, Avatar* target) {
    MiniPoint point;
    point.pointType = target ? MiniPoint::DEFAULT : MiniPoint::FIXED;
    point.pointTrans = trans;
    point.target = target;
    point.followsTarget = target != nullptr;
    point.fixedPosition = fixedPos;
    point.guid = guid.empty() ? std::string() : miniMapIDGenerate(guid);
    if (trans) trans->SetParent(pointRoot.get(), false);
    miniPoints.push_back(point);
    return point.guid;
}

// Drops the entry alone: the object is not destroyed and stays with whoever made it, unlike in
// msgMiniDestroy and onClean.
void MiniMap::RemovePointFromMinimap(const std::string& guid) {
    if (guid.empty()) return;
    const auto it = std::find_if(miniPoints.begin(), miniPoints.end(),
                                 [&](const MiniPoint& p) { return p.guid == guid; });
    if (it != miniPoints.end()) miniPoints.erase(it);
}

// ---- each physics step

void MiniMap::physicsStep() {
    if (!isInit) return;
    MiniMapShadow* fog = minimapShadow.get();
    // The fog list is rebuilt in each step between PushBegin and PushEnd. Both run even if no tank
    // adds a circle, so circles of an earlier step do not linger.
    if (fog) fog->PushBegin();
    if (mmType == MMT_PLAYER_FIXED)
        updatePlayerFixed();
    else
        updateMapFixed();
    if (fog) fog->PushEnd();
}

void MiniMap::place(MiniPoint& point, const glm::vec3& world) {
    if (point.pointTrans) setLocal(*point.pointTrans, mapPosition(world));
}

// The caller must have checked pointTrans. A false result also covers a target that is gone or is
// no tank.
bool MiniMap::turnWithTurret(MiniPoint& point) {
    const auto* tank = dynamic_cast<const TankAvatar*>(point.target.get());
    const engine::Transform* turret = tank ? tank->getTurretTransform() : nullptr;
    if (!turret) return false;
    const float yaw = glm::radians(turret->eulerAngles().y);
    // A yaw that turns world z towards x turns map y towards x, which is a negative turn about z,
    // hence the minus: a yaw of 90 degrees becomes -90 and points the sprite's upper side along
    // map x.
    point.pointTrans->setLocalRotation(glm::quat(glm::vec3(0.0f, 0.0f, -yaw)));
    return true;
}

namespace {

// A marker made to follow a target that is gone, has no transform or is dead stays where it is.
bool targetLost(const MiniPoint& point) {
    // Pick-up and fixed markers have no target by design, so a null target is no loss for them.
    if (!point.followsTarget) return false;
    const Avatar* target = point.target.get();
    return !target || !target->getTransform() || target->isDead;
}

}  // namespace

void MiniMap::updateMapFixed() {
    for (MiniPoint& point : miniPoints) {
        if (!point.pointTrans || targetLost(point)) continue;
        if (point.pointType == MiniPoint::FIXED) {
            place(point, point.fixedPosition);
            if (point.target) mmCheckInView(point);
            continue;
        }
        // Without a turret the own marker is neither turned nor moved in this step.
        if (point.isPlayer && !turnWithTurret(point)) continue;
        if (point.target) {
            // The transform is known to exist here: the methods that set a target also set
            // followsTarget, so targetLost has already checked it.
            place(point, point.target->getTransform()->position());
            mmCheckInView(point);
        } else {
            place(point, point.fixedPosition);
        }
    }
}

void MiniMap::updatePlayerFixed() {
    for (MiniPoint& point : miniPoints) {
        if (point.pointType == MiniPoint::FIXED) {
            if (!point.pointTrans) continue;
            place(point, point.fixedPosition);
            if (point.target) mmCheckInView(point);
            continue;
        }
        if (!point.pointTrans || targetLost(point)) continue;
        // The map image takes the own tank's map position negated: a tank at (100, 50) puts the
        // image at (-100, -50), which brings its spot to the middle. A true result from
        // turnWithTurret also proves that the target exists before lastPosition is read.
        if (point.isPlayer) {
            // The own marker stays in the middle; the map moves under it.
            if (turnWithTurret(point) && mapTrans)
                setLocal(*mapTrans, -mapPosition(point.target->lastPosition()));
        } else if (point.target) {
            place(point, point.target->getTransform()->position());
            mmCheckInView(point);
        } else {
            place(point, point.fixedPosition);
        }
    }
}

void MiniMap::setTipActive(std::uint32_t tipId, bool active) {
    if (tipId == 0) return;
    // The effect may no longer exist under that id, and its state is written only when it changes.
    if (CacheParticle* tip = ParticleManager::ptmGetParticleObj(tipId))
        if (tip->gameObject()->activeSelf() != active) tip->gameObject()->SetActive(active);
}

// Shows or hides a marker by detection, then adds a view circle to the fog if it belongs to a tank
// that is not an enemy. It must run after place, because the circle is built from the marker's
// local position.
void MiniMap::mmCheckInView(MiniPoint& point) {
    Avatar* target = point.target.get();
    engine::ui::Image* image = point.img.get();
    if (!target || !image) return;
    EntityManager* registry = EntityManager::instance();
    const Entity* entity = registry ? registry->getEntity(target->entityId()) : nullptr;
    if (!entity || entity->isDead) return;
    const std::int64_t id = target->entityId();
    const bool detected = AreaViewHelper::isDetected(id);
    // Image and tip are switched together and only when detection changes; msgMiniPdUpdate
    // therefore has to set the state of a newly attached tip itself.
    if (detected && !image->enabled()) {
        image->setEnabled(true);
        setTipActive(point.supperTipId, true);
    } else if (!detected && image->enabled()) {
        image->setEnabled(false);
        setTipActive(point.supperTipId, false);
    }
    MiniMapShadow* fog = minimapShadow.get();
    const std::string type = target->chrGetType();
    // A uiSize of 0 must stop here, as the circle is divided by it.
    if (!fog || (type != "tank" && type != "aitank") || !(uiSize != 0)) return;
    const TankAvatar* own = ownTank();
    const RoomCaster* room = RoomCaster::instance;
    const auto record = room ? room->rmGetTank(id) : nullptr;
    if (!own || !record || own->isEnemy(target)) return;
    const glm::vec3 local = point.pointTrans->localPosition();
    // Centre and radius as shares of the map side: with uiSize 200 and a ratio of 0.5, a marker at
    // (50, -25) and a view of 80 give (0.25, -0.125, 0.2, 0).
    fog->PushView({local.x / uiSize, local.y / uiSize, record->view() * miniMapScaleRatio / uiSize, 0.0f});
}

// ---- events

void MiniMap::TankBorn(std::int64_t tankId) {
    if (isOver || !isInit) return;
    // Shown again once the view sets report the tank.
    if (MiniPoint* point = findPoint(tankId); point && point->img) point->img->setEnabled(false);
}

void MiniMap::msgKill(RMKillMsg kill) {
    if (!isInit || isOver) return;
    EntityManager* registry = EntityManager::instance();
    if (!registry || !registry->getEntity(kill.killedId)) return;
    MiniPoint* point = findPoint(kill.killedId);
    if (!point) return;
    // The entry itself stays, so the same marker serves the tank when TankBorn reports it again.
    if (point->img) point->img->setEnabled(false);
    ParticleManager::ptmPop(point->supperTipId);
    point->supperTipId = 0;
}

void MiniMap::msgAvatarHideNotice(std::int64_t tankId, bool hidden) {
    if (!isInit || isOver || tankId == ownUserId()) return;
    MiniPoint* point = findPoint(tankId);
    if (!point) return;
    // The tip is taken to be the marker's first child; anything parented to the marker before it
    // would be switched in its place.
    engine::GameObject* tip =
        point->supperTipId != 0 && point->pointTrans && point->pointTrans->childCount() > 0
            ? point->pointTrans->GetChild(0)->gameObject()
            : nullptr;
    if (hidden) {
        if (point->img) point->img->setEnabled(false);
        if (tip && tip->activeSelf()) tip->SetActive(false);
    } else if (AreaViewHelper::isDetected(tankId)) {
        // The end of hiding alone does not reveal a tank; it must also be detected.
        if (point->img) point->img->setEnabled(true);
        if (tip && !tip->activeSelf()) tip->SetActive(true);
    }
    point->isHide = hidden;
}

void MiniMap::msgBattleOver(std::int64_t) {
    // From here on pick-up, birth, kill and hide messages are turned away, so they do not work on
    // the cleared list.
    isOver = true;
    onClean();
}

void MiniMap::msgMiniPdUpdate(std::int64_t userId, std::string turretItemno) {
    if (userId == ownUserId()) return;
    MiniPoint* point = findPoint(userId);
    if (!point) return;
    const bool super = isSuperTurret(turretItemno);
    // The id doubles as the "has a tip" flag, so repeated messages about a super turret do not
    // stack effects.
    if (super && point->supperTipId == 0) {
        point->supperTipId = ParticleManager::ptmAttachByPrefab(supperPlayerTipPrefab.get(), glm::vec3(0.0f),
                                                                glm::vec3(0.0f), 0, point->pointTrans.get());
        // mmCheckInView touches the tip only when the image changes, so a tip added to a hidden
        // marker would otherwise stay visible and give the tank's place away.
        if (!AreaViewHelper::isDetected(userId)) setTipActive(point->supperTipId, false);
    } else if (!super && point->supperTipId != 0) {
        ParticleManager::ptmPop(point->supperTipId);
        point->supperTipId = 0;
    }
}

// A count of 1 or more swaps the marker's sprite for the room's pick item icon, and a count below
// 1 puts the saved sprite back. A filled oldImgIcon is the sign that the swap is on.
void MiniMap::msgSetRobDD(std::int64_t userId, std::int32_t count, std::string) {
    if (userId == ownUserId()) return;
    MiniPoint* point = findPoint(userId);
    if (!point || !point->img) return;
    engine::ui::Image& image = *point->img;
    if (count < 1) {
        if (point->oldImgIcon.empty()) return;
        image.setEnabled(true);
        image.setSprite(point->oldImgIcon);
        // Undoes the robCoinSize that was set for the icon.
        image.SetNativeSize();
        point->oldImgIcon.clear();
        return;
    }
    // Saved only on the first pick-up; a second message would otherwise store the robber icon as
    // the marker's own sprite.
    if (point->oldImgIcon.empty()) point->oldImgIcon = image.sprite();
    // Hidden while the icon loads, so that the old sprite does not show at the icon's size.
    image.setEnabled(false);
    setSize(point->pointTrans.get(), robCoinSize);
    const RoomCaster* room = RoomCaster::instance;
    const std::string roomno = room && room->roomno() ? *room->roomno() : std::string();
    const std::string pickItem = DataAccessor::instance().configGetData()->dtcRoomIdToPickItemno(roomno);
    if (pickItem.empty()) return;
    // Only the icon of a known item row loads, and only from the item icons' bundle.
    const auto icon = DataAccessor::instance().itmGetData()->datGetItemIcon(pickItem);
    if (!icon || icon->empty()) {
        Logger::LogWarning("MiniMap: the pick item " + pickItem + " has no icon", "yellow");
        return;
    }
    // The load may end after the marker or the map is destroyed, so the callback holds references
    // it can test instead of raw pointers.
    engine::Ref<engine::ui::Image> target(&image);
    engine::Ref<MiniMap> self(this);
    // The callback looks the marker up again by id, since a MiniPoint pointer would dangle once
    // miniPoints grows or shrinks.
    const std::int64_t id = userId;
    TankUtils::tkuGetSpriteHolderRes(
        "icon_item", *icon,
        [self, target, id, name = *icon](const TankUtils::SpritePtr& sprite) {
            if (!self || !target) return;
            if (!sprite) {
                Logger::LogWarning("MiniMap: the robber icon " + name + " does not load", "yellow");
                return;
            }
            // A marker that stopped robbing meanwhile keeps its own sprite.
            const MiniPoint* now = self->findPoint(id);
            if (!now || now->oldImgIcon.empty()) return;
            target->setSprite(sprite->name);
            target->setEnabled(true);
        },
        false);
}

}  // namespace game
