/*
 * Gives scripts one flat set of static functions over the event bus, the countdown texts, the
 * audio and the logged-in player's services. Most of them hold no state and forward a call. Team
 * functions reach their service through teamOfPlayer and the social, legion, activity and quest
 * ones through playerModules; both return null when there is nothing to talk to, and the caller
 * then does nothing or returns a fallback. Request functions return nothing, so a script learns no
 * outcome from the call itself.
 */
#include "lua/LuaHelper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "base/Errors.h"
#include "base/Services.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/HelperTimeTexts.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Canvas.h"
#include "lua/LuaHelperHost.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "net/PlayerModules.h"
#include "resources/AudioManager.h"

namespace game {

void LuaHelper::LuaBrocast(std::string_view key) {
    Messenger::Broadcast(key, false);
}

void LuaHelper::LuaBrocastInt(std::string_view key, int value) {
    Messenger::Broadcast<int>(key, value, false);
}

void LuaHelper::LuaBrocastString(std::string_view key, const std::string& value) {
    Messenger::Broadcast<std::string>(key, value, false);
}

void LuaHelper::playUISound(const std::string& soundKey) {
    Messenger::Broadcast<std::string>(gameEventName(GameEvents::EVT_PLAY_UI_AUDIO), soundKey, false);
}

void LuaHelper::SendPopMsg(const std::string& message) {
    Messenger::Broadcast<std::string>(gameEventName(GameEvents::EVT_UI_MESSAGE_POP), message, false);
}

// Goes straight to the host service rather than over the event bus as playUISound does. The host
// is taken by reference, so there is no null case here, unlike in GetSysNoviceTool.
void LuaHelper::playUISound2(const std::string& soundKey, const std::optional<std::string>& path) {
    Services::current().get<LuaHelperHost>().playUISound(soundKey, path);
}

void LuaHelper::playAudioClip(const std::string& soundKey, std::shared_ptr<engine::AudioClip> clip) {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_AUDIO_PLAY), soundKey, std::move(clip), false, false,
                         false, false);
}

// Without an audio manager the stop request is dropped silently.
void LuaHelper::AudioManagerAdmStop(const std::string& soundName) {
    if (auto* audio = AudioManager::instance()) audio->admStop(soundName);
}

engine::ui::Canvas* LuaHelper::AddCanvasToGMobj(engine::GameObject* go) {
    return go ? go->AddComponent<engine::ui::Canvas>() : nullptr;
}

engine::ui::GraphicRaycaster* LuaHelper::AddGraphicRaycasterToGMobj(engine::GameObject* go) {
    return go ? go->AddComponent<engine::ui::GraphicRaycaster>() : nullptr;
}

// The null stands where a controller call passes its table: the function is named by its global
// path and takes just the key.
bool LuaHelper::IsOpenCstoLua(std::string_view key) {
    return Util::CallMethodPRetBool(nullptr, "LuaConfig.GetConfigStatus", LuaValue(key));
}

// Style names match exactly, case included: "BIG" is known here, while "Big" belongs to
// GetCountDownTimeStringEx and gives empty text. The "_O" styles differ from their plain forms
// only in passing true for the flag that function calls useOriginal.
std::string LuaHelper::GetCountDownTimeString(int seconds, const std::optional<std::string>& style) {
    if (!style) return {};
    using H = HelperTimeTexts;
    const std::string& s = *style;
    if (s == "D") return H::hlpGetCountDownTimeStringD(seconds, false);
    if (s == "HM") return H::hlpGetCountDownTimeStringHM(seconds, false);
    if (s == "DHMS") return H::hlpGetCountDownTimeStringDHMS(seconds, false);
    if (s == "HMS_O") return H::hlpGetCountDownTimeStringHMS(seconds, true);
    if (s == "HMS") return H::hlpGetCountDownTimeStringHMS(seconds, false);
    // The last argument is the maxCount of GetCountDownTimeStringEx: 2 for the hour and minute
    // format, 3 for the four-unit one. "HM_0_2" and "HM_2" differ only in the useOriginal flag.
    if (s == "HM_0_2") return H::hlpGetCountDownTimeFormatString(seconds, true, "%h%m", false, 2);
    if (s == "HM_2") return H::hlpGetCountDownTimeFormatString(seconds, false, "%h%m", false, 2);
    if (s == "ALL_3") return H::hlpGetCountDownTimeFormatString(seconds, false, "%d%h%m%s", false, 3);
    if (s == "BIG_O") return H::hlpGetCountDownTimeStringBig(seconds, true);
    if (s == "BIG") return H::hlpGetCountDownTimeStringBig(seconds, false);
    if (s == "BIGE") return H::hlpGetCountDownTimeStringBigE(seconds, false);
    if (s == "BIGE_O") return H::hlpGetCountDownTimeStringBigE(seconds, true);
    return {};
}

