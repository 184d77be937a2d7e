/*
 * Fills a plate for one user, keeps it current through game events and moves it every frame.
 * uptInit sets the user id that the event handlers compare with, and revive and fallen switch the
 * whole object on and off. The handlers stay registered from Awake to OnDestroy, so a plate that
 * fallen has deactivated can still be brought back by a birth or a restart. Update and OnEnable
 * both go through place, which has one branch for a target ahead and one for a target beside or
 * behind. The two branches share maxDistance to make the change between them smooth.
 */
#include "screens/battle_hud/UserPortrait.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/flow/ai/AreaViewHelper.h"
#include "battle/tanks/buffs/BuffGroup.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "core/GameEventListeners.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/TankUtils.h"
#include "protocol/room/room_user.h"
#include "screens/battle_hud/HudMarkup.h"
#include "services/room_team/RoomCaster.h"
#include "ui/SliderSP.h"
#include "ui/UIRoot.h"

namespace game {
namespace {

TankAvatar* ownTank() {
    EntityManager* entities = EntityManager::instance();
    return entities ? dynamic_cast<TankAvatar*>(entities->getEntity(ownUserId())) : nullptr;
}

void setActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.get(); o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

void UserPortrait::describe(engine::TypeBuilder<UserPortrait>& t) {
    t.field("canvasGroup", &UserPortrait::canvasGroup)
        .field("hpSlider", &UserPortrait::hpSlider)
        .field("HpFront", &UserPortrait::HpFront)
        .field("nameObj", &UserPortrait::nameObj)
        .field("LegionnameObj", &UserPortrait::LegionnameObj)
        .field("countryImg", &UserPortrait::countryImg)
        .field("ArrowIcons", &UserPortrait::ArrowIcons)
        .field("leftArrow", &UserPortrait::leftArrow)
        .field("rightArrow", &UserPortrait::rightArrow)
        .field("downArrow", &UserPortrait::downArrow)
        .field("buffGroup", &UserPortrait::buffGroup)
        .field("revengeImg", &UserPortrait::revengeImg)
        .field("container", &UserPortrait::container)
        .field("animator", &UserPortrait::animator)
        .field("screenSize", &UserPortrait::screenSize)
        .field("moveSpeed", &UserPortrait::moveSpeed);
}

bool UserPortrait::isAlly(std::int64_t teamId, std::int64_t ownTeamId) {
    return teamId != 0 && teamId == ownTeamId;
}

void UserPortrait::Awake() {
    if (screenSize == glm::vec2(0.0f))
        if (const UIRoot* root = UIRoot::instance()) screenSize = root->ScreenSize();
    halfScreen = screenSize / 2.0f;
    listen(true);
    if (auto* bar = hpSlider.get()) {
        bar->CanGoBack = true;
        bar->setPoint(1);
    }
}

void UserPortrait::listen(bool on) {
    // Stops a repeated call from registering or removing the handlers twice.
    if (on == listening_) return;
    listening_ = on;
    damage_ = decltype(damage_)::bind(this, &UserPortrait::msgDamage);
    born_ = decltype(born_)::bind(this, &UserPortrait::TankBorn);
    restart_ = decltype(restart_)::bind(this, &UserPortrait::Restart);
    blood_ = decltype(blood_)::bind(this, &UserPortrait::tankBloodUpdate);
    kill_ = decltype(kill_)::bind(this, &UserPortrait::msgKill);
    hide_ = decltype(hide_)::bind(this, &UserPortrait::msgAvatarHideNotice);
    listenGameEvent(on, GameEvents::EVT_BATTLE_DAMAGE_UPDATE, damage_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_BORN, born_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_RESTART, restart_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_BLOOD_UPDATE, blood_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_KILL, kill_);
    listenGameEvent(on, GameEvents::EVT_ROOM_AVATAR_HIDE_NOTICE, hide_);
}

void UserPortrait::OnEnable() {
    // A plate that has just been enabled goes straight to its spot instead of sliding there from
    // an old one.
    place(false);
}

void UserPortrait::OnDestroy() {
    listen(false);
    // The markers are pooled objects, so they have to be handed back before the plate is gone.
    setRevenge(false);
}

void UserPortrait::colour(const glm::vec4& c) {
    if (HpFront) HpFront->setColor(c);
    if (nameObj) nameObj->setColor(c);
    for (const auto& arrow : ArrowIcons)
        if (arrow) arrow->setColor(c);
}

void UserPortrait::refreshLegion() {
    const RoomCaster* room = RoomCaster::instance;
    const auto member = room ? room->rmGetMember(userId) : nullptr;
    if (!member || !LegionnameObj) return;
    const std::string& legion = member->legionname();
    LegionnameObj->setSupportRichText(false);  // a legion's name shows as its founder typed it
    LegionnameObj->setText(legion.empty() ? std::string() : "[ " + legion + " ]");
}

void UserPortrait::uptInit(std::int64_t uId, engine::Transform* player, const std::string& name,
                           const std::string& country, std::int64_t teamId, int) {
    // Has to be set before refreshLegion below, which looks the member up by userId.
    userId = uId;
    if (auto* group = buffGroup.get()) group->receiveTrankId = uId;
    playerTrans = player;
    if (nameObj) {
        nameObj->setSupportRichText(false);  // a name shows as written
        nameObj->setText(name);
    }
    const RoomCaster* room = RoomCaster::instance;
    if (const auto member = room ? room->rmGetMember(uId) : nullptr; member && member->legionnameSpecified())
        refreshLegion();
    // Without a room the own team id is 0, which isAlly never matches, so the plate is red.
    colour(isAlly(teamId, room ? room->RumGetPlayerTeamId() : 0) ? green_color : red_color);
    if (countryImg) countryImg->gameObject()->SetActive(false);
    // The callback holds its own reference to the image and not the plate, so it can check whether
    // the image still exists when the sprite arrives. The flag stays hidden until then, and for
    // good if no sprite comes.
    engine::Ref<engine::ui::Image> flag = countryImg;
    TankUtils::tkuLoadFlag(country, [flag](const TankUtils::SpritePtr& sprite) {
        if (!flag || !sprite) return;
        flag->setSprite(sprite->name);
        flag->gameObject()->SetActive(true);
    });
    place(false);
}

void UserPortrait::revive() {
    if (auto* bar = hpSlider.get()) bar->setPoint(1);
    gameObject()->SetActive(true);
    const RoomCaster* room = RoomCaster::instance;
    // The side is read again from the room, since it may differ from the one given at filling; for
    // a user who isn't a member the colour stays.
    if (const auto member = room ? room->rmGetMember(userId) : nullptr)
        colour(isAlly(member->teamid(), room->RumGetPlayerTeamId()) ? green_color : red_color);
}

void UserPortrait::TankBorn(std::int64_t tankid) {
    // An id of 0 means the plate hasn't been filled yet.
    if (userId == 0 || tankid != userId) return;
    revive();
    refreshLegion();
}

void UserPortrait::Restart() {
    // Carries no id, so each listening plate revives, whoever it belongs to.
    revive();
}

void UserPortrait::fallen() {
    if (auto* bar = hpSlider.get()) bar->setPoint(0);
    gameObject()->SetActive(false);
    if (auto* group = buffGroup.get()) group->bufClean();
}

void UserPortrait::tankBloodUpdate(std::int64_t tankid, std::int32_t blood, float maxHealth) {
    if (tankid != userId) return;
    // 150 blood of 600 sets the bar to 0.25; a maximum of 0 leaves the bar alone rather than
    // dividing by it.
    if (auto* bar = hpSlider.get(); bar && maxHealth > 0)
        bar->setRValue(static_cast<float>(blood) / maxHealth);
    // Only users with a negative id fall on zero blood here; the others fall through msgKill.
    if (blood == 0 && userId < 0) fallen();
}

void UserPortrait::msgDamage(std::int64_t uId, std::int64_t, std::int32_t, std::int32_t targetcurhp, bool) {
    // The hit animation plays only while the target has health left.
    if (targetcurhp >= 1 && userId != 0 && uId == userId)
        if (auto* a = animator.get()) a->Play("BeHit");
}

void UserPortrait::msgAvatarHideNotice(std::int64_t id, bool isHide) {
    // Uses transparency rather than deactivation, so the object stays active and place keeps
    // running.
    if (id == userId && canvasGroup) canvasGroup->setAlpha(isHide ? 0.0f : 1.0f);
}

void UserPortrait::msgKill(RMKillMsg msg) {
    const std::int64_t own = ownUserId();
    // A kill by the player clears the mark only if it is flagged as revenge and hits this plate's
    // user. When the player is killed, the killer's plate gains the mark and the others lose
    // theirs, so only the latest killer carries it. Kills between others change nothing here.
    if (msg.killerId == own) {
        if (msg.revenge && msg.killedId == userId) setRevenge(false);
    } else if (msg.killedId == own) {
        setRevenge(msg.killerId == userId);
    }
    EntityManager* entities = EntityManager::instance();
    auto* killed = entities ? dynamic_cast<TankAvatar*>(entities->getEntity(msg.killedId)) : nullptr;
    if (killed && killed->tnkGetUserId() == userId) fallen();
}

void UserPortrait::setRevenge(bool value) {
    revenge_ = value;
    if (auto* mark = revengeImg.get()) mark->gameObject()->SetActive(value);
    if (value)
        makeRevengeMarkers();
    else
        clearRevengeMarkers();
}

void UserPortrait::Update() {
    place(true);
}

void UserPortrait::place(bool ease) {
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(transform());
    EntityManager* entities = EntityManager::instance();
    Entity* target = entities ? entities->getEntity(userId) : nullptr;
    auto* avatar = dynamic_cast<Avatar*>(target);
    if (!rect || !target || (avatar && avatar->isDead)) return;
    // The turret is only looked up in this call; placement starts with the next one.
    if (!playerTrans) {
        if (TankAvatar* own = ownTank()) playerTrans = own->getTurretTransform();
        return;
    }
    const glm::vec2 half = rect->rect().size() / 2.0f;
    // Bounds for the plate's centre that keep it wholly on screen. A half screen of (960, 540) and
    // a half plate of (100, 50) give x from -860 to 860 and y from -490 to 490.
    const float left = half.x - halfScreen.x, right = halfScreen.x - half.x;
    const float top = halfScreen.y - half.y, bottom = half.y - halfScreen.y;
    const glm::vec3 h = target->getHpPoint();
    const engine::Camera* camera = engine::Camera::main();
    const glm::vec3 turret = playerTrans->position();
    const glm::vec3 d{h.x - turret.x, 0, h.z - turret.z};
    const auto& seen = AreaViewHelper::userInViews();
    const bool inView = std::find(seen.begin(), seen.end(), userId) != seen.end();
    // The container is switched only when the view state changes, not on every frame.
    if (inView != containerShown_) {
        containerShown_ = inView;
        setActive(container, inView);
    }
    const glm::vec3 f = playerTrans->forward();
    // A tank ahead of the turret but behind the camera (the camera turns before the turret follows) has
    // no place on the screen: the projection would mirror it, so it is placed as a tank behind.
    const bool ahead = glm::dot(f, h - turret) > 0 && (!camera || camera->WorldToViewportPoint(h).z > 0);
    // Positive when the target is to the right of the turret: facing +z with the target toward +x
    // gives a y above 0.
    const float side = glm::cross(f, h - turret).y;
    // The share of the remaining way covered in this frame, 0.3 at speed 3 and 0.1 s; the cap
    // prevents overshooting on slow frames.
    const float step =
        std::min(1.0f, moveSpeed * static_cast<float>(engine::Engine::current().clock().deltaTime()));
    if (ahead) {
        // Has to be read before setPosition overwrites it, as the easing below starts from this
        // height.
        const float y0 = rect->localPosition().y;
        if (camera) {
            glm::vec3 screen = camera->WorldToScreenPoint(h);
            screen.z = rect->position().z;
            rect->setPosition(screen);
        }
        // Zero tells the other branch to work out a new scale when the target next leaves the
        // front.
        maxDistance = 0;
        const glm::vec3 l = rect->localPosition();
        setActive(leftArrow, l.x <= left);
        setActive(rightArrow, l.x > left && l.x >= right);
        // Only the height is clamped and eased; x follows the projection directly, and the side
        // arrows report when it reaches a bound. The inner max keeps the bounds ordered for a
        // plate taller than the screen.
        float y = std::clamp(l.y, bottom, std::max(bottom, top));
        if (ease) y = y0 + (y - y0) * step;
        rect->setLocalPosition({l.x, y, l.z});
        setActive(downArrow, false);
        return;
    }
    setActive(leftArrow, false);
    setActive(rightArrow, false);
    setActive(downArrow, true);
    const float heading = std::atan2(f.x, f.z);
    // The sideways distance from the turret's line of sight, found by turning the flat offset so
    // that the heading becomes +z.
    const float lateral = std::fabs((glm::angleAxis(-heading, glm::vec3(0, 1, 0)) * d).x);
    const glm::vec3 l = rect->localPosition();
    // Picks the scale so that x starts where the plate already was. With a half width of 960, a
    // plate at 480 and a lateral distance of 10, maxDistance becomes 20 and x below is 960 * 10 /
    // 20 = 480. It then stays fixed until the target is ahead again.
    if (maxDistance == 0)
        maxDistance =
            l.x == 0 || halfScreen.x == 0 ? 1 : std::max(1.0f, lateral / (std::fabs(l.x) / halfScreen.x));
    // Beyond maxDistance the plate stops at the screen's edge.
    const float a = std::min(maxDistance, lateral);
    const float y = ease ? l.y + (-halfScreen.y - l.y) * step : -halfScreen.y;
    const float x = halfScreen.x * a / maxDistance;
    rect->setLocalPosition({side > 0 ? x : -x, y, 0});
}

}  // namespace game
