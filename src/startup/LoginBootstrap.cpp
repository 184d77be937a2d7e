#include "startup/LoginBootstrap.h"

#include "base/Services.h"
#include "core/ClientConfig.h"
#include "core/Logger.h"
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
#include "services/room_team/RoomTeam.h"

namespace game {

LoginBootstrap::LoginBootstrap() = default;
LoginBootstrap::~LoginBootstrap() = default;

void LoginBootstrap::configure(INetLibrary* library) {
    library_ = library;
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
    RoomTeam::bind(*net_);
}

void LoginBootstrap::OnDestroy() {
    // The account goes with the engine whose services it used, not at the process's exit.
    Account::Release();
}

void LoginBootstrap::Update() {
    const double now = gameObject()->engine().clock().realtimeSinceStartup();
    switch (step_) {
        case Step::WaitLoginFrame:
            if (Services::current().get<GameFlow>().currentFrameName() == ClientConfig::GF_LOGIN)
                step_ = Step::StartNet;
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