std::string LuaHelper::GetCountDownTimeStringEx(const std::optional<std::string>& style, int seconds,
                                                std::string_view format, bool useOriginal, bool zeroValid,
                                                int maxCount) {
    // An absent style compares unequal to both names, so it falls through to the format string
    // instead of giving empty text. For "Big" and "BigE" the format, zeroValid and maxCount
    // arguments are ignored.
    if (style == "Big") return HelperTimeTexts::hlpGetCountDownTimeStringBig(seconds, useOriginal);
    if (style == "BigE") return HelperTimeTexts::hlpGetCountDownTimeStringBigE(seconds, useOriginal);
    return HelperTimeTexts::hlpGetCountDownTimeFormatString(seconds, useOriginal, format, zeroValid,
                                                            maxCount);
}

std::string LuaHelper::hlpGetCountDownTimeStringMS(int seconds, bool useOriginal) {
    return HelperTimeTexts::hlpGetCountDownTimeStringMS(seconds, useOriginal);
}

void LuaHelper::LuaDebug(std::string_view text) {
    Logger::LogError(text, "red");
}

int LuaHelper::longtoint(std::int64_t count, int divisor) {
    // Integer division by zero is undefined in C++, so it is turned into an exception first. The
    // division itself drops the fraction toward zero: 7 by 2 gives 3, and -7 by 2 gives -3.
    if (divisor == 0) throw ArgumentError("longtoint: division by zero");
    return Util::Int(LuaValue(count / divisor));
}

float LuaHelper::longtofloat(std::int64_t count, int divisor) {
    // Both sides are converted before dividing, which keeps the fraction: 7 by 2 gives 3.5. A
    // float holds 24 significant bits, so counts above 16,777,216 may be rounded.
    return static_cast<float>(count) / static_cast<float>(divisor);
}

namespace {

// Needs only a current player, not a user record, which playerModules also demands. The pointer
// refers to the service the player hands out, so fetch it anew for each call rather than keeping
// it.
RoomTeamModules* teamOfPlayer() {
    Player* player = Player::current();
    return player ? &player->roomTeam() : nullptr;
}

}  // namespace

void LuaHelper::CreateTeamRequest(const std::string& type, const std::string& bigtype) {
    if (auto* t = teamOfPlayer()) t->sevCreateTeamRequest(type, bigtype);
}
bool LuaHelper::GetIsInQueue(std::int64_t guid) {
    const auto* t = teamOfPlayer();
    return t && t->teamGetIsInQueue(guid);
}
// Another name for isPrepare, so both give the same answer for a guid.
bool LuaHelper::Getqueueisprepare(std::int64_t guid) {
    return isPrepare(guid);
}
bool LuaHelper::isPrepare(std::int64_t guid) {
    const auto* t = teamOfPlayer();
    return t && t->isPrepare(guid);
}
bool LuaHelper::IsQueueAllPrepare() {
    const auto* t = teamOfPlayer();
    // The fallback is true here, unlike the other team queries: without a player the queue counts
    // as all prepared. A script that needs a real team has to check that separately.
    return !t || t->isAllPrepare();
}
bool LuaHelper::GetTeamSuccessList(std::int64_t guid) {
    const auto* t = teamOfPlayer();
    return t && t->inSuccessList(guid);
}
std::string LuaHelper::GetCurRoomId() {
    const auto* t = teamOfPlayer();
    return t ? t->teamRoomId() : std::string();
}
void LuaHelper::StopWaitDistributeInfo() {
    if (auto* t = teamOfPlayer()) t->stopWaitDistributeInfo();
}
void LuaHelper::SetIsGoGar(int value) {
    if (auto* t = teamOfPlayer()) t->setIsGoGar(value);
}
void LuaHelper::SetinitiativeHost(bool value) {
    if (auto* t = teamOfPlayer()) t->setInitiativeHost(value);
}

}  // namespace game

