/*
 * Keeps the state of one logged-in player and passes its changes on to the modules, the scripts
 * and the event listeners. plyLogin spreads the enter-game snapshot over the modules,
 * plyUpdateUser compares each later user record with the held one and announces the differences,
 * and plyLogout clears the modules and destroys the singleton. The held user record doubles as the
 * logged-in mark. Both reply handlers decode a body, take over the server time and feed the user
 * record into plyUpdateUser.
 */
#include "net/Player.h"

#include <fmt/format.h>

#include <chrono>

#include "base/Services.h"
#include "core/ChannelHelper.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "core/ScriptBridge.h"
#include "data/HelperService.h"
#include "data/UiService.h"
#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "net/GameNet.h"
#include "net/LoginHost.h"
#include "net/NetResponseBase.h"
#include "net/PlayerEntity.h"
#include "net/RequestEnvelope.h"
#include "net/ResponseDecode.h"
#include "platform/BaseSDKGameObject.h"
#include "platform/SDKLoader.h"
#include "platform/StatisticsManager.h"
#include "protocol/account_items/season.h"
#include "protocol/codec/ProtocolSerializerTable.h"

namespace game {
namespace {

void broadcast(GameEvents event) {
    Messenger::Broadcast(gameEventKey(event), true);
}

// An absent and an empty nickname both fall back to the account name. The reference binds to a
// temporary string, whose life it extends to the end of the function.
std::string displayName(const protocol::User& user) {
    const std::string& nick = user.nickname() ? *user.nickname() : std::string();
    return nick.empty() ? user.name() : nick;
}

}  // namespace

Player& Player::instance() {
    if (!instance_) instance_ = std::make_unique<Player>();
    return *instance_;
}

Player::Player() {
    // Either factory may return null; the base-class objects then take over, so modules_ and
    // roomTeam_ are never null and the other methods use them unchecked. Both factories must be
    // registered before the first call of instance().
    modules_ = Services::current().get<PlayerModulesFactory>().create();
    if (!modules_) modules_ = std::make_unique<PlayerModules>();
    roomTeam_ = Services::current().get<RoomTeamFactory>().create();
    if (!roomTeam_) roomTeam_ = std::make_unique<RoomTeamModules>();
}

Player::~Player() = default;

std::int64_t Player::utcDayStart() {
    const std::int64_t seconds = HelperConversions::hlpGetMilliseconds() / 1000;
    // Cuts the clock back to midnight UTC, in seconds: 90,000,000 ms is 90,000 s, the remainder by
    // 86,400 is 3,600, and the result is 86,400.
    return seconds - seconds % 86400;
}

// The user record is stored before anything else because later steps, such as the rank check, read
// it from the member and not from loginData.
void Player::plyLogin(const protocol::EnterGameResponse::Data& loginData) {
    PlayerModules& m = *modules_;
    user = loginData.user();
    // A snapshot with missing records applies what it has; the steps that need a record skip it.
    std::string missing;
    // Names are joined with commas: a snapshot without quest and ulegion logs "quest, ulegion".
    for (const auto& [present, name] : {std::pair{bool(loginData.user()), "user"},
                                        {bool(loginData.quest()), "quest"},
                                        {bool(loginData.relation()), "relation"},
                                        {bool(loginData.ulegion()), "ulegion"}})
        if (!present) missing += std::string(missing.empty() ? "" : ", ") + name;
    if (!missing.empty()) engine::Debug::LogWarning("the enter-game snapshot carries no " + missing);
    m.eqcLogin(loginData.equip());
    if (user) {
        // Login passes false and 0 where plyUpdateUser passes true and its delay, so the economy
        // module can tell starting balances from changes.
        m.eccUpdate("crystal", user->crystal(), false, 0);
        m.eccUpdate("dollar", user->dollar(), false, 0);
        m.eccUpdate("medal", user->medal(), false, 0);
        m.eccUpdate("chestkey", static_cast<std::int64_t>(user->chestkey()), false, 0);
    }
    m.socLogin(false, loginData.mail(), loginData.rewardonce(), loginData.relation());
    roomTeam_->rmLogin();
    m.lhLogin(loginData.ulegion());
    if (user) m.setPower(user->power(), user->powertime(), user->buypower());
    m.drcLogin(loginData.driver());
    m.AccessoryLogin(loginData.accessory());
    m.QuestUpdate(loginData.quest());
    m.onInitActive(loginData.activecfgs());
    m.ActiveUpdate(loginData.active());
    roomTeam_->gameLogin();
    m.skinGameLogin(loginData.skin());
    m.chatGameLogin();
    m.chestUpdate(loginData.chest());
    if (user) {
        lastUnlockLevel = user->lv();
        lastStageLv = user->termscore();
    }
    termend = loginData.termend();
    myinviteid = loginData.invitecode();
    // GetTurRankState answers 1 when nothing is stored for this user, so a user of level 3 without
    // a stored rank gets the flag set. Equal values leave the flag as it was.
    if (user && GetTurRankState() != user->termlv()) canTurRankUp = true;
    LoginHost& host = Services::current().get<LoginHost>();
    host.agreeChat();
    m.sevGetGmNoticeListRequest(Services::current().get<HelperService>().uiLanguage());
    m.CheckLastTermData("termscore", 0);
    m.CheckLastTermData("termactive", 1);
    loginday = utcDayStart();
    if (user) m.scriptUpdateUser(user);
    m.itemGameLogin(loginData.item());
    // Both texts stay empty when no SDK is active; the script still receives all five arguments,
    // in this fixed order, with an empty id if the snapshot had no user.
    std::string loginType, loginHistory;
    if (auto* sdk = SDKLoader::instance().curActive.get()) {
        loginType = sdk->curLoginData().loginType;
        loginHistory = sdk->curLoginData().loginHistory;
    }
    ScriptBridge::call("LuaEntry.Login",
                       {user ? std::to_string(user->id()) : std::string(), ChannelHelper::instance().ptName(),
                        ChannelHelper::instance().chKey(), loginType, loginHistory});
    ScriptBridge::call("SysNoviceTask.init");
}

// Ends the login and, when called on the singleton, destroys it, so callers must not use the
// object or references to its modules afterwards. The next instance() builds a new Player with new
// modules.
void Player::plyLogout() {
    Logger::Log("plyLogout start........", "white");
    ScriptBridge::call("LuaEntry.Logout");
    avatar.reset();
    PlayerModules& m = *modules_;
    roomTeam_->gameLogout();
    GameNet::ReleaseAllRequestHolds();
    m.eqcLogout();
    m.socLogout();
    m.itemGameLogout();
    roomTeam_->rmLogout();
    m.lhLogout();
    m.setPower(0, 0, 0);
    m.drcLogout();
    m.AccessoryLogout();
    m.QuestClear();
    m.ActiveLogout();
    // From here on the change and delete sets in NetResponseBase find no logged-in player and are
    // dropped.
    user.reset();
    canShowSignIn = true;
    canShowAdActive = true;
    m.skinGameLogout();
    m.chatGameLogout();
    ScriptBridge::call("ChestCaster.ChestLogout");
    loginday = utcDayStart();
    showsignintip = "ad_signin";
    canShowMidAdActive = true;
    hasNewSysNotice = -1;
    curtryequip.reset();
    curalltryequip.reset();
    // Replies of this login still queued must not reach the next Player.
    if (GameNet* net = GameNet::instance()) net->clearReceiveQueues();
    Logger::Log("plyLogout fini........", "white");
    // Last: this object is destroyed here.
    if (instance_.get() == this) instance_.reset();
}

// Announces only what differs between the held and the new record. A null record, no login or
// another user's id is ignored. The new record must be a separate object: editing the held one and
// passing it back shows no difference and raises no event.
void Player::plyUpdateUser(const std::shared_ptr<protocol::User>& newUser, float isDelay) {
    if (!newUser || !user || newUser->id() != user->id()) return;
    PlayerModules& m = *modules_;
    protocol::User& held = *user;
    const protocol::User& next = *newUser;
    // For the balances, power and photo the new value travels in the call itself; the held record
    // keeps the old one until the swap at the end.
    if (held.crystal() != next.crystal()) m.eccUpdate("crystal", next.crystal(), true, isDelay);
    if (held.dollar() != next.dollar()) m.eccUpdate("dollar", next.dollar(), true, isDelay);
    if (held.medal() != next.medal()) m.eccUpdate("medal", next.medal(), true, isDelay);
    if (held.chestkey() != next.chestkey()) m.eccUpdate("chestkey", next.chestkey(), true, isDelay);
    if (held.power() != next.power() || held.powertime() != next.powertime() ||
        held.buypower() != next.buypower())
        m.porUpdate(next.power(), next.powertime(), next.buypower());
    if (held.photo() != next.photo())
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLY_ORIGINAL_PICTURE_UPDATE),
                             next.photo().value_or(std::string()), true);
    if (held.vip() != next.vip()) {
        // Here and in the blocks below, the held record is changed before the broadcast, so that a
        // listener reading user finds the new value. Fields compared further down are still old at
        // that moment.
        held.set_vip(next.vip());
        broadcast(GameEvents::EVT_USER_VIP_UPDATE);
    }
    if (held.termlv() != next.termlv()) {
        // Must run before set_termlv, because SetTurRankState compares the held level with the new
        // one. Going from 3 to 4 it sees 3 < 4 and sets canTurRankUp; with the order reversed it
        // would see 4 < 4 and clear it.
        SetTurRankState(next.termlv());
        held.set_termlv(next.termlv());
        broadcast(GameEvents::EVT_USER_TERMLV_UPDATE);
    }
    if (held.nmaxtermlv() != next.nmaxtermlv()) held.set_nmaxtermlv(next.nmaxtermlv());
    if (held.termscore() != next.termscore()) {
        held.set_termscore(next.termscore());
        broadcast(GameEvents::EVT_USER_SCORE_UPDATE);
    }
    if (held.lv() != next.lv()) {
        const int lv = next.lv();
        held.set_lv(lv);
        // Only the level arrived at counts: a step from 4 to 5 is tracked as "lv5", a jump from 4
        // to 6 is not tracked.
        if (auto* sdk = SDKLoader::instance().curActive.get(); sdk && (lv == 2 || lv == 5 || lv == 10)) {
            Logger::Log("*************** Track lv: " + std::to_string(lv), "white");
            sdk->sdkTrackEvent(fmt::format("lv{0}", lv));
        }
        StatisticsManager::OnAccountUpdate(StatisticsManager::AccountOperate::USER_LEVELUP,
                                           std::to_string(lv));
        broadcast(GameEvents::EVT_USER_LV_UPDATE);
    }
    if (held.exp() != next.exp()) {
        held.set_exp(next.exp());
        // Experience shares the level event, so a record that changes both raises it twice.
        broadcast(GameEvents::EVT_USER_LV_UPDATE);
    }
    if (held.sign() != next.sign()) {
        held.set_sign(next.sign());
        broadcast(GameEvents::EVT_USERINFO_SIGNING_UPDATE);
    }
    if (held.svipexpiretime() != next.svipexpiretime() || held.svip() != next.svip()) {
        // Expiry time and flag are both written before the single event, so listeners never see a
        // half-updated pair. The two gold cup blocks work the same way.
        held.set_svipexpiretime(next.svipexpiretime());
        held.set_svip(next.svip());
        broadcast(GameEvents::EVT_USER_SVIP_UPDATE);
    }
    if (held.invite() != next.invite()) {
        held.set_invite(next.invite());
        broadcast(GameEvents::EVT_USER_INVITE_UPDATE);
    }
    if (held.goldcuptime() != next.goldcuptime() || held.goldcup() != next.goldcup()) {
        held.set_goldcuptime(next.goldcuptime());
        held.set_goldcup(next.goldcup());
        broadcast(GameEvents::EVT_USER_GOLDCUP_UPDATE);
    }
    if (held.lgoldcuptime() != next.lgoldcuptime() || held.lgoldcup() != next.lgoldcup()) {
        held.set_lgoldcuptime(next.lgoldcuptime());
        held.set_lgoldcup(next.lgoldcup());
        broadcast(GameEvents::EVT_USER_LGOLDCUP_UPDATE);
    }
    if (held.dscore() != next.dscore()) {
        held.set_dscore(next.dscore());
        broadcast(GameEvents::EVT_USER_DAYSCORE_UPDATE);
    }
    // Fields that were not compared above are taken over here without an event. The old record may
    // be freed by this assignment, so held must not be used after it.
    user = newUser;
    m.scriptUpdateUser(user);
}

