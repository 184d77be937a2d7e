/*
 * Answers the scripts' questions about the room, the player, the configuration data and the
 * settings, and passes a few commands on. Much of it goes through the LuaHelperHost service; the
 * rest reads the player, the data accessor or other shared objects directly. The methods keep no
 * state of their own, so each answer reflects the moment of the call. Where a room, user or loader
 * is missing, the getters that test for it return a plain fallback.
 */
#include "base/Services.h"
#include "core/ChannelHelper.h"
#include "core/InputUtils.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataIap.h"
#include "data/DataMilitary.h"
#include "data/DataTutorial.h"
#include "data/HelperFormulas.h"
#include "lua/LuaHelper.h"
#include "lua/LuaHelperHost.h"
#include "net/Player.h"
#include "resources/TankLoader.h"

namespace game {
namespace {

LuaHelperHost& host() {
    return Services::current().get<LuaHelperHost>();
}

}  // namespace

bool LuaHelper::roomIsStart() {
    // Each room getter fetches its own view, so two getters called in a row may describe different
    // moments.
    const auto room = host().room();
    return room && room->started;
}

std::optional<std::string> LuaHelper::GetRoomId() {
    const auto room = host().room();
    // No value can mean either that there is no room or that the room has no id.
    return room ? room->roomId : std::nullopt;
}

std::optional<std::string> LuaHelper::GetSceneId() {
    const auto room = host().room();
    return room ? room->sceneId : std::nullopt;
}

std::int64_t LuaHelper::GetRoomCurSevRmTime() {
    const auto room = host().room();
    // In milliseconds, unlike GetRoomLeftTime; 0 stands for no room.
    return room ? room->serverTime : 0;
}

int LuaHelper::GetRoomLeftTime() {
    const auto room = host().room();
    // Milliseconds to whole seconds, cut toward zero: an end of 95999 and a server time of 30000
    // leave 65999, so 65. Past the end the result turns negative, with -1500 giving -1. No room
    // gives 0, the same as less than a second left.
    return room ? static_cast<int>((room->endTime - room->serverTime) / 1000) : 0;
}

bool LuaHelper::IsRoomState(int state) {
    // Compares the state's number, so an integer that matches no state simply gives false.
    return static_cast<int>(host().roomState()) == state;
}

bool LuaHelper::isValidRoomState() {
    Player* player = Player::current();
    // Without a player or a loaded user the state counts as valid; the team is asked only once
    // both exist.
    return !player || !player->user || player->roomTeam().isValidRoomState();
}

std::optional<std::vector<std::shared_ptr<protocol::RoomUser>>> LuaHelper::RumGetPopUser(std::int64_t team) {
    return host().popUsers(team);
}

std::vector<std::shared_ptr<protocol::QueueUser>> LuaHelper::getQueueUsers() {
    return host().queueUsers();
}

bool LuaHelper::isvipopen() {
    return host().vipOn();
}

std::string LuaHelper::getPlayerUserMilitaryRankID() {
    const auto& user = Player::instance().user;
    // Before the user is loaded, rank 0 is looked up instead.
    return MilitaryIdSelect(user ? user->militaryrank() : 0);
}

std::string LuaHelper::MilitaryIdSelect(std::int64_t rank) {
    return DataAccessor::instance().mltGetData()->MilitaryIdSelect(rank);
}

std::string LuaHelper::getPlayerUserTermScoreID() {
    return host().termScoreId();
}

std::string LuaHelper::getPlayerUserTermScoreMaxID() {
    return host().termScoreMaxId();
}

std::string LuaHelper::scoreIdGetBylv(int level) {
    return host().scoreIdByLevel(level);
}

bool LuaHelper::IsTurProfect() {
    const auto& user = Player::instance().user;
    const int level = user ? user->lv() : 0;
    // The limit is inclusive: with a protection level of 5, level 5 is still protected and level 6
    // is not. A missing user counts as level 0.
    return level <= DataAccessor::instance().configGetData()->dtcGetCNewUserProtectLv();
}

int LuaHelper::dtcGetNeedKillCount() {
    return DataAccessor::instance().configGetData()->dtcGetNeedKillCount();
}

int LuaHelper::dtcGetBattleWinningNum(int players) {
    return DataAccessor::instance().configGetData()->dtcGetBattleWinningNum(players);
}

std::optional<std::vector<std::string>> LuaHelper::dtcGetWeatherParticleSupport() {
    // The question is fixed to "snow"; scripts cannot ask about another weather here.
    return DataAccessor::instance().configGetData()->dtcGetWeatherParticleSupport("snow");
}

std::vector<std::string> LuaHelper::getTurImageList(int index) {
    const auto* images = DataAccessor::instance().tutGetData()->getTurImageList(index);
    // Returns a copy, so scripts cannot change the shared data; an index without a list gives an
    // empty one.
    return images ? *images : std::vector<std::string>{};
}

double LuaHelper::GetExpression(const std::optional<std::string>& formula,
                                const std::vector<std::pair<std::string, std::string>>& params) {
    // The view points into `formula`, so it is valid only during this call. A missing formula is
    // passed on as missing, not as empty text.
    return HelperFormulas::hlpExpression(formula ? std::optional<std::string_view>(*formula) : std::nullopt,
                                         params);
}

std::string LuaHelper::actGetItemType(const std::string& itemId) {
    return host().itemType(itemId);
}

std::string LuaHelper::GetTypeName(const std::string& type) {
    // An unknown type and an empty name look the same to the script.
    return host().typeName(type).value_or(std::string());
}

std::vector<std::string> LuaHelper::GetEquipNoByOrder(const std::optional<std::string>& equipno) {
    const auto ordered = host().equipNosByOrder(equipno);
    // The host answers with a fixed pair, so the list holds two entries, even if one is empty.
    return {ordered.begin(), ordered.end()};
}

void LuaHelper::HelperUtilshlpIsTempEquip(int equipno) {
    host().checkTempEquip(equipno);
}

std::shared_ptr<IapInfo> LuaHelper::getiapinfo(const std::string& iapId) {
    return DataAccessor::instance().iapGetData()->getCurIapMap().find(iapId);
}

void LuaHelper::CallActiveGoTo(const std::string& activeno, int adtype) {
    host().activeGoTo(activeno, adtype);
}

void LuaHelper::GoToQuest(const std::string& questno) {
    host().goToQuest(questno);
}

void LuaHelper::MessageNoticeisOpen(bool isOpen) {
    host().setMessageNoticeOpen(isOpen);
}

void LuaHelper::InputUtilsJoystick(IJoyStick* joystick) {
    // There is one shared joystick slot, so a later call replaces the earlier joystick.
    InputUtils::joystick = joystick;
}

void LuaHelper::PlatformShareMthod(const std::string& platform, const std::string& link,
                                   const std::string& imagePath) {
    host().platformShare(platform, link, imagePath);
}

std::string LuaHelper::GetCurContry() {
    return host().country();
}

std::string LuaHelper::getCurPublicType() {
    return ChannelHelper::instance().publicType();
}

std::optional<std::string> LuaHelper::ShareGetURL() {
    const auto* loader = TankLoader::instance();
    // No value when the loader, its configuration or the link itself is missing.
    return loader && loader->ptConfig ? loader->ptConfig->fbShareURL : std::nullopt;
}

void LuaHelper::GameRecord(const std::string& key, const std::string& ext, bool saveNow) {
    host().recordEvent(key, ext, saveNow);
}

// The three arguments are accepted for the scripts' call form and have no effect.
void LuaHelper::gmmGC(bool, bool, float) {
    host().releaseMemory();
}

bool LuaHelper::SettingUtilisSimpleOperate() {
    return host().simpleOperate();
}

void LuaHelper::SettingUtilsetSimpleOperate(bool simple) {
    host().setSimpleOperate(simple);
}

bool LuaHelper::SettingUtilisScopeLeftHand() {
    return host().scopeLeftHand();
}

}  // namespace game
