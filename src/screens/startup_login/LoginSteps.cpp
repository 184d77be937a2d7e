/*
 * Holds the steps the login flow awaits or calls: messages, the version check, the connection, the
 * wait for the login and the entry into a battle or the game. They keep no state of their own and
 * know no panel; they report through the callbacks they are given and read the shared GameNet,
 * Account and TankLoader. The order matters: connectLoginServer opens what checkServerConnection
 * waits for, and enterGame expects a login that has succeeded.
 */
#include "screens/startup_login/LoginSteps.h"

#include <algorithm>

#include "base/Services.h"
#include "core/Logger.h"
#include "data/Localization.h"
#include "data/UiService.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "net/Account.h"
#include "net/GameNet.h"
#include "net/LoginHost.h"
#include "net/Player.h"
#include "platform/StatisticsManager.h"
#include "protocol/account_items/user.h"
#include "resources/TankLoader.h"
#include "screens/startup_login/LoginPhase.h"
#include "services/room_team/RoomTeam.h"
#include "ui/UIManager.h"

namespace game::LoginSteps {
namespace {

using Events = StatisticsManager::StatisticsEvents;

// A reference on purpose: checkLogin also assigns through it.
LoginState& loginState() {
    return Account::instance().loginHandle.loginState;
}

}  // namespace

void showRetry(const std::string& text, std::function<void()> retry, bool updateIfOpen) {
    // An empty text opens no window, and the retry is then never called.
    if (text.empty()) return;
    InformWindowRequest request;
    request.msgText = text;
    request.btnText = Localization::Get("ui_retry", true);
    request.isUseAnimat = false;
    request.updateIfExit = updateIfOpen;
    request.method = std::move(retry);
    Services::current().get<UiService>().showInformWindow(request);
}

void showNotice(const std::string& text) {
    InformWindowRequest request;
    request.msgText = text;
    request.btnText = Localization::Get("ui_makesure", true);
    Services::current().get<UiService>().showInformWindow(request);
}

std::string refusalText(const std::string& serverReason) {
    return serverReason.empty() ? loginPhaseText(LoginPhase::LOGIN_FAILURE) : serverReason;
}

std::string loaderFailureText(LoadState state) {
    return Localization::Get(
        state == LoadState::LS_NET_EXCEPTION ? "ui_check_internet_tip" : loadStateName(state), true);
}

// Only a success code lets the loading go on. A code for a new client fills the bar and opens the
// update window without calling refuse; any other code refuses with a message.
bool versionAllowsLoading(const std::function<void()>& fullBar,
                          const std::function<void(const std::string&)>& refuse) {
    const TankLoader* loader = TankLoader::instance();
    const auto& config = loader ? loader->ptConfig : std::nullopt;
    // A missing loader or configuration counts as the unknown code and so ends in a refusal, not
    // in loading.
    const int code = config ? config->code : static_cast<int>(PTCONFIGCODE::PTCC_UNKNOWN);
    if (code == static_cast<int>(PTCONFIGCODE::PTCC_SUCCESS)) return true;
    if (code == static_cast<int>(PTCONFIGCODE::PTCC_NEWCLIENT)) {
        fullBar();
        UIManager::ShowRequest request;
        request.tweenType = TweenType::ZOOM;
        const WindowParams none;
        UIManager::UIMShowWindow("UpdateWindow", &none, request);
        return false;
    }
    const std::string message = config ? config->message.value_or("") : "";
    Logger::LogError("version check: code " + std::to_string(code) + " " + message, "red");
    // A maintenance without a text of its own still tells the player something, with a retry.
    refuse(message.empty() ? Localization::Get("LS_SERVER_MAINTAINED", true) : message);
    return false;
}

void connectLoginServer() {
    GameNet* net = GameNet::instance();
    // A retry after a refused login goes on over the connection it has.
    if (!net || net->isLoginServerConnect()) return;
    // A false from StartNet is not final: the connection is still tried if the net reports that it
    // is started.
    if (net->StartNet() || net->isStartNet()) net->ConnectToLoginServer();
}

// Looks at once and then after each wait, so a connection that already stands reports without
// delay. A limit of 3 would mean three looks with two waits between them.
engine::Routine checkServerConnection(Result result, Update update) {
    bool connected = true;
    int tests = 0;
    while (!(GameNet::instance() && GameNet::instance()->isLoginServerConnect())) {
        if (++tests >= kConnectTests) {
            connected = false;
            break;
        }
        // The login screen's pace: one connection test a second, the bar moving a step with each.
        co_await engine::WaitForSeconds{1.0};
        if (update) update();
    }
    if (result) result(connected);
}

engine::Routine checkLogin(Result result, Update update) {
    bool ok = true;
    for (int tests = 1;; ++tests) {
        // Success is tested before the limit, so a login that succeeds by the last look still
        // counts.
        if (loginState() == LoginState::LS_SUCCESS) break;
        if (tests < kLoginTests && loginState() == LoginState::LS_LOGGING) {
            // The login screen's pace: one look at the login a second, the bar moving a step with each.
            co_await engine::WaitForSeconds{1.0};
            if (update) update();
            continue;
        }
        ok = false;
        // A failed verification is left standing, because the caller tells a wrong password from
        // other failures by it. The rest, including a login still running at the limit, is reset.
        if (loginState() != LoginState::LS_VERIFY_FAILED) loginState() = LoginState::LS_NONE;
        break;
    }
    if (result) result(ok);
}

engine::Routine enterGame(Entry entry) {
    float progress = entry.progress;
    entry.bar(progress);
    Player* player = Player::current();
    // A room id on the user marks a battle the player may return to.
    const bool running = player && player->user && !player->user->roomid().empty();
    entry.phase(running);
    RoomTeam* services = RoomTeam::of(player);
    bool timedOut = false;
    if (running && services) {
        services->room.sevRoomExistCheckRequest();
        const double start = engine::Engine::currentClock().realtimeSinceStartup();
        // Ends when the room turns out invalid or the player is in it; the time limit covers the
        // case where neither happens.
        while (RoomCaster::roomState != protocol::RoomState::INVALID && !services->room.isInRoom()) {
            if (engine::Engine::currentClock().realtimeSinceStartup() - start > kRoomCheckSeconds) {
                timedOut = true;
                break;
            }
            // A look at the room every quarter second, the bar climbing with each, for at most 30 s.
            co_await engine::WaitForSeconds{0.25};
            // From 0.7 the bar is full after fifteen looks, just under four seconds, and then
            // stays at 1 for the rest of the wait.
            progress = std::min(1.0f, progress + 0.02f);
            entry.barRun(progress);
        }
    }
    // The battle is entered only if the wait ended with the player in a room that is still valid;
    // all other cases lead to the game.
    const bool garage =
        !running || !services || RoomCaster::roomState == protocol::RoomState::INVALID || timedOut;
    // The battle's phase may be on screen from before the room check, so it is replaced.
    if (garage) entry.phase(false);
    entry.bar(1);
    // The full bar stays a second before the player goes on.
    co_await engine::WaitForSeconds{1.0};
    if (!garage) {
        StatisticsManager::OnEvent(Events::EVENT_REVERT_BATTLE);
        // The player is in the room already, so the host's enterGame must not follow.
        co_return;
    }
    Services::current().get<LoginHost>().enterGame();
}

}  // namespace game::LoginSteps