namespace game {

// From here to getPlayerGuide, player state is read through Player::instance(), which gives a
// reference, so these functions have no fallback for a missing player. The user record inside can
// still be null and is tested where it is used.
std::int64_t LuaHelper::GetCurSeverTime() {
    return Player::instance().plyGetCurSeverTime();
}

std::optional<std::string> LuaHelper::GetCurTryEquipNo() {
    return Player::instance().curtryequip;
}

void LuaHelper::SetCurTryEquipNo(const std::optional<std::string>& equipNo) {
    Player::instance().setCurtryequipno(equipNo);
}

bool LuaHelper::GetCanShowSignIn() {
    // The flag is a static of Player, so it belongs to no one player object and is not reset by
    // replacing one.
    return Player::canShowSignIn;
}

void LuaHelper::SetCanShowSignIn(bool canShow) {
    Player::canShowSignIn = canShow;
}

bool LuaHelper::GetLastRoomIsPk() {
    return Player::instance().lastispk;
}

int LuaHelper::getPlayerVip() {
    const auto& user = Player::instance().user;
    return user ? user->vip() : 0;
}

engine::Object* LuaHelper::GetSysNoviceTool() {
    auto* host = Services::current().find<LuaHelperHost>();
    return host ? host->sysNoviceTool() : nullptr;
}

int LuaHelper::getPlayerGuide() {
    const auto& user = Player::instance().user;
    // The -1 keeps "nothing stated" apart from a stated progress of 0.
    return user && user->guideSpecified() ? user->guide() : -1;
}

bool LuaHelper::OpenWeb(const std::string& link) {
    // Without "://" find gives npos and substr takes the whole link, so the plain text "http"
    // yields the scheme "http". That is why the check below looks for the separator again.
    std::string scheme = link.substr(0, link.find("://"));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool web = link.find("://") != std::string::npos && (scheme == "http" || scheme == "https") &&
                     link.find_first_of(" \t\r\n") == std::string::npos;
    if (!web) {
        Logger::LogError("OpenWeb refused a link that is not http or https: " + link, "red");
        return false;
    }
    engine::Application::OpenURL(link);
    return true;
}

float LuaHelper::GetScreenRatio() {
    const int height = engine::Screen::height();
    // Width is converted before dividing, so 1920 by 1080 gives about 1.78 instead of 1. A height
    // of zero yields 0 rather than a division by zero.
    return height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height) : 0.0f;
}

namespace {

// Requires both a player and its user record, so a player object without a user counts as not
// logged in. The functions below rely on this one test and do not check the user themselves.
PlayerModules* playerModules() {
    Player* player = Player::current();
    return player && player->user ? &player->modules() : nullptr;
}

}  // namespace

void LuaHelper::setChatIsInvited(bool invited) {
    if (auto* m = playerModules()) m->setChatIsInvited(invited);
}
// Sends the reward request for the given level; it opens nothing itself.
void LuaHelper::opencurvipreward(std::int32_t level) {
    if (auto* m = playerModules()) m->sevGetVipRewardRequest(level);
}
std::shared_ptr<protocol::User> LuaHelper::GetWatchUser() {
    auto* m = playerModules();
    return m ? m->socGetWatchUser() : nullptr;
}
std::shared_ptr<protocol::Legion> LuaHelper::GetWatchLegion() {
    auto* m = playerModules();
    return m ? m->socGetWatchUserLegion() : nullptr;
}
bool LuaHelper::isFocusedFriend(std::int64_t guid) {
    auto* m = playerModules();
    return m && m->isFocusedFriend(guid);
}
bool LuaHelper::ApplyFriendListContains(std::int64_t guid) {
    auto* m = playerModules();
    return m && m->ApplyFriendListContains(guid);
}
void LuaHelper::sevFriendApplyRequest(std::int64_t guid) {
    if (auto* m = playerModules()) m->sevFriendApplyRequest(guid);
}