void Player::setCurtryequipno(const std::optional<std::string>& value) {
    curtryequip = value;
    // Both try-equip setters also write the shared value, so curalltryequip holds whichever was
    // set last.
    setCuralltryeruipno(value);
}

void Player::setCurTankTreetryeruipno(const std::optional<std::string>& value) {
    curTankTreetryequip = value;
    setCuralltryeruipno(value);
}

void Player::setCuralltryeruipno(const std::optional<std::string>& value) {
    curalltryequip = value;
    // Clearing the value with an empty optional raises no event.
    if (value) broadcast(GameEvents::EVT_TRYEQUIP_UPDATE);
}

std::int64_t Player::plyGetCurSeverTime() const {
    // Server time at the last reply plus the local time passed since: 1,000,000 received at local
    // 5,000 and read at 5,250 gives 1,000,250. Both clocks must be in milliseconds.
    return severTime + (HelperConversions::hlpGetMilliseconds() - severTimeUpdateTime);
}

std::string Player::plyGetName() const {
    return user ? displayName(*user) : "NA";
}

void Player::plySetNickName(const std::string& nickName) {
    // Changes the held record only; nothing is sent and no event is raised.
    if (user) user->set_nickname(nickName);
}

std::int64_t Player::getPlayerEntityId() const {
    // An avatar that is a PlayerEntity takes precedence over the account id. A null avatar or one
    // of another kind falls through, and 0 means neither is present.
    if (const auto* entity = dynamic_cast<const PlayerEntity*>(avatar.get())) return entity->playerEntityId();
    return user ? user->id() : 0;
}

