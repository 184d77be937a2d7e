/*
 * Serves as the bridge through which Lua scripts reach the native helpers, sprite loading, shop
 * and equipment requests and the room state. Each method forwards to HelperUtils, TankUtils, the
 * module services or the player's RoomTeam and turns the answer into plain values such as names,
 * lists and optionals. The object keeps no state here, so services and room are looked up anew on
 * every call. When they are absent, requests are silently skipped and queries return an empty
 * result. Sprite and texture results come back through callbacks.
 */
#include "helpers/HelperLuaHost.h"

#include "engine/ui/Sprite.h"
#include "helpers/HelperUtils.h"
#include "helpers/TankUtils.h"
#include "net/Player.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomTeam.h"

namespace game {
namespace {

// Looked up on each call and not cached, since it hangs on the current player; callers test the
// result for null before using it.
RoomTeam* roomTeam() {
    return RoomTeam::of(Player::current());
}

// The sprite library's name of a loaded sprite (or of its texture), none for a failed load.
TankUtils::SpriteCallback named(LuaHelperHost::NameCallback done, bool texture = false) {
    // The closure owns done, because a load may finish after the calling method has returned. A
    // failed load is reported as no name, so the script can tell it from a sprite whose name is
    // empty.
    return [done = std::move(done), texture](const TankUtils::SpritePtr& sprite) {
        if (!done) return;
        if (!sprite || (texture && !sprite->texture)) return done(std::nullopt);
        done(texture ? sprite->texture->name : sprite->name);
    };
}

}  // namespace

void HelperLuaHost::loadSprite(const std::string& bundle, const std::string& asset, NameCallback done) {
    TankUtils::tkuGetSpriteHolderRes(bundle, asset, named(std::move(done)), false);
}

void HelperLuaHost::loadMixSprite(const std::string& mixName, NameCallback done) {
    // The first colon parts bundle from asset: "icons:tank:red" asks the bundle "icons" for
    // "tank:red". Without a colon no load starts and done is called with no name before this
    // method returns.
    const auto colon = mixName.find(':');
    if (colon == std::string::npos) {
        if (done) done(std::nullopt);
        return;
    }
    loadSprite(mixName.substr(0, colon), mixName.substr(colon + 1), std::move(done));
}

void HelperLuaHost::loadTexture(const std::string& bundle, const std::string& asset, NameCallback done) {
    // Takes the same sprite route as loadSprite but reports the name of the sprite's texture; a
    // sprite without a texture counts as a failed load.
    TankUtils::tkuGetSpriteHolderRes(bundle, asset, named(std::move(done), true), false);
}

std::optional<std::string> HelperLuaHost::vipSmallIconSprite(std::int32_t vip) {
    const auto sprite = HelperUtils::GetVipSmallIconSprite(vip);
    return sprite ? std::optional<std::string>(sprite->name) : std::nullopt;
}

void HelperLuaHost::buyEquip(const std::string& shopno, std::int32_t count, std::int32_t price, bool isDD) {
    // Like the other requests below, this has no return value: without module services nothing is
    // sent and the script is not told.
    if (auto* s = ModuleServices::current()) s->eqcHandle.eqphBuyEquipRequest(shopno, count, price, isDD);
}

void HelperLuaHost::wearEquip(const std::string& equipId, bool replaceExpired) {
    if (auto* s = ModuleServices::current()) s->eqcHandle.eqphWareEquipRequest(equipId, replaceExpired);
}

void HelperLuaHost::speedUpEquipPart(const std::string& equipId, const std::string& partId,
                                     const std::string& itemno, std::int32_t itemCount) {
    if (auto* s = ModuleServices::current())
        s->eqcHandle.eqphEquipPartLvSpeedRequest(equipId, partId, itemno, itemCount);
}

void HelperLuaHost::buyItem(const std::string& shopno, std::int32_t count, std::int32_t price, bool isDD) {
    if (auto* s = ModuleServices::current()) s->itmHandle.sevBuyItemRequest(shopno, count, price, isDD);
}

void HelperLuaHost::levelUpTactics(const std::string& itemId, const std::string& buffno, std::int32_t type) {
    if (auto* s = ModuleServices::current()) s->itmHandle.sevTacticsLvupRequest(itemId, buffno, type);
}

void HelperLuaHost::refreshLimitItems() {
    if (auto* s = ModuleServices::current()) s->itmHandle.sevBuyLimitRefreshRequest();
}

void HelperLuaHost::buyLimitItem(const std::string& limitno) {
    if (auto* s = ModuleServices::current()) s->itmHandle.sevBuyLimitRequest(limitno);
}

// Nothing is deducted here. When the balance covers need, then runs before this returns and has to
// do the actual spending; otherwise the recharge window opens and then is not called.
void HelperLuaHost::costCrystal(std::int64_t need, std::function<void()> then) {
    HelperUtils::hlpBuyDDLimit(need, std::move(then), false, nullptr);
}

void HelperLuaHost::costCoin(std::int64_t need, std::function<void()> then) {
    HelperUtils::hlpBuyCoinLimit(need, std::move(then), false, nullptr, nullptr);
}

void HelperLuaHost::roomOutRequest() {
    if (auto* s = roomTeam()) s->room.sevRoomOutRequest();
}

void HelperLuaHost::leaveRoomAsMember() {
    const Player* player = Player::current();
    auto* s = roomTeam();
    if (s && player->user) s->room.rmMemberLeave(player->user->id(), true);
}

std::optional<LuaHelperHost::RoomView> HelperLuaHost::room() {
    const auto* s = roomTeam();
    if (!s) return std::nullopt;
    // The view is a snapshot: times and flags do not move on after the call, so a script showing a
    // countdown asks again. The values are matched to the fields by position, so their order must
    // follow RoomView.
    return RoomView{s->room.isStart(), s->room.roomId, s->room.sceneId, s->room.rmGetCurSevRmTime(),
                    s->room.roomEndTime};
}

protocol::RoomState HelperLuaHost::roomState() {
    // Read from RoomCaster's static member, not from the room team, so it answers even when room()
    // has nothing to give.
    return RoomCaster::roomState;
}

// No value means there is no room team, which a script can tell apart from a team without users;
// queueUsers returns an empty list in both cases.
std::optional<std::vector<std::shared_ptr<protocol::RoomUser>>> HelperLuaHost::popUsers(std::int64_t team) {
    const auto* s = roomTeam();
    if (!s) return std::nullopt;
    return s->room.RumGetPopUser(team, true);
}

std::vector<std::shared_ptr<protocol::QueueUser>> HelperLuaHost::queueUsers() {
    auto* s = roomTeam();
    return s ? s->team.getTeamMembers() : std::vector<std::shared_ptr<protocol::QueueUser>>{};
}

void HelperLuaHost::playUISound(const std::string& soundKey, const std::optional<std::string>& path) {
    HelperUtils::playUISound(soundKey, path);
}

bool HelperLuaHost::vipOn() {
    return HelperUtils::hlpGetPlyVipIsOn();
}

std::string HelperLuaHost::termScoreId() {
    return HelperUtils::scoreIdGet();
}

std::string HelperLuaHost::termScoreMaxId() {
    return HelperUtils::scoreIdMaxGet();
}

std::string HelperLuaHost::scoreIdByLevel(std::int32_t level) {
    return HelperUtils::scoreIdGet(level);
}

std::string HelperLuaHost::itemType(const std::string& itemId) {
    return HelperUtils::hlpGetItemType(std::string_view(itemId));
}

std::optional<std::string> HelperLuaHost::typeName(const std::string& type) {
    // Turns the out parameter into a return value: a type for which GetTypeName sets nothing comes
    // back as no name.
    std::optional<std::string> name;
    HelperUtils::GetTypeName(type, name);
    return name;
}

std::array<std::string, 2> HelperLuaHost::equipNosByOrder(const std::optional<std::string>& equipno) {
    return HelperUtils::GetEquipNoByOrder(equipno);
}

void HelperLuaHost::checkTempEquip(std::int32_t equipno) {
    HelperUtils::hlpIsTempEquip(equipno);
}

}  // namespace game