bool LuaHelper::IsHaveLegion() {
    auto* m = playerModules();
    return m && m->IsHaveLegion();
}
std::shared_ptr<protocol::Legion> LuaHelper::GetCurLegion() {
    auto* m = playerModules();
    return m ? m->GetCurLegion() : nullptr;
}
std::vector<std::shared_ptr<protocol::LegionMember>> LuaHelper::GetLegionMemberList() {
    auto* m = playerModules();
    // The empty list lets callers loop without a null test, but it does not tell "no members" from
    // "no logged-in user".
    return m ? m->GetLegionMemberList() : std::vector<std::shared_ptr<protocol::LegionMember>>{};
}
void LuaHelper::GetCardReward(const std::string& activeid) {
    if (auto* m = playerModules()) m->actGetWeekCardRewardRequest(activeid);
}
void LuaHelper::actGetCommonActiveRewardRequest(const std::string& id, const std::string& info) {
    if (auto* m = playerModules()) m->actGetCommonActiveRewardRequest(id, info);
}
void LuaHelper::actGetContinueRewardRequest() {
    if (auto* m = playerModules()) m->actGetContinueRewardRequest();
}
void LuaHelper::actActiveCfgListRequest() {
    if (auto* m = playerModules()) m->actActiveCfgListRequest();
}
void LuaHelper::actSignRequest(std::int32_t day, bool isExtra) {
    auto* m = playerModules();
    if (!m) return;
    // The two claims are separate requests, and the day goes unchanged into whichever one is
    // chosen.
    if (isExtra)
        m->actSignExtraRequest(day);
    else
        m->actSignRequest(day);
}
void LuaHelper::actGetGoldFactoryRewardRequest() {
    if (auto* m = playerModules()) m->actGetGoldFactoryRewardRequest();
}
void LuaHelper::actGetTermRewardRequest(std::int32_t lv) {
    if (auto* m = playerModules()) m->actGetTermScoreRewardRequest(lv);
}
void LuaHelper::actGetTotalCostRewardRequest(const std::string& activeId, std::int32_t idx,
                                             const std::optional<std::string>& ext, std::int32_t num) {
    if (auto* m = playerModules()) m->actGetTotalCostRewardRequest(activeId, idx, ext, num);
}
void LuaHelper::GetDayOnLineReward() {
    if (auto* m = playerModules()) m->actGetDayOnlineRewardRequest();
}
void LuaHelper::qstGetQuestRewardRequest(const std::string& questno) {
    if (auto* m = playerModules()) m->qstGetQuestRewardRequest(questno);
}
void LuaHelper::qstGetQuestTimeRequest() {
    if (auto* m = playerModules()) m->qstGetQuestTimeRequest();
}
std::int32_t LuaHelper::getNoticeActiveCostIdx(const std::string& activeno, const std::string& type) {
    auto* m = playerModules();
    // Falls back to -1 rather than 0, which could be taken for a real index.
    return m ? m->getNoticeActiveCostIdx(activeno, type) : -1;
}
// False covers two cases here and in questIsFinish: the quest service said no, or no user is
// logged in. It is therefore no proof of a quest's state before login.
bool LuaHelper::questCanFinish(const std::string& questno) {
    auto* m = playerModules();
    return m && m->canFinishQuest(questno);
}
bool LuaHelper::questIsFinish(const std::string& questno) {
    auto* m = playerModules();
    return m && m->IsFinishQuest(questno);
}

}  // namespace game
