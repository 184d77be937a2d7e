/*
 * Carries out script requests with no fields of its own: services, room data, the game manager and
 * the social connector are looked up afresh at each call. If one of these is absent, a request is
 * dropped silently and a query gives none or an empty value. Sprite loads report back through a
 * callback that carries a name, not the sprite itself. Purchases and costs hand their work on and
 * return without a result. Only goToQuest takes several steps, from quest to window to the
 * parameters the window opens with.
 */
#include "startup/StartupLuaHelperHost.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataQuest.h"
#include "data/DataWindow.h"
#include "engine/ui/Sprite.h"
#include "helpers/HelperUtils.h"
#include "helpers/TankUtils.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "platform/BaseSocialFriend.h"
#include "platform/EventRecord.h"
#include "screens/battle_hud/MessageNotice.h"
#include "screens/startup_login/SysNoviceTask.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomTeam.h"
#include "services/social/SocialManager.h"
#include "startup/GameManager.h"
#include "startup/SettingUtil.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// Looked up on each call instead of being kept, so a request goes by the player who is current at
// that moment. Callers test the result for null before they use it.
RoomTeam* roomTeam() {
    return RoomTeam::of(Player::current());
}

// The sprite library's name of a loaded sprite (or of its texture), none for a failed load.
TankUtils::SpriteCallback named(LuaHelperHost::NameCallback done, bool texture = false) {
    // The callback and the flag are captured by value, so the lambda stays valid after this
    // function has returned. An empty callback is accepted and simply ends the report.
    return [done = std::move(done), texture](const TankUtils::SpritePtr& sprite) {
        if (!done) return;
        // When the texture is asked for, a sprite without one counts as a failed load too, so the
        // line below never reads a name through a null texture.
        if (!sprite || (texture && !sprite->texture)) return done(std::nullopt);
        done(texture ? sprite->texture->name : sprite->name);
    };
}

}  // namespace

void StartupLuaHelperHost::loadSprite(const std::string& bundle, const std::string& asset,
                                      NameCallback done) {
    TankUtils::tkuGetSpriteHolderRes(bundle, asset, named(std::move(done)), false);
}

// Splits at the first colon only: "ui:icon" loads asset "icon" from bundle "ui", and "a:b:c" loads
// asset "b:c" from bundle "a".
void StartupLuaHelperHost::loadMixSprite(const std::string& mixName, NameCallback done) {
    const auto colon = mixName.find(':');
    if (colon == std::string::npos) {
        // Without a colon there is no bundle to load from. The failure is reported before this
        // call returns, so the script still gets its answer.
        if (done) done(std::nullopt);
        return;
    }
    loadSprite(mixName.substr(0, colon), mixName.substr(colon + 1), std::move(done));
}

// Uses the same sprite load as loadSprite; only the name handed back differs, the texture's
// instead of the sprite's.
void StartupLuaHelperHost::loadTexture(const std::string& bundle, const std::string& asset,
                                       NameCallback done) {
    TankUtils::tkuGetSpriteHolderRes(bundle, asset, named(std::move(done), true), false);
}

// Gives the name as a return value, not through a callback, and none when the helper finds no
// sprite for this number.
std::optional<std::string> StartupLuaHelperHost::vipSmallIconSprite(std::int32_t vip) {
    const auto sprite = HelperUtils::GetVipSmallIconSprite(vip);
    return sprite ? std::optional<std::string>(sprite->name) : std::nullopt;
}

// With no current services nothing is sent and the script is not told; the other equipment and
// item requests below behave the same way.
void StartupLuaHelperHost::buyEquip(const std::string& shopno, std::int32_t count, std::int32_t price,
                                    bool isDD) {
    if (auto* s = ModuleServices::current()) s->eqcHandle.eqphBuyEquipRequest(shopno, count, price, isDD);
}

void StartupLuaHelperHost::wearEquip(const std::string& equipId, bool replaceExpired) {
    if (auto* s = ModuleServices::current()) s->eqcHandle.eqphWareEquipRequest(equipId, replaceExpired);
}

void StartupLuaHelperHost::speedUpEquipPart(const std::string& equipId, const std::string& partId,
                                            const std::string& itemno, std::int32_t itemCount) {
    if (auto* s = ModuleServices::current())
        s->eqcHandle.eqphEquipPartLvSpeedRequest(equipId, partId, itemno, itemCount);
}

void StartupLuaHelperHost::buyItem(const std::string& shopno, std::int32_t count, std::int32_t price,
                                   bool isDD) {
    if (auto* s = ModuleServices::current()) s->itmHandle.sevBuyItemRequest(shopno, count, price, isDD);
}

