/*
 * Carries a game account from login to logout and ties it to the device's platform account.
 * accLogin hands the enter-game snapshot to Player and starts listening for the bind event;
 * accLogout undoes both. The platform path runs from accPlatformLogin through LoginHost to
 * accSetPlatformBindId, which offers a switch or a bind. The listening_ flag keeps adding and
 * removing the listener in pairs, whatever the order of login, logout and destruction.
 */
#include "net/Account.h"

#include "base/Services.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "data/UiService.h"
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

// The listener captures this, so it has to be off the Messenger before the object goes. It is a
// member because adding and removing must pass the same Callback.
Account::Account() : bindListener_([this](std::string platform) { msgPlatformBindResponse(platform); }) {}

Account::~Account() {
    // Still true when the account is released without accLogout; after a logout there is nothing
    // left to remove.
    if (listening_)
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_ACCOUNT_BIND_ACCOUNT), bindListener_);
    engine::Debug::Log("-------> Account destroy");
}

void Account::accLogin(const protocol::EnterGameResponse::Data& loginData) {
    isAccBind = loginData.hadbind() == 1;
    // A snapshot without a user gives id 0, which still goes to the notify tag and the settings
    // below.
    const std::int64_t userId = loginData.user() ? loginData.user()->id() : 0;
    if (NotifyManager::instance) NotifyManager::instance->resetTag(userId, false);
    Logger::Log("<color=yellow>" + std::to_string(userId) + "</color>", "white");
    Player::instance().plyLogin(loginData);
    Services::current().get<LoginHost>().settingsLogin(std::to_string(userId));
    // A second accLogin without a logout between them must not register the listener again, or one
    // bind event would be handled twice.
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
    // Player::current() may be null, and then there is no player state to log out.
    if (Player* player = Player::current()) player->plyLogout();
}

void Account::accLogicConnected() {
    if (loginHandle.loginState != LoginState::LS_SUCCESS) {
        loginHandle.lghEnterGameRequest();
        return;
    }
    Player* player = Player::current();
    if (player && player->user && Services::current().get<GameFlow>().currentFrameName() != "gf_login") {
        player->roomTeam().logicReconnected();
        player->sevReconnectUserDataRequest();
    }
}

void Account::accPlatformLogin(bool checkBind) {
    if (!accBindPlatform) return;
    accBindPlatform->abpLogin([this, checkBind](QVPlatformAccout::LoginType type) {
        using QVPlatformAccout::LoginType;
        // Both the already-logged-in and the just-logged-in outcome go on; every other outcome
        // ends here without a message.
        if (type != LoginType::LOGINED && type != LoginType::LOGIN_SUCCESS) return;
        if (!checkBind || isBindOrRevertShow) return;
        Logger::Log("Check Platform Bind...", "white");
        // Set before the request goes out, so another platform login while the answer is pending
        // does not ask again.
        isBindOrRevertShow = true;
        const std::string platformId = accBindPlatform->curPlatformguid();
        if (!platformId.empty())
            Services::current().get<LoginHost>().checkPlatformBind(accBindPlatform->abpGetPlatFormName(),
                                                                   platformId);
    });
}

namespace {

// The text arrives already localized, while the button is a localization key looked up here.
void showOffer(const std::string& text, const std::string& button, bool closeButton,
               std::function<void()> onConfirm) {
    InformWindowRequest request;
    request.msgText = text;
    request.btnText = Localization::Get(button);
    request.isUseAnimat = true;
    request.isCloseBtn = closeButton;
    request.uiOrder = 10;
    request.method = std::move(onConfirm);
    Services::current().get<UiService>().showInformWindow(request);
}

}  // namespace

void Account::accSetPlatformBindId(std::int64_t bindUserId) {
    Logger::Log("~~~~~ accSetPlatformBindId: bindUserId = " + std::to_string(bindUserId), "white");
    if (!accBindPlatform) return;
    if (bindUserId != 0) {
        const Player* player = Player::current();
        const std::int64_t own = player && player->user ? player->user->id() : 0;
        // No offer when the platform account already belongs to this game account. With own id 42,
        // a bindUserId of 42 returns here and 57 goes on to the switch offer.
        if (bindUserId == accBindPlatform->curBindGameUserId || bindUserId == own) return;
        // The platform account plays another game account: offer to switch to it.
        const std::string text =
            formatComposite(Localization::Get("ui_user_revert_account_desc"), {accGetPlatformNickName()});
        // The switch takes two confirmations: the first only opens the second window, and the
        // record changes when that one is confirmed too.
        showOffer(text, "ui_read", true, [this] {
            showOffer(Localization::Get("ui_account_revert_success"), "ui_makesure", false, [this] {
                // A reference to the shared record, so one created here also becomes LoginCaster's
                // current record. It is saved before the restart is asked for.
                auto& record = LoginCaster::localLoginInfo;
                if (!record) record = std::make_shared<protocol::LoginData>();
                record->set_pltName(accGetPlatformName());
                record->set_accountId(accGetPlatformId());
                LoginCaster::lgcSaveLoginData(*record);
                Services::current().get<GameFlow>().restartGame();
            });
        });
        return;
    }
    // From here bindUserId is 0: the platform account has no game account yet, so binding is
    // offered unless this game account is already bound.
    if (isAccBind) return;
    showOffer(Localization::Get("ui_user_bind_account_desc"), "ui_makesure", true, [this] {
        Services::current().get<LoginHost>().bindPlatformAccount(accGetPlatformId(), "gamecenter");
    });
}

void Account::msgPlatformBindResponse(const std::string& platform) {
    Logger::Log("msgPlatformBindResponse", "white");
    isAccBind = true;
    // Without a local record only the flag changes and nothing is saved.
    if (auto& record = LoginCaster::localLoginInfo) {
        record->set_pltName(platform);
        LoginCaster::lgcSaveLoginData(*record);
    }
}

}  // namespace game
