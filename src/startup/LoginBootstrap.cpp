#include "startup/LoginBootstrap.h"

#include "base/Services.h"
#include "core/ClientConfig.h"
#include "core/Logger.h"
#include "data/Localization.h"
#include "data/UiService.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "net/Account.h"
#include "net/GameNet.h"
#include "net/LoginHandlers.h"
#include "net/Net.h"
#include "net/Player.h"
#include "platform/GameFlow.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomTeam.h"
#include "services/social/SocialManager.h"
#include "startup/CompositionRoot.h"

namespace game {

LoginBootstrap::LoginBootstrap() = default;
LoginBootstrap::~LoginBootstrap() = default;

void LoginBootstrap::configure(INetLibrary* library, std::optional<TankLoader::Settings> loader) {
    library_ = library;
    loaderSettings_ = std::move(loader);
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
    ModuleServices::bindHandlers(*net_);
    RoomTeam::bind(*net_);
    bindBattleHandlers(*net_);
    // The friend cache lives on this kept object for the whole process.
    if (!SocialManager::instance()) gameObject()->AddComponent<SocialManager>();
    if (loaderSettings_) {
        loader_ = gameObject()->AddComponent<TankLoader>();
        loader_->settings = *loaderSettings_;
    }
}

engine::Routine LoginBootstrap::runLoader() {
    std::optional<std::string> failure;
    co_await loader_->loaderPrepare([&failure](bool ok, const std::string& message) {
        if (!ok) failure = message;
    });
    if (failure) {
        loaderFailed(Localization::Get("LS_DOWNLOAD_CONFIG_FAILURE", true));
        co_return;
    }
    const PlatformConfigInfo& config = *loader_->ptConfig;
    if (config.code != static_cast<int>(PTCONFIGCODE::PTCC_SUCCESS)) {
        Logger::LogError(
            "version check: code " + std::to_string(config.code) + " " + config.message.value_or(""), "red");
        loaderFailed(config.message.value_or(""));
        co_return;
    }
    co_await loader_->loaderInit(
        [this](float, LoadState state) {
            if (state != LoadState::LS_PROCESS) loaderState_ = state;
        },
        nullptr);
    if (loaderState_ == LoadState::LS_OK) {
        step_ = Step::StartNet;
    } else {
        // The loader's failures come before the language texts: the login phase's own texts tell them.
        loaderFailed(Localization::Get(loaderState_ == LoadState::LS_NET_EXCEPTION
                                           ? "ui_check_internet_tip"
                                           : loadStateName(*loaderState_),
                                       true));
    }
}

void LoginBootstrap::loaderFailed(const std::string& text) {
    if (!loaderState_) loaderState_ = LoadState::LS_FAILURE;
    step_ = Step::Done;
    InformWindowRequest request;
    request.msgText = text;
    Services::current().get<UiService>().showInformWindow(request);
}

void LoginBootstrap::OnDestroy() {
    // The account goes with the engine whose services it used, not at the process's exit.
    Account::Release();
}

void LoginBootstrap::Update() {
    const double now = gameObject()->engine().clock().realtimeSinceStartup();
    switch (step_) {
        case Step::WaitLoginFrame:
            if (Services::current().get<GameFlow>().currentFrameName() != ClientConfig::GF_LOGIN) break;
            step_ = loader_ ? Step::Loading : Step::StartNet;
            if (loader_) loader_->StartCoroutine(runLoader());
            break;
        case Step::Loading:
            break;
        case Step::StartNet:
            if (now < nextTry_) break;
            if (net_->isStartNet() || net_->StartNet()) {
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
        case Step::LoggingIn: {
            // Back on the login frame after the game went on: a soft restart, which logs in anew.
            const bool onLogin =
                Services::current().get<GameFlow>().currentFrameName() == ClientConfig::GF_LOGIN;
            if (!onLogin) {
                leftLogin_ = true;
            } else if (leftLogin_) {
                // The restart closed the login peer: the address is read again and the peer made anew.
                leftLogin_ = false;
                stopReason_.reset();
                startTries_ = 0;
                if (net_->StartNet() || net_->isStartNet()) {
                    net_->ConnectToLoginServer();
                    step_ = Step::WaitLoginPeer;
                } else {
                    step_ = Step::StartNet;
                }
            }
            break;
        }
        case Step::Done:
            break;
    }
}

void LoginBootstrap::onLogicConnected() {
    Account::instance().accLogicConnected();
}

void LoginBootstrap::onRoomConnected() {
    if (Player* player = Player::current()) player->roomTeam().sevRoomInfoRequest();
}

void LoginBootstrap::showReconnectWindow(int stopReason) {
    stopReason_ = stopReason;
    Services::current().get<UiService>().showReconnectWindow(stopReason, nullptr);
}

}  // namespace game
