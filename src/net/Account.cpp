#include "net/Account.h"

#include "base/Services.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "engine/Debug.h"
#include "net/LoginHost.h"
#include "net/Player.h"
#include "platform/GameFlow.h"
#include "platform/NotifyManager.h"
#include "protocol/account_items/login.h"

namespace game {

Account& Account::instance() {
    if (!instance_) instance_ = std::make_unique<Account>();
    return *instance_;
}

void Account::Release() {
    instance_.reset();
}

Account::Account() : bindListener_([this](std::string platform) { msgPlatformBindResponse(platform); }) {}

Account::~Account() {
    if (listening_)
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_ACCOUNT_BIND_ACCOUNT), bindListener_);
    engine::Debug::Log("-------> Account destroy");
}

void Account::accLogin(const protocol::EnterGameResponse::Data& loginData) {
    isAccBind = loginData.hadbind() == 1;
    const std::int64_t userId = loginData.user() ? loginData.user()->id() : 0;
    if (NotifyManager::instance) NotifyManager::instance->resetTag(userId, false);
    Logger::Log("<color=yellow>" + std::to_string(userId) + "</color>", "white");
    Player::instance().plyLogin(loginData);
    Services::current().get<LoginHost>().settingsLogin(std::to_string(userId));
    if (!listening_) {
        Messenger::AddListener(gameEventKey(GameEvents::EVT_ACCOUNT_BIND_ACCOUNT), bindListener_);
        listening_ = true;
    }
    Logger::Log("Account Init Finished", "white");
}

void Account::accLogout() {
    if (listening_) {
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_ACCOUNT_BIND_ACCOUNT), bindListener_);
        listening_ = false;
    }
    loginHandle.lgcLogout();
    if (Player* player = Player::current()) player->plyLogout();
}

void Account::accLogicConnected() {
    if (loginHandle.loginState != LoginState::LS_SUCCESS) {
        loginHandle.lghEnterGameRequest();
        return;
    }
    Player* player = Player::current();
    if (player && player->user && Services::current().get<GameFlow>().currentFrameName() != "gf_login")
        player->sevReconnectUserDataRequest();
}

void Account::msgPlatformBindResponse(const std::string& platform) {
    Logger::Log("msgPlatformBindResponse", "white");
    isAccBind = true;
    if (auto& record = LoginCaster::localLoginInfo) {
        record->set_pltName(platform);
        LoginCaster::lgcSaveLoginData(*record);
    }
}

}  // namespace game