int Player::GetTurRankState() const {
    if (!user) {
        Logger::Log("player.instance.user null", "red");
        return 1;
    }
    // The rank is stored on the device per user, so accounts sharing a device do not mix: id 42
    // uses the key "turRank42".
    return engine::PlayerPrefs::GetInt(fmt::format("turRank{0}", user->id()), 1);
}

void Player::SetTurRankState(int value) {
    if (!user) return;
    engine::PlayerPrefs::SetInt(fmt::format("turRank{0}", user->id()), value);
    // True only for a rise above the held level; an equal or lower value clears the flag.
    canTurRankUp = user->termlv() < value;
    Services::current().get<LoginHost>().recordEvent(
        "RankStateChanged",
        fmt::format("showRankup:{0},curRank:{1}", canTurRankUp ? "True" : "False", value));
}

void Player::sevReconnectUserDataRequest() {
    Logger::Log("<---sevReconnectUserDataRequest", "white");
    GameNet* net = GameNet::instance();
    if (!net) return;
    auto request = std::make_shared<protocol::ReconnectUserDataRequest>();
    request->set_requestBase(RequestEnvelope::make(protocol::Commands::MSG_RECONNECT_USEDATA, *net));
    net->SvcNetSend(protocol::Commands::MSG_RECONNECT_USEDATA, request, 1, false, false);
}