void StartupLuaHelperHost::levelUpTactics(const std::string& itemId, const std::string& buffno,
                                          std::int32_t type) {
    if (auto* s = ModuleServices::current()) s->itmHandle.sevTacticsLvupRequest(itemId, buffno, type);
}

void StartupLuaHelperHost::refreshLimitItems() {
    if (auto* s = ModuleServices::current()) s->itmHandle.sevBuyLimitRefreshRequest();
}

void StartupLuaHelperHost::buyLimitItem(const std::string& limitno) {
    if (auto* s = ModuleServices::current()) s->itmHandle.sevBuyLimitRequest(limitno);
}

// Does not run `then` itself. The continuation moves into the helper, so a script must not count
// on it having run when this call returns; costCoin works alike.
void StartupLuaHelperHost::costCrystal(std::int64_t need, std::function<void()> then) {
    HelperUtils::hlpBuyDDLimit(need, std::move(then), false, nullptr);
}

void StartupLuaHelperHost::costCoin(std::int64_t need, std::function<void()> then) {
    HelperUtils::hlpBuyCoinLimit(need, std::move(then), false, nullptr, nullptr);
}

engine::Object* StartupLuaHelperHost::sysNoviceTool() {
    return SysNoviceTaskTool::instance();
}

void StartupLuaHelperHost::roomOutRequest() {
    if (auto* s = roomTeam()) s->room.sevRoomOutRequest();
}

// Names the member who leaves by the current player's user id, where roomOutRequest sends a
// request without one.
void StartupLuaHelperHost::leaveRoomAsMember() {
    const Player* player = Player::current();
    auto* s = roomTeam();
    // The id is read through the user, so a player without a user leaves nothing to send.
    if (s && player->user) s->room.rmMemberLeave(player->user->id(), true);
}

// None means there is no room team at all, which a script can tell apart from a room that has not
// started.
std::optional<LuaHelperHost::RoomView> StartupLuaHelperHost::room() {
    const auto* s = roomTeam();
    if (!s) return std::nullopt;
    // The values are matched by position, so their order must stay in step with RoomView's.
    return RoomView{s->room.isStart(), s->room.roomId, s->room.sceneId, s->room.rmGetCurSevRmTime(),
                    s->room.roomEndTime};
}

// Read from RoomCaster and not from the room team, so a state is returned even when room() gives
// none.
protocol::RoomState StartupLuaHelperHost::roomState() {
    return RoomCaster::roomState;
}

// None stands for a missing room team; an empty list can only come from the room itself.
std::optional<std::vector<std::shared_ptr<protocol::RoomUser>>> StartupLuaHelperHost::popUsers(
    std::int64_t team) {
    const auto* s = roomTeam();
    if (!s) return std::nullopt;
    return s->room.RumGetPopUser(team, true);
}

// A missing room team gives an empty list here, so unlike with popUsers the caller cannot tell it
// from a team without members.
std::vector<std::shared_ptr<protocol::QueueUser>> StartupLuaHelperHost::queueUsers() {
    auto* s = roomTeam();
    return s ? s->team.getTeamMembers() : std::vector<std::shared_ptr<protocol::QueueUser>>{};
}

void StartupLuaHelperHost::playUISound(const std::string& soundKey, const std::optional<std::string>& path) {
    HelperUtils::playUISound(soundKey, path);
}

std::string StartupLuaHelperHost::country() {
    return GameManager::instance ? GameManager::instance->getCurCountry() : std::string();
}

// Needs both the manager and its event record. If either is absent the event is dropped, not kept
// for later.
void StartupLuaHelperHost::recordEvent(const std::string& key, const std::string& ext, bool saveNow) {
    if (GameManager::instance && GameManager::instance->eventRecord)
        GameManager::instance->eventRecord->record(key, ext, saveNow);
}

// The scripts' request releases nothing itself: the game manager only notes it.
void StartupLuaHelperHost::releaseMemory() {
    if (GameManager::instance) GameManager::instance->gmmGC(true, true, 1.0f);
}

bool StartupLuaHelperHost::simpleOperate() {
    return SettingUtil::isSimpleOperate();
}

// Writes to the same settings that StartupSettingsHost uses, so a change made by a script also
// shows in the settings screens.
void StartupLuaHelperHost::setSimpleOperate(bool simple) {
    SettingUtil::setSimpleOperate(simple);
}

bool StartupLuaHelperHost::scopeLeftHand() {
    return SettingUtil::isScopeLeftHand();
}

bool StartupLuaHelperHost::vipOn() {
    return HelperUtils::hlpGetPlyVipIsOn();
}

