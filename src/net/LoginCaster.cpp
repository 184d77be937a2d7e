/*
 * Runs a two-step login: a request to the login server, whose reply brings a token and the logic
 * server's address, then an enter-game request to the logic server, whose reply fills the account.
 * lghQuickLogin picks the credentials and lghLoginRequest sends them; a refused reply sets
 * loginState and refusalText and ends the attempt. The sent request, the saved record and the
 * token are static and carry data from one step to the next, so the steps must run in this order.
 * Around this sit the account file, which lets a guest return, and the position report started
 * after a successful enter-game.
 */
#include "net/LoginCaster.h"

#include "base/Services.h"
#include "core/Logger.h"
#include "data/HelperFormulas.h"
#include "data/HelperService.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "net/Account.h"
#include "net/AccountFile.h"
#include "net/GameNet.h"
#include "net/LoginHost.h"
#include "net/NetResponseBase.h"
#include "net/Player.h"
#include "net/RequestEnvelope.h"
#include "net/ResponseDecode.h"
#include "platform/AddressTool.h"
#include "platform/BaseSDKGameObject.h"
#include "platform/ChannelManager.h"
#include "platform/DeviceInterface.h"
#include "platform/PasswordGenerater.h"
#include "platform/SDKLoader.h"
#include "platform/StatisticsManager.h"
#include "protocol/account_items/enter_game.h"
#include "protocol/account_items/login.h"
#include "protocol/account_items/profile.h"
#include "protocol/codec/ProtocolSerializerTable.h"