void Player::sevReconnectUserDataResponse(const std::optional<Bytes>& data) {
    Logger::Log("--->sevReconnectUserDataResponse", "white");
    const auto response = decodeBody<protocol::ReconnectUserDataResponse>(data);
    NetResponseBase::nrbResponseBase(*response->responseBase());
    const auto& reply = response->data();
    // A reply without a user record cannot refresh the state, so the reconnect window is opened
    // instead.
    if (reply && reply->user()) {
        plyUpdateUser(reply->user(), 0);
        if (Services::current().get<LoginHost>().isSharedFB(reply->user()->id()))
            modules_->sevPlatFormShareRequest();
    } else {
        Services::current().get<UiService>().showReconnectWindow(4, nullptr);
    }
}

void Player::sevTermLvResponse(const std::optional<Bytes>& data) {
    Logger::Log("--->socTermLvResponse", "white");
    const auto response = decodeBody<protocol::TermLvResponse>(data);
    const auto& base = response->responseBase();
    if (!base) return;
    // The server time is taken over whatever the result code; the user record only with code 1.
    NetResponseBase::nrbResponseBase(*base);
    if (base->code() == 1 && base->change() && base->change()->user()) {
        // Covers a reply whose level equals the held one, where plyUpdateUser leaves the flag
        // alone. If the level differs, SetTurRankState decides it anew.
        canTurRankUp = true;
        plyUpdateUser(base->change()->user(), 0);
    }
}

}  // namespace game
