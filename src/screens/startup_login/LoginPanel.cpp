/*
 * Drives the start-up screen from the version check through resource loading, channel sign-in and
 * server connection to the game login. Each stage is a coroutine or callback that starts the next
 * one on success: prepareResource, loadResource, sdkLogin, connectRoutine, loginGameServer.
 * Failures the player can act on go through OnPopMsgAndQuitGame, whose callback decides where the
 * flow resumes. Loader failures bring back the start and fix buttons, while later ones repeat the
 * sign-in or the connection. curProcess carries the bar's value through the connection and login
 * stages.
 */
#include "screens/startup_login/LoginPanel.h"

#include <algorithm>
#include <optional>

#include "base/Services.h"
#include "core/Logger.h"
#include "data/Localization.h"
#include "data/UiService.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "net/Account.h"
#include "net/GameNet.h"
#include "net/LoginHost.h"
#include "platform/BaseSDKGameObject.h"
#include "platform/DeviceInterface.h"
#include "platform/SDKLoader.h"
#include "platform/StatisticsManager.h"
#include "resources/TankLoader.h"
#include "screens/startup_login/LoginSteps.h"
#include "ui/SliderSP.h"

namespace game {
namespace {

using Events = StatisticsManager::StatisticsEvents;

const char* result(bool ok) {
    return ok ? "success" : "failed";
}

}  // namespace

void LoginPanel::describe(engine::TypeBuilder<LoginPanel>& t) {
    t.inherit<Window>()
        .field("loadingDesc", &LoginPanel::loadingDesc)
        .field("updateDesc", &LoginPanel::updateDesc)
        .field("uiLoadTextObj", &LoginPanel::uiLoadTextObj)
        .field("versionObj", &LoginPanel::versionObj)
        .field("proccessObj", &LoginPanel::proccessObj)
        .field("proccessGo", &LoginPanel::proccessGo)
        .field("startBtn", &LoginPanel::startBtn)
        .field("fixedBtn", &LoginPanel::fixedBtn)
        .field("serviceBtn", &LoginPanel::serviceBtn)
        .method("onClickStartButton", &LoginPanel::onClickStartButton)
        .method("onClickFixButton", &LoginPanel::onClickFixButton)
        .method("onClickServiceButton", &LoginPanel::onClickServiceButton);
}

void LoginPanel::Start() {
    setText(versionObj, "v" + Services::current().get<LoginHost>().appVersion());
    Startup();
}

void LoginPanel::close(bool playTween) {
    // The SDK's callback is bound to this panel, so it is dropped before closing; a late answer
    // would otherwise reach a panel that is no longer in use.
    if (auto& sdk = SDKLoader::instance().curActive) sdk->loginCallback = nullptr;
    Window::close(playTween);
}

void LoginPanel::setText(engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

void LoginPanel::setActive(engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* o = object.get()) o->SetActive(active);
}

void LoginPanel::showPhase(LoginPhase phase) {
    setText(loadingDesc, loginPhaseText(phase));
}

float LoginPanel::barValue() const {
    const auto* bar = proccessObj.get();
    return bar ? bar->value() : 0;
}

const std::string& LoginPanel::phaseText() const {
    // The method returns a reference, so the empty result needs an object that outlives the call.
    static const std::string none;
    const auto* text = loadingDesc.get();
    return text ? text->text() : none;
}

// Values outside 0 to 1 are clamped, and the second argument is ignored.
void LoginPanel::SetProcessBar(float newValue, bool) {
    if (auto* bar = proccessObj.get()) bar->setPoint(std::clamp(newValue, 0.0f, 1.0f));
}

// Fills the bar and shows the message with a retry that is given the callback. Despite the name,
// what follows depends on the callback, and those passed here lead back into the flow.
void LoginPanel::OnPopMsgAndQuitGame(const std::string& msg, std::function<void()> callback) {
    SetProcessBar(1);
    // An error the login service showed just before is replaced, or the retry would never appear.
    LoginSteps::showRetry(msg, std::move(callback), true);
}

// The internet check comes before any widget changes, so the retry can simply run the whole method
// again.
void LoginPanel::Startup() {
    if (!DeviceInterface::DevHasInternet()) {
        LoginSteps::showRetry(
            Localization::Get("ui_check_internet_tip", true), [this] { Startup(); }, true);
        return;
    }
    setActive(fixedBtn, false);
    setActive(startBtn, false);
    setActive(proccessGo, true);
    showPhase(LoginPhase::APP_CHECK_VERSION);
    StartCoroutine(prepareResource());
}

// Swaps the progress bar for the start and fix buttons and starts nothing itself; the flow rests
// until the player acts.
void LoginPanel::ErrorWaitStartup() {
    setActive(proccessGo, false);
    setActive(fixedBtn, true);
    setActive(startBtn, true);
}

void LoginPanel::onClickFixButton() {
    if (TankLoader* loader = TankLoader::instance())
        Logger::Log("removed downloaded assets: " + std::to_string(loader->cleanAllAssets()), "white");
}

void LoginPanel::onClickServiceButton() {
    const TankLoader* loader = TankLoader::instance();
    InformWindowRequest request;
    // Without a loader, a configuration or a service address the window opens with an empty text.
    request.msgText = loader && loader->ptConfig ? loader->ptConfig->serviceEmail.value_or("") : "";
    request.btnText = Localization::Get("ui_makesure", true);
    Services::current().get<UiService>().showInformWindow(request);
}

// Lets the loader prepare, then passes on to loadResource. If the loader has already finished,
// both are skipped and the flow continues at the channel sign-in.
engine::Routine LoginPanel::prepareResource() {
    TankLoader* loader = TankLoader::instance();
    if (!loader) {
        Logger::LogError("login: there is no loader", "red");
        co_return;
    }
    // A soft restart comes back here with the loader's work done: the flow goes on at the login.
    if (loader->outcome == LoadState::LS_OK) {
        sdkLogin();
        co_return;
    }
    // Stays unset if the loader ends without calling back, which is treated like a failure below.
    // The callback may write to it by reference because the coroutine's frame lives on while it is
    // suspended.
    std::optional<bool> prepared;
    co_await loader->loaderPrepare([this, &prepared](bool ok, const std::string&) {
        prepared = ok;
        // The loader logged its own reason; the player reads the login text of the failure.
        if (!ok)
            OnPopMsgAndQuitGame(LoginSteps::loaderFailureText(LoadState::LS_DOWNLOAD_CONFIG_FAILURE),
                                [this] { ErrorWaitStartup(); });
    });
    if (prepared.value_or(false)) StartCoroutine(loadResource());
}

// prepareResource has already checked that the loader exists, so it is dereferenced here without a
// test.
engine::Routine LoginPanel::loadResource() {
    TankLoader& loader = *TankLoader::instance();
    // Starts as a failure, so a loader that reports nothing is not taken for a success.
    LoadState state = LoadState::LS_FAILURE;
    // A refusal is shown through the second callback, so the routine just ends here.
    if (!LoginSteps::versionAllowsLoading([this] { SetProcessBar(1); },
                                          [this](const std::string& message) {
                                              OnPopMsgAndQuitGame(message, [this] { ErrorWaitStartup(); });
                                          }))
        co_return;
    co_await loader.loaderInit(
        [this, &state](float value, LoadState reported) {
            // Each report overwrites the state, so the last one decides whether the flow goes on.
            state = reported;
            SetProcessBar(value);
        },
        [this](const std::string& text) {
            setText(loadingDesc, "");
            setText(updateDesc, text);
        });
    setText(updateDesc, "");
    if (state == LoadState::LS_OK) {
        sdkLogin();
        co_return;
    }
    OnPopMsgAndQuitGame(LoginSteps::loaderFailureText(state), [this] { ErrorWaitStartup(); });
}

void LoginPanel::sdkLogin() {
    auto& sdk = SDKLoader::instance().curActive;
    if (!sdk) {
        Logger::LogError("login: there is no channel SDK", "red");
        return;
    }
    // The callback is set before the request so that an answer given during the call is not lost.
    sdk->loginCallback = Callback<bool>::bind(this, &LoginPanel::onLoginCallback);
    sdk->LoginRequest("");
}

// Success moves on to the game server; a refusal offers a retry that asks the channel again
// without repeating the loading.
void LoginPanel::onLoginCallback(bool success) {
    if (!success) {
        // The channel's refusal waits on the player rather than leaving the screen without a way on.
        OnPopMsgAndQuitGame(loginPhaseText(LoginPhase::LOGIN_FAILURE), [this] { sdkLogin(); });
        return;
    }
    SetProcessBar(1);
    connectServer();
}

void LoginPanel::connectServer() {
    StartCoroutine(connectRoutine());
}

// Connects to the login server while the bar moves from 0.1 to 0.3. Each waiting step adds 0.01,
// so after about 20 steps the bar rests at 0.3 until the check ends.
engine::Routine LoginPanel::connectRoutine() {
    showPhase(LoginPhase::CONNECT_TO_SERVER);
    LoginSteps::connectLoginServer();
    bool connected = false;
    curProcess = 0.1f;
    SetProcessBar(curProcess);
    co_await LoginSteps::checkServerConnection([&connected](bool ok) { connected = ok; },
                                               [this] {
                                                   curProcess = std::min(0.3f, curProcess + 0.01f);
                                                   SetProcessBar(curProcess);
                                               });
    // A quick answer may leave the bar short of 0.3, so it is set there before the login stage
    // continues from that value.
    curProcess = 0.3f;
    SetProcessBar(curProcess);
    // The outcome is recorded before the branch, so failed connections are reported as well.
    StatisticsManager::OnEvent(Events::EVENT_CONNECT_TO_SERVER, {{"result", result(connected)}});
    if (connected) {
        StartCoroutine(loginGameServer());
        co_return;
    }
    OnPopMsgAndQuitGame(loginPhaseText(LoginPhase::CONNECT_TO_SERVER_FAILURE), [this] { connectServer(); });
}

// Starts the quick login, then waits for it to settle while the bar climbs from where the
// connection left it to at most 0.6. Success hands over to enterGame; failure shows the refusal
// text.
engine::Routine LoginPanel::loginGameServer() {
    LoginCaster& login = Account::instance().loginHandle;
    login.lghQuickLogin();
    bool ok = false;
    showPhase(LoginPhase::LOGIN);
    co_await LoginSteps::checkLogin([&ok](bool settled) { ok = settled; },
                                    [this] {
                                        curProcess = std::min(0.6f, curProcess + 0.01f);
                                        SetProcessBar(curProcess);
                                    });
    StatisticsManager::OnEvent(Events::EVENT_LOGIN_SERVER, {{"result", result(ok)}});
    if (ok) {
        // Each bar callback stores the value in curProcess while drawing it, so the member and the
        // visible bar stay equal.
        co_await LoginSteps::enterGame({.bar = [this](float v) { SetProcessBar(curProcess = v); },
                                        .barRun = [this](float v) { SetProcessBar(curProcess = v); },
                                        .phase =
                                            [this](bool battle) {
                                                showPhase(battle ? LoginPhase::ENTER_BATTLE
                                                                 : LoginPhase::ENTER_GAME);
                                            },
                                        .progress = 0.8f});
        co_return;
    }
    // A wrong password keeps the server's own text on screen, with a way back to the login.
    const bool wrongPassword = login.loginState == LoginState::LS_VERIFY_FAILED;
    // The failed state is cleared so that the next attempt does not begin with the old refusal.
    if (wrongPassword) login.loginState = LoginState::LS_NONE;
    // The retry goes back to connectServer, so the connection is made anew before another login is
    // tried.
    OnPopMsgAndQuitGame(LoginSteps::refusalText(login.refusalText), [this] { connectServer(); });
}

}  // namespace game
