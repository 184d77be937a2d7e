#include "startup/LoginBootstrap.h"

#include "base/Services.h"
#include "data/UiService.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "net/Account.h"
#include "net/GameNet.h"
#include "net/LoginHandlers.h"
#include "net/Net.h"
#include "net/Player.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomTeam.h"
#include "services/social/SocialManager.h"
#include "startup/CompositionRoot.h"
#include "ui/UIManager.h"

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

std::optional<LoadState> LoginBootstrap::loaderState() const {
    return loader_ ? loader_->outcome : std::nullopt;
}

void LoginBootstrap::OnDestroy() {
    // The account goes with the engine whose services it used, not at the process's exit.
    Account::Release();
}

void LoginBootstrap::closeNetWindow() {
    // The reconnect window stays: once it shows, its restart is the way back, whatever connects later.
    if (!UIManager::UIMReconnectWindowShown()) Services::current().get<UiService>().closeNetWindow(false);
}

bool LoginBootstrap::roomDisconnectIgnored() {
    Player* player = Player::current();
    return !player || player->roomTeam().roomDisconnectIgnored();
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
