#include "startup/LoginBootstrap.h"

#include "core/ClientConfig.h"
#include "core/Config.h"
#include "core/GameManagerHooks.h"
#include "core/Logger.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "net/Account.h"
#include "net/AccountSession.h"
#include "net/GameNet.h"
#include "net/LoginHandlers.h"
#include "net/LoginServices.h"
#include "net/Net.h"
#include "platform/DeviceInterface.h"
#include "platform/EventRecord.h"
#include "platform/PlatformHooks.h"
#include "startup/GameFrameManager.h"
#include "startup/GameManager.h"
#include "startup/SettingUtil.h"

namespace game {
namespace {

GameFrameManager* frames() {
    return GameManager::instance ? GameManager::instance->gmmGetGameFrameMgr() : nullptr;
}

}  // namespace

LoginBootstrap::LoginBootstrap() = default;
LoginBootstrap::~LoginBootstrap() = default;

void LoginBootstrap::configure(INetLibrary* library, const std::string& dataKey) {
    library_ = library;
    if (dataKey.empty()) {
        engine::Debug::LogError("No data key is set: the account file can be neither read nor written");
        return;
    }
    DeviceInterface::DevSetDataKey(dataKey);
}

void LoginBootstrap::Start() {
    if (!library_) {
        ownLibrary_ = std::make_unique<Net>();
        library_ = ownLibrary_.get();
    }
    net_ = gameObject()->AddComponent<GameNet>();
    net_->setLibrary(*library_);
    net_->setListener(this);
    LoginHandlers::bind(*net_);
    LoginServices::install(this, nullptr);
    GameManagerHooks::accountLogout = AccountSession::accountLogout;
    GameManagerHooks::accountRelease = AccountSession::accountRelease;
    PlatformHooks::loggedInUser = []() -> std::optional<PlatformHooks::LoggedInUser> {
        const auto user = AccountSession::loggedInUser();
        if (!user) return std::nullopt;
        return PlatformHooks::LoggedInUser{user->id, user->level};
    };
}

void LoginBootstrap::OnDestroy() {
    // The account goes with the services it was made with, not at the process's exit.
    AccountSession::accountRelease();
    GameManagerHooks::accountLogout = nullptr;
    GameManagerHooks::accountRelease = nullptr;
    PlatformHooks::loggedInUser = nullptr;
    LoginServices::reset();
}

void LoginBootstrap::Update() {
    const double now = gameObject()->engine().clock().realtimeSinceStartup();
    switch (step_) {
        case Step::WaitLoginFrame:
            if (currentFrameName() == "gf_login") step_ = Step::StartNet;
            break;
        case Step::StartNet:
            if (now < nextTry_) break;
            if (net_->StartNet() || net_->isStartNet()) {
                net_->ConnectToLoginServer();
                step_ = Step::WaitLoginPeer;
            } else if (++startTries_ >= START_NET_TRIES) {
                Logger::Log("miss net break", "red");
                step_ = Step::Done;
            } else {
                nextTry_ = now + 1.0;
            }
            break;
        case Step::WaitLoginPeer:
            if (net_->isLoginServerConnect()) {
                Account::instance().loginHandle.lghQuickLogin();
                step_ = Step::LoggingIn;
            }
            break;
        case Step::LoggingIn:
        case Step::Done:
            break;
    }
}

void LoginBootstrap::setAutoLoginType(AutoLoginType type) {
    SettingUtil::setAutoLoginType(type);
}

void LoginBootstrap::settingsLogin(const std::string& accountId) {
    SettingUtil::Login(accountId);
}

void LoginBootstrap::agreeChat() {
    SettingUtil::AgreeChat();
}

bool LoginBootstrap::isSharedFB(std::int64_t userId) {
    return SettingUtil::isSharedFB(userId);
}

std::string LoginBootstrap::appVersion() {
    return GameManager::instance ? GameManager::instance->getVersion() : std::string();
}

std::string LoginBootstrap::countryStr() {
    return GameManager::instance ? GameManager::instance->contryStr : std::string();
}

std::string LoginBootstrap::uiLanguage() {
    return PlatformHooks::uiLanguage ? PlatformHooks::uiLanguage() : DeviceInterface::DevGetLanguage();
}

std::string LoginBootstrap::uniqueIdentifier() {
    return engine::Device::main().uniqueIdentifier();
}

std::string LoginBootstrap::currentFrameName() {
    const GameFrameManager* manager = frames();
    return manager ? manager->gfmGetCurFrameKey() : std::string();
}

std::string LoginBootstrap::debugLoginPassword() {
    return Config::setting("DEBUG_LOGIN_PASSWORD");
}

void LoginBootstrap::showReconnectWindow(int reason) {
    stopReason_ = reason;
    engine::Debug::LogWarning("network stopped with reason " + std::to_string(reason));
}

void LoginBootstrap::loginFinished(bool success) {
    GameFrameManager* manager = frames();
    if (!manager) return;
    if (success) {
        manager->gfmLoad(ClientConfig::GF_GARAGE);
    } else if (manager->gfmGetCurFrameKey() != ClientConfig::GF_LOGIN) {
        manager->gfmLoad(ClientConfig::GF_LOGIN);
    }
}

void LoginBootstrap::recordEvent(const std::string& key, const std::string& ext) {
    if (GameManager::instance && GameManager::instance->eventRecord)
        GameManager::instance->eventRecord->record(key, ext);
}

void LoginBootstrap::onLogicConnected() {
    Account::instance().accLogicConnected();
}

void LoginBootstrap::onRoomConnected() {
    engine::Debug::Log("room server up: no room service to ask for the room info");
}

}  // namespace game