std::string StartupLuaHelperHost::termScoreId() {
    return HelperUtils::scoreIdGet();
}

std::string StartupLuaHelperHost::termScoreMaxId() {
    return HelperUtils::scoreIdMaxGet();
}

std::string StartupLuaHelperHost::scoreIdByLevel(std::int32_t level) {
    return HelperUtils::scoreIdGet(level);
}

std::string StartupLuaHelperHost::itemType(const std::string& itemId) {
    return HelperUtils::hlpGetItemType(std::string_view(itemId));
}

// The helper answers through its second argument. Since `name` starts as none, a type for which
// the helper sets nothing comes back as none.
std::optional<std::string> StartupLuaHelperHost::typeName(const std::string& type) {
    std::optional<std::string> name;
    HelperUtils::GetTypeName(type, name);
    return name;
}

std::array<std::string, 2> StartupLuaHelperHost::equipNosByOrder(const std::optional<std::string>& equipno) {
    return HelperUtils::GetEquipNoByOrder(equipno);
}

void StartupLuaHelperHost::checkTempEquip(std::int32_t equipno) {
    HelperUtils::hlpIsTempEquip(equipno);
}

// The helper returns the action to take instead of taking it; an empty action is skipped, as
// calling it would throw.
void StartupLuaHelperHost::activeGoTo(const std::string& activeno, std::int32_t adtype) {
    if (auto goTo = HelperUtils::hlpGetActiveGoToMethod(activeno, adtype)) goTo();
}

// Without a social manager or an active connector the call ends here, with neither a share nor a
// server request.
void StartupLuaHelperHost::platformShare(const std::string& platform, const std::string& link,
                                         const std::string& imagePath) {
    SocialManager* social = SocialManager::instance();
    auto* connector = social ? social->curActive() : nullptr;
    if (!connector) return;
    // Only a share reported as done is passed on to the server. The services are looked up when
    // the callback runs and not captured beforehand, so it holds no pointer that could go stale in
    // the meantime.
    connector->sfShare(platform, link, imagePath, [](bool shared) {
        if (!shared) return;
        if (auto* s = ModuleServices::current()) s->socHandle.sevPlatFormShareRequest();
    });
}

void StartupLuaHelperHost::setMessageNoticeOpen(bool isOpen) {
    if (auto* notices = MessageNotice::instance()) notices->isOpen = isOpen;
}

// The sound comes first, so it plays even when the quest leads nowhere. An unknown quest is not
// rejected on its own; it takes the same path as a quest whose window is unknown.
void StartupLuaHelperHost::goToQuest(const std::string& questno) {
    HelperUtils::hlpPlyButtonSound();
    const auto& data = DataAccessor::instance();
    const auto quest = data.questGetData()->datGetQuest(questno);
    const std::string windowId = quest ? quest->gotowindow : std::string();
    const auto window = data.windowGetData()->winGetInfo(windowId);
    if (!window) {
        // This id is tested only after the window lookup has failed. It stands for an action,
        // closing the top window and broadcasting an event, so there is no window to open
        // afterwards.
        if (windowId == "facebook") {
            UIManager::UIMCloseTopWindow(true, true, false);
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_GP_PLY_SHOWANI), true, true);
        }
        return;
    }
    // Reached only when the target window is known, so a quest without one does not close this
    // window.
    UIManager::UIMCloseWindow("QuestMaxWindow", true, false);
    // Stays none, which differs from an empty list, unless the window has IsMax set to 1 and a tip
    // is found.
    std::optional<std::vector<std::pair<std::string, std::string>>> params;
    WindowTip tip;
    if (window->IsMax == 1 && data.windowGetData()->GetTip(window->WindowId, tip)) {
        params.emplace();
        // A key without a value is kept with an empty text. The texts are converted here, so the
        // mode check below sees the converted form.
        for (const auto& [key, value] : tip)
            params->emplace_back(key, value ? HelperConversions::hlpTextForm(*value) : std::string());
        // Only a tip with the key "mod" is checked. With mod = "3" the scripts are asked about
        // "random" and "3"; if they answer false, the window is not opened.
        const auto mode =
            std::find_if(params->begin(), params->end(), [](const auto& p) { return p.first == "mod"; });
        // The scripts answer whether the mode may be entered through the lists.
        if (mode != params->end() && !Util::CallMethodPRet<bool>("GameHelper.CheckTeamModLimit",
                                                                 LuaValue("random"), LuaValue(mode->second)))
            return;
    }
    HelperUtils::hlpOpenTableWindow(*window, params);
}

}  // namespace game