namespace game {
namespace {

using protocol::Commands;

// Null while no SDK is active; callers test the pointer before they use it.
QVChannelSDK::BaseSDKGameObject* activeSdk() {
    return SDKLoader::instance().curActive.get();
}

void sendSerialized(Commands cmd, const protocol::Message& request) {
    if (GameNet* net = GameNet::instance())
        net->SvcNetSendBySerializeData(cmd, GameNet::SvcSerializeData(request));
}

// The saved record of an account made by this login request; the name comes with the enter-game reply.
std::shared_ptr<protocol::LoginData> recordOf(const protocol::LoginRequest::Params& sent,
                                              const std::string& name) {
    // The password comes from the request because the handlers take none from the replies. pltName
    // is left unset here; lghLoginRequest reads it later to tell a guest record from a platform
    // one.
    auto record = std::make_shared<protocol::LoginData>();
    record->set_userName(name);
    record->set_passwd(sent.passwd());
    record->set_accountId(sent.accountid());
    record->set_pltTokenString(sent.accesstoken());
    return record;
}

engine::Routine addressCheck() {
    // The enter-game reply starts the check before it hands the user over.
    co_await engine::NextFrame{};
    // Looked up after the wait, since the player may have changed or gone in that frame. A
    // userposition other than 0 ends the check without a lookup.
    const Player* player = Player::current();
    if (!player || !player->user || player->user->userposition() != 0) co_return;
    co_await AddressTool::GetAddressFromIP([](float lon, float lat, bool found) {
        if (!found) return;  // the next check tries again
        LoginCaster::sevUserPositionRequest(lon, lat);
        engine::PlayerPrefs::SetInt("PPF_ADDRESS_POSITION_EXIST", 1);
    });
}

}  // namespace

void LoginCaster::lgcCheckAddress() {
    // On a new device both defaults let the check run: PPF_ADDRESS_USE reads 1 and
    // PPF_ADDRESS_POSITION_EXIST reads 0. The second becomes 1 once a position was found and
    // handed to the request, so later logins stop here.
    if (engine::PlayerPrefs::GetInt("PPF_ADDRESS_USE", 1) != 1 ||
        engine::PlayerPrefs::GetInt("PPF_ADDRESS_POSITION_EXIST", 0) == 1)
        return;
    Services::current().get<LoginHost>().startRoutine(addressCheck());
}

std::string LoginCaster::accountFilePath() {
    return accountFilePath_.empty() ? AccountFile::defaultPath() : accountFilePath_;
}

std::shared_ptr<protocol::LoginData> LoginCaster::lgcGetLoginData() {
    // The data pointer may be null, which lghQuickLogin takes as having no saved account.
    return AccountFile::read(accountFilePath()).data;
}

bool LoginCaster::lgcSaveLoginData(const protocol::LoginData& loginData) {
    try {
        AccountFile::write(accountFilePath(), loginData);
        return true;
    } catch (const GameError& error) {
        engine::Debug::LogError(std::string("The account is not saved: ") + error.what());
        return false;
    }
}

std::string LoginCaster::newAccountPassword() const {
    if (debugLogin) {
        std::string fixed = Services::current().get<LoginHost>().debugLoginPassword();
        // An empty setting falls through to a generated password even when debugLogin is on.
        if (!fixed.empty()) return fixed;
    }
    return PasswordGenerater(kPasswordLength).Generater();
}

void LoginCaster::lghQuickLogin() {
    if (isLogin) return;
    // Must come before the branch below: lghLoginRequest reads localLoginInfo, and a stale record
    // would lend its platform and account id to a login under a typed name.
    localLoginInfo.reset();
    if (!focusLoginUserName.empty()) {
        lghLoginRequest(focusLoginUserName, focusLoginPasswold);
        return;
    }
    localLoginInfo = lgcGetLoginData();
    if (!localLoginInfo || useNewAccount) {
        const std::string password = newAccountPassword();
        Logger::Log("new login info", "white");
        // The empty name marks an account that has none yet; the enter-game reply supplies it and
        // lghEnterGameRespond writes it into the record.
        lghLoginRequest("", password);
    } else {
        Logger::Log("load login info: username = " + localLoginInfo->userName(), "white");
        lghLoginRequest(localLoginInfo->userName(), localLoginInfo->passwd());
    }
}

void LoginCaster::lghLoginRequest(const std::string& userName, const std::string& passwd) {
    // One request at a time: a second call while the first waits for its reply is dropped. After a
    // refusal loginState is LS_FAILED or LS_VERIFY_FAILED, so a retry passes.
    if (isLogin || loginState == LoginState::LS_LOGGING) return;
    cacheLoginInfo.reset();
    loginState = LoginState::LS_LOGGING;
    refusalText.clear();
    // An empty password is accepted when a saved record is loaded; without one there is nothing to
    // identify the account by.
    if (!localLoginInfo && passwd.empty()) {
        Logger::Log("Miss password.", "red");
        return;
    }
    GameNet* net = GameNet::instance();
    if (!net) {
        engine::Debug::LogError("login: there is no network service");
        return;
    }
    LoginHost& host = Services::current().get<LoginHost>();
    auto request = std::make_shared<protocol::LoginRequest>();
    request->set_requestBase(RequestEnvelope::make(Commands::MSG_LOGIN, *net));
    // Kept until the replies arrive: both handlers build the guest record from these parameters,
    // password included.
    cacheLoginInfo = request;
    auto params = std::make_shared<protocol::LoginRequest::Params>();
    params->set_device(DeviceInterface::DevGetDevice());
    params->set_os(DeviceInterface::DevGetSystemVersion());
    params->set_hardware(DeviceInterface::DevGetHardwareInfo());
    params->set_resourceversion(host.resourceVersion());
    params->set_gv(host.appVersion());
    params->set_invite("");
    params->set_net(DeviceInterface::DevGetInternetType());
    auto* sdk = activeSdk();
    params->set_ptfrom(sdk ? sdk->getPtName() : std::string());
    params->set_language(Services::current().get<HelperService>().uiLanguage());
    std::string country = host.countryStr();
    if (country.empty()) {
        country = DeviceInterface::DevGetCountryName();
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF. A device answer of "US" is sent as "us"; a country from the host
        // goes out unchanged.
        for (char& c : country) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    params->set_country(country);
    params->set_deviceid(host.uniqueIdentifier());
    params->set_username(userName);
    params->set_passwd(passwd);
    request->set_params(params);

    // Stands when neither a channel login nor a saved record is found, as on a first start.
    AutoLoginType kind = AutoLoginType::ALT_GUEST2;
    std::string accountId, loginPt, accessToken, email;
    // Channel data wins over the saved record. For example, loginPt "facebook" gives ALT_FB and
    // any other platform ALT_ACCOUNT, even when localLoginInfo is set.
    if (ChannelManager::requestLoginData(accountId, loginPt, accessToken, email)) {
        Logger::Log("channel login: accountid = " + accountId + ", platform = " + loginPt, "white");
        params->set_loginpt(loginPt);
        params->set_accountid(accountId);
        params->set_accesstoken(accessToken);
        params->set_email(email);
        kind = loginPt == "facebook" ? AutoLoginType::ALT_FB : AutoLoginType::ALT_ACCOUNT;
    } else if (localLoginInfo) {
        params->set_loginpt(localLoginInfo->pltName());
        params->set_accountid(localLoginInfo->accountId());
        // A record without a platform name is a returning guest, ALT_GUEST1; one with a name is
        // ALT_INTERNAL_PLATFORM.
        kind = params->loginpt().empty() ? AutoLoginType::ALT_GUEST1 : AutoLoginType::ALT_INTERNAL_PLATFORM;
    }
    host.setAutoLoginType(kind);
    Logger::Log("loginParams.loginpt = " + params->loginpt(), "white");
    Logger::Log("loginParams.gv = " + params->gv(), "white");
    Logger::Log("loginParams.ptfrom = " + params->ptfrom(), "white");
    Logger::Log("loginParams.accountid = " + params->accountid(), "white");
    Logger::Log("loginParams.username = " + params->username(), "white");
    Logger::Log("loginParams.deviceid = " + params->deviceid(), "white");
    Logger::Log("Login Request...", "white");
    // The wish for a new account holds for one sent request. The early returns above leave it set,
    // so it still applies to the next attempt.
    useNewAccount = false;
    sendSerialized(Commands::MSG_LOGIN, *request);
}

// Leaves loginState to the caller, because the login reply tells two kinds of failure apart and
// the enter-game reply has one.
void LoginCaster::loginFailed(const char* what, int code) {
    Logger::Log(std::string(what) + " ------ " + std::to_string(code), "white");
    Services::current().get<LoginHost>().setAutoLoginType(AutoLoginType::ALT_NONE);
}

void LoginCaster::lghLoginRespond(const std::optional<Bytes>& data) {
    Logger::Log("--->lghLoginRespond", "white");
    const auto response = decodeBody<protocol::LoginResponse>(data);
    const auto& base = response->responseBase();
    // Thrown to whoever dispatched the reply; lghEnterGameRespond instead catches the same case
    // itself.
    if (!base) throw MalformedInputError("the login reply has no envelope");
    NetResponseBase::nrbResponseBase(*base);
    if (base->code() != 1) {
        // Code 1 is success. Code 3 becomes LS_VERIFY_FAILED, and any other code, say 2, becomes
        // LS_FAILED.
        loginState = base->code() == 3 ? LoginState::LS_VERIFY_FAILED : LoginState::LS_FAILED;
        loginFailed("lghLoginRespond", base->code());
        HelperFormulas::hlpResponseError(*base, true);
        refusalText = HelperFormulas::responseErrorText(*base);
        return;
    }
    const auto& reply = response->data();
    if (!reply) throw MalformedInputError("the login reply has no data");
    // Stored because the enter-game request may go out later, once the logic connection is up.
    loginToken = reply->token();
    // A new guest account is kept at once: a failure before the enter-game reply would lose it.
    const auto& sent = cacheLoginInfo ? cacheLoginInfo->params() : nullptr;
    if (reply->create() == 1 && !localLoginInfo && sent) {
        auto record = recordOf(*sent, sent->username());
        // localLoginInfo is set only after the file is written. If the write fails it stays null,
        // and the enter-game reply gets a second chance to save the account.
        if (lgcSaveLoginData(*record)) localLoginInfo = record;
    }
    GameNet* net = GameNet::instance();
    if (!net) return;
    // The address has to be set before ConnectToLogicServer below, which takes no address of its
    // own.
    net->SetLogicServerInfo(reply->logicip(), reply->logicport());
    net->CloseLoginServerConnection();
    // With the connection already up, the enter-game request is sent at once. Otherwise it waits
    // for the connection, and GameNetListener::onLogicConnected is the point that asks for it.
    if (net->isLogicServerConnect()) {
        lghEnterGameRequest();
    } else {
        net->ConnectToLogicServer();
    }
    if (auto* sdk = activeSdk()) {
        sdk->CreateNewAccount(std::to_string(reply->create()));
        sdk->onGameLogin(reply->create() == 1);
    }
}

void LoginCaster::lghEnterGameRequest() {
    Logger::Log("<---lghEnterGameRequest", "white");
    GameNet* net = GameNet::instance();
    if (!net) return;
    auto request = std::make_shared<protocol::EnterGameRequest>();
    auto envelope = RequestEnvelope::make(Commands::MSG_ENTER_GAME, *net);
    envelope->set_report(RequestEnvelope::enterGameReport());
    Logger::Log("<color=yellow> login server ping: " + std::to_string(net->getPing()) + "</color>", "white");
    request->set_requestBase(envelope);
    auto params = std::make_shared<protocol::EnterGameRequest::Params>();
    params->set_token(loginToken);
    params->set_gv(Services::current().get<LoginHost>().appVersion());
    // Empty when there is no saved record, as after a login with a typed name.
    params->set_loginpt(localLoginInfo ? localLoginInfo->pltName() : std::string());
    request->set_params(params);
    sendSerialized(Commands::MSG_ENTER_GAME, *request);
}

void LoginCaster::lghEnterGameRespond(const std::optional<Bytes>& data) {
    Logger::Log("--->lghEnterGameRespond", "white");
    std::shared_ptr<protocol::EnterGameResponse> response;
    // Guards decoding and the envelope check alone, before any account state is touched, so a bad
    // reply leaves the account as it was.
    try {
        response = decodeBody<protocol::EnterGameResponse>(data);
        if (!response->responseBase()) throw MalformedInputError("no envelope");
    } catch (const GameError& error) {
        // A snapshot that does not decode builds no state; the player is back at the login.
        engine::Debug::LogError(std::string("The enter-game reply is refused: ") + error.what());
        loginState = LoginState::LS_FAILED;
        Services::current().get<LoginHost>().setAutoLoginType(AutoLoginType::ALT_NONE);
        Services::current().get<LoginHost>().loginFinished(false);
        return;
    }
    const auto& base = *response->responseBase();
    NetResponseBase::nrbResponseBase(base);
    if (base.code() != 1) {
        loginState = LoginState::LS_FAILED;
        loginFailed("lghEnterGameRespond", base.code());
        HelperFormulas::hlpResponseError(base, true);
        refusalText = HelperFormulas::responseErrorText(base);
        Services::current().get<LoginHost>().loginFinished(false);
        return;
    }
    // A default-built snapshot replaces a missing one, so the code below and accLogin always have
    // an object to read.
    auto snapshot =
        response->data() ? response->data() : std::make_shared<protocol::EnterGameResponse::Data>();
    if (!response->data()) engine::Debug::LogError("The enter-game reply carries no snapshot");
    const auto& user = snapshot->user();
    if (user) StatisticsManager::setAccount(std::to_string(user->id()));
    const bool bound = snapshot->hadbind() == 1;
    if (user && localLoginInfo) {
        // A record without a name was kept at this login's reply: a bound account needs none either.
        const bool unnamed = localLoginInfo->userName().empty();
        // Example: a record named "g1" is removed when the bound user is also "g1", but kept when
        // the bound user is "p7", since it then belongs to another account. File and memory are
        // cleared together, or a later save could bring the record back.
        if (bound && (unnamed || localLoginInfo->userName() == user->name())) {
            Logger::Log("*** REMOVE GUEST", "white");
            AccountFile::remove(accountFilePath());
            localLoginInfo.reset();
        } else if (!bound && unnamed) {
            // The guest record saved at the login reply learns the name the server gave the account.
            localLoginInfo->set_userName(user->name());
            localLoginInfo->set_pltNickName(user->nickname().value_or(std::string()));
            lgcSaveLoginData(*localLoginInfo);
        }
    } else if (user && !localLoginInfo && !bound && cacheLoginInfo && cacheLoginInfo->params() &&
               focusLoginUserName.empty()) {
        // A typed password is never kept: only accounts this device made are saved.
        auto record = recordOf(*cacheLoginInfo->params(), user->name());
        // Reached when the login reply left no record, for instance after a failed write. The name
        // now comes from the server's user, so the record is complete at its first save.
        record->set_pltNickName(user->nickname().value_or(std::string()));
        localLoginInfo = record;
        lgcSaveLoginData(*record);
    }
    // May run ahead of accLogin because the routine waits one frame before it looks at the
    // player's user.
    lgcCheckAddress();
    if (auto* sdk = activeSdk(); sdk && user) {
        const std::string nick = user->nickname().value_or(std::string());
        sdk->onUserLoginToServer("", "", "", nick.empty() ? user->name() : nick, std::to_string(user->id()),
                                 user->lv());
    }
    Account::instance().accLogin(*snapshot);
    isLogin = true;
    loginState = LoginState::LS_SUCCESS;
    if (auto* sdk = activeSdk()) sdk->sdkTrackEvent("login");
    // Comes last so that the host finds the account filled, isLogin true and loginState at
    // LS_SUCCESS when it moves the player on.
    Services::current().get<LoginHost>().loginFinished(true);
}

// Clears memory but not the account file, so the next lghQuickLogin can read the same guest back.
void LoginCaster::lgcLogout() {
    cacheLoginInfo.reset();
    localLoginInfo.reset();
    focusLoginUserName.clear();
    focusLoginPasswold.clear();
    isLogin = false;
    debugLogin = false;
    Logger::Log("================ logout!!!!!!!!", "white");
    loginState = LoginState::LS_NONE;
}

void LoginCaster::sevUserPositionRequest(float lon, float lat) {
    Logger::Log("<---sevUserPositionRequest", "white");
    GameNet* net = GameNet::instance();
    if (!net) return;
    auto request = std::make_shared<protocol::UserPositionRequest>();
    request->set_requestBase(RequestEnvelope::make(Commands::MSG_USER_POSITION, *net));
    auto params = std::make_shared<protocol::UserPositionRequest::Params>();
    params->set_lon(lon);
    params->set_lat(lat);
    request->set_params(params);
    net->SvcNetSend(Commands::MSG_USER_POSITION, request, 1, false, false);
}

void LoginCaster::sevUserPositionOpenRequest(bool open) {
    Logger::Log("<---sevUserPositionOpenRequest", "white");
    GameNet* net = GameNet::instance();
    if (!net) return;
    auto request = std::make_shared<protocol::UserPositionOpenRequest>();
    auto params = std::make_shared<protocol::UserPositionOpenRequest::Params>();
    params->set_open(open ? 1 : 0);
    request->set_params(params);
    request->set_requestBase(RequestEnvelope::make(Commands::MSG_USER_POSITION_OPEN, *net));
    net->SvcNetSend(Commands::MSG_USER_POSITION_OPEN, request, 1, false, false);
}

void LoginCaster::sevUserPositionOpenResponse(const std::optional<Bytes>& data) {
    Logger::Log("--->socUserPositionOpenResponse", "white");
    const auto response = decodeBody<protocol::UserPositionOpenResponse>(data);
    if (!response->responseBase()) return;
    NetResponseBase::nrbResponseBase(*response->responseBase());
    // Any code but 1 switches the setting off, and lgcCheckAddress then returns before it starts a
    // lookup.
    if (response->responseBase()->code() != 1) engine::PlayerPrefs::SetInt("PPF_ADDRESS_USE", 0);
}

}  // namespace game
