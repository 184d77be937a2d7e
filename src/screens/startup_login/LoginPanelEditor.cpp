/*
 * Drives the login screen as a chain that is walked more than once: DelayStart, OnStart,
 * checkPrepareOk, onSelectRegion, StartLoad. The first walk runs the loader and stops at the
 * account part; the channel's login result sets accountChosen_ and starts the chain again at
 * OnStart, which now goes through to connectAndLogin. Failures end in a message whose button leads
 * back to DelayStart, so each step must cope with being run again. The name and password travel
 * through the shared LoginCaster in Account, while the panel keeps the last name for the lock
 * list.
 */
#include "screens/startup_login/LoginPanelEditor.h"

#include <fmt/format.h>
#include <algorithm>
#include <optional>

#include "base/Services.h"
#include "core/ChannelHelper.h"
#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/Account.h"
#include "net/GameNet.h"
#include "net/LoginHost.h"
#include "platform/BaseSDKGameObject.h"
#include "platform/BaseSocialFriend.h"
#include "platform/DeviceInterface.h"
#include "platform/SDKLoader.h"
#include "platform/SDKLoginData.h"
#include "platform/StatisticsManager.h"
#include "resources/TankLoader.h"
#include "screens/startup_login/LoginSteps.h"
#include "services/social/SocialManager.h"
#include "ui/SliderSP.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using Events = StatisticsManager::StatisticsEvents;

constexpr const char* kInformWindow = "InformWindow";

// Cuts spaces, tabs and line breaks at both ends. Blank text has to return early, because substr
// would throw with npos as its start. For "  bob " first is 2 and the last kept index 4, so 4 - 2
// + 1 = 3 characters remain.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A field that is not there reads as empty text, so the callers' checks for empty input cover it
// too.
std::string textOf(const engine::Ref<engine::ui::InputField>& field) {
    const auto* f = field.get();
    return f ? f->text() : std::string();
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* o = object.get()) o->SetActive(active);
}

void setText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

QVChannelSDK::BaseSDKGameObject* sdk() {
    return SDKLoader::instance().curActive.get();
}

// Returns a reference: what is written through it changes the login handle held by Account, which
// LoginSteps polls as well.
LoginCaster& login() {
    return Account::instance().loginHandle;
}

const char* result(bool ok) {
    return ok ? "success" : "failed";
}

}  // namespace

// The registry gets these strings and not the C++ identifiers, so renaming a member here does not
// rename its entry; the odd spellings are part of the registered names.
void LoginPanelEditor::describe(engine::TypeBuilder<LoginPanelEditor>& t) {
    t.inherit<Window>()
        .field("loadingPart", &LoginPanelEditor::loadingPart)
        .field("serverPart", &LoginPanelEditor::serverPart)
        .field("loginAccPart", &LoginPanelEditor::loginAccPart)
        .field("resLoadingObj", &LoginPanelEditor::resLoadingObj)
        .field("blackMask", &LoginPanelEditor::blackMask)
        .field("uiBar", &LoginPanelEditor::uiBar)
        .field("loadingDesc", &LoginPanelEditor::loadingDesc)
        .field("updateDesc", &LoginPanelEditor::updateDesc)
        .field("uiLoadTextObj", &LoginPanelEditor::uiLoadTextObj)
        .field("versionObj", &LoginPanelEditor::versionObj)
        .field("loginBtn", &LoginPanelEditor::loginBtn)
        .field("registerUserObj", &LoginPanelEditor::registerUserObj)
        .field("registerPwdObj", &LoginPanelEditor::registerPwdObj)
        .field("registerConfirmPwdObj", &LoginPanelEditor::registerConfirmPwdObj)
        .field("registerEmailObj", &LoginPanelEditor::registerEmailObj)
        .field("loginUserObj", &LoginPanelEditor::loginUserObj)
        .field("loginPwdObj", &LoginPanelEditor::loginPwdObj)
        .method("LoginBtn", &LoginPanelEditor::LoginBtn)
        .method("ConfirmRegister", &LoginPanelEditor::ConfirmRegister)
        .method("onClickQucikGame", &LoginPanelEditor::onClickQucikGame)
        .method("LoginByFacebook", &LoginPanelEditor::LoginByFacebook)
        .method("RessetBar", &LoginPanelEditor::RessetBar);
}

void LoginPanelEditor::Start() {
    setText(versionObj, "v" + Services::current().get<LoginHost>().appVersion());
    setActive(loginAccPart, false);
    setActive(loadingPart, false);
    setActive(serverPart, false);
    // The lock list of earlier runs counts from the start.
    loginCDMap.loadLoginCD();
    // The binding points at this panel, so close has to take it back.
    if (auto* channel = sdk())
        channel->loginCallback = Callback<bool>::bind(this, &LoginPanelEditor::onLoginCallback);
    StartCoroutine(fadeMask());
    DelayStart();
}

void LoginPanelEditor::close(bool playTween) {
    // Cleared before the base class closes the window, so that a late login result no longer
    // reaches this panel.
    if (auto* channel = sdk()) channel->loginCallback = nullptr;
    Window::close(playTween);
}

engine::Routine LoginPanelEditor::fadeMask() {
    auto* mask = blackMask.get();
    if (!mask) co_return;
    // The alpha follows real time and not a count of frames, so the fade lasts one second at any
    // frame rate: after 0.25 s it is 0.75, and at 1 s or later max keeps it at 0.
    const double start = engine::Engine::currentClock().realtimeSinceStartup();
    for (;;) {
        const double t = engine::Engine::currentClock().realtimeSinceStartup() - start;
        auto color = mask->color();
        color.a = static_cast<float>(std::max(0.0, 1.0 - t));
        mask->setColor(color);
        if (t >= 1.0) co_return;
        co_await engine::NextFrame{};
    }
}

void LoginPanelEditor::showPhase(LoginPhase phase) {
    loginPhase = phase;
    setText(loadingDesc, loginPhaseText(phase));
}

// The entry of the first run and of every retry. It hides both parts first, because a retry can
// come from either of them, and without a network it goes no further than a message that calls it
// again.
void LoginPanelEditor::DelayStart() {
    engine::Debug::Log("login screen: start");
    setActive(loadingPart, false);
    setActive(loginAccPart, false);
    if (auto* mask = blackMask.get()) mask->gameObject()->SetActive(false);
    if (!DeviceInterface::DevHasInternet()) {
        LoginSteps::showRetry(
            Localization::Get("ui_check_internet_tip", true), [this] { DelayStart(); }, true);
        return;
    }
    OnStart();
}

// Runs at the start and again once the channel has accepted an account, so the startup event is
// reported on each pass.
void LoginPanelEditor::OnStart() {
    setActive(loadingPart, true);
    setActive(serverPart, false);
    StatisticsManager::OnEvent(Events::EVENT_STARTUP);
    showPhase(LoginPhase::APP_CHECK_VERSION);
    StartCoroutine(checkPrepareOk());
}

void LoginPanelEditor::SetProcessBar(float newValue, bool isFocus) {
    // Focus moves the stored progress first, so that the check in OnSliderValueChange lets even a
    // lower value through. With 0.5 stored, SetProcessBar(0.1, true) brings the percentage down to
    // 10%; with false only the bar's point is set to 0.1 and the percentage stays.
    if (isFocus) curLoginProcess = newValue;
    if (auto* bar = uiBar.get()) bar->setPoint(std::clamp(newValue, 0.0f, 1.0f));
    OnSliderValueChange(newValue);
}

void LoginPanelEditor::OnSliderValueChange(float value) {
    // Progress shown to the player does not run backwards: a value below the stored one is
    // dropped. To go back, curLoginProcess has to be lowered first.
    if (value < curLoginProcess) return;
    curLoginProcess = value;
    if (auto* bar = uiBar.get()) bar->setRValue(value);
    if (auto* percent = uiLoadTextObj.get()) {
        auto color = percent->color();
        // The percentage is hidden below 3% and then fades in with the progress: 0.1 gives an
        // alpha of 0.5, and 0.2 gives 1.
        color.a = value < 0.03f ? 0.0f : value * 5;
        percent->setColor(color);
        // The cast cuts the fraction off, so 0.999 still reads 99% and only a full bar reads 100%.
        percent->setText(std::to_string(static_cast<int>(value * 100)) + "%");
    }
}

// Fills the bar and shows the message; nothing here quits the game, the button restarts the flow
// at DelayStart. The message must not be empty, as showRetry then shows nothing and the player has
// no way on.
void LoginPanelEditor::OnPopMsgAndQuitGame(const std::string& msg) {
    if (auto* bar = uiBar.get()) bar->setPoint(1);
    // An error the login service showed just before is replaced, or the retry would never appear.
    LoginSteps::showRetry(
        msg, [this] { DelayStart(); }, true);
}

engine::Routine LoginPanelEditor::checkPrepareOk() {
    TankLoader* loader = TankLoader::instance();
    if (!loader) {
        Logger::LogError("login: there is no loader", "red");
        co_return;
    }
    // Back from the account part (or a soft restart): the loader's work is done.
    if (loader->outcome != LoadState::LS_OK) {
        // The lambda writes into this coroutine's frame, which lives on while loaderPrepare is
        // awaited. A loader that ends without calling back leaves the value empty, and that counts
        // as not prepared.
        std::optional<bool> prepared;
        co_await loader->loaderPrepare([this, &prepared](bool ok, const std::string&) {
            prepared = ok;
            // The loader logged its own reason; the player reads the login text of the failure.
            if (!ok)
                OnPopMsgAndQuitGame(LoginSteps::loaderFailureText(LoadState::LS_DOWNLOAD_CONFIG_FAILURE));
        });
        if (!prepared.value_or(false)) co_return;
    }
    onSelectRegion("");
}

void LoginPanelEditor::onSelectRegion(const std::string& serverArea) {
    TankLoader::serverArea = serverArea;
    setActive(serverPart, false);
    setActive(loadingPart, true);
    StartCoroutine(StartLoad());
}

void LoginPanelEditor::RessetBar() {
    if (auto* bar = uiBar.get()) bar->setRValue(0);
}

// Does the loader's second half once, then either shows the account part or goes on to the login,
// depending on accountChosen_. On the walk after the account choice the outcome is already LS_OK,
// so the whole loading block is skipped.
engine::Routine LoginPanelEditor::StartLoad() {
    TankLoader& loader = *TankLoader::instance();
    curLoginProcess = 0;
    if (loader.outcome != LoadState::LS_OK) {
        // Starts as a failure, so a loader that never reports is not taken for a finished one.
        // Each report overwrites it, and the last one decides.
        LoadState state = LoadState::LS_FAILURE;
        if (!LoginSteps::versionAllowsLoading(
                [this] { SetProcessBar(1, true); },
                [this](const std::string& message) { OnPopMsgAndQuitGame(message); }))
            co_return;
        co_await loader.loaderInit(
            [this, &state](float value, LoadState reported) {
                state = reported;
                // Only the bar's point follows the loader; the percentage and curLoginProcess stay
                // as they are until SetProcessBar(1, true) below.
                if (auto* bar = uiBar.get()) bar->setPoint(std::clamp(value, 0.0f, 1.0f));
            },
            [this](const std::string& text) {
                // The phase text gives way to the loader's own text, so that the two lines do not
                // show at once.
                setText(loadingDesc, "");
                setText(updateDesc, text);
            });
        setText(updateDesc, "");
        if (state != LoadState::LS_OK) {
            OnPopMsgAndQuitGame(LoginSteps::loaderFailureText(state));
            co_return;
        }
    }
    // Read after the loading block, when the configuration can be there. A configuration without
    // the limits gives an empty list; no configuration at all leaves the list as it was.
    if (const auto config = DataAccessor::instance().configGetData())
        cdTimes = config->dtcGetLoginFailedLimit().value_or(std::vector<std::int32_t>{});
    SetProcessBar(1, true);
    // The first walk ends here and waits for the player; onLoginCallback starts the next one.
    if (!accountChosen_) {
        showAccountPart();
        co_return;
    }
    co_await engine::WaitForSeconds{0.5};
    StartCoroutine(connectAndLogin());
}

void LoginPanelEditor::showAccountPart() {
    engine::Debug::Log("login screen: the account part");
    setActive(loadingPart, false);
    setActive(loginAccPart, true);
    // Needed when the player comes back after a refusal: a login still marked as pending would
    // make LoginBtn return at once.
    setBusy(false);
}

// Flag and button change together. The flag is the real guard, since the button may be missing and
// the quick game checks the flag too.
void LoginPanelEditor::setBusy(bool busy) {
    loginPending_ = busy;
    if (auto* button = loginBtn.get()) button->setInteractable(!busy);
}

// Connects, logs in and enters the game, each step owning a stretch of the bar: 0.1 to 0.3 for the
// connection, 0.3 to 0.6 for the login and 0.7 onwards for the entry. The steps report through
// lambdas that write to locals of this frame, so they must be awaited here and not started on
// their own.
engine::Routine LoginPanelEditor::connectAndLogin() {
    showPhase(LoginPhase::CONNECT_TO_SERVER);
    LoginSteps::connectLoginServer();
    float p = 0.1f;
    curLoginProcess = 0;
    // Focus is needed, because StartLoad has left the bar at 1 and a plain 0.1 would be dropped.
    SetProcessBar(p, true);
    bool connected = false;
    co_await LoginSteps::checkServerConnection([&connected](bool ok) { connected = ok; },
                                               [this, &p] {
                                                   // Twenty updates of 0.01 take the bar from 0.1 to
                                                   // 0.3, where it waits however long the connection
                                                   // still needs.
                                                   p = std::min(0.3f, p + 0.01f);
                                                   SetProcessBar(p, false);
                                               });
    p = 0.3f;
    SetProcessBar(p, true);
    StatisticsManager::OnEvent(Events::EVENT_CONNECT_TO_SERVER, {{"result", result(connected)}});
    // accountChosen_ and the stored name and password are left alone here, so a retry connects
    // again with the same choice instead of asking for the account once more.
    if (!connected) {
        curLoginProcess = 0;
        SetProcessBar(0, true);
        showPhase(LoginPhase::CONNECT_TO_SERVER_FAILURE);
        OnPopMsgAndQuitGame(loginPhaseText(LoginPhase::CONNECT_TO_SERVER_FAILURE));
        co_return;
    }
    // Has to come before checkLogin, which sends nothing itself and only watches loginState.
    login().lghQuickLogin();
    showPhase(LoginPhase::LOGIN);
    bool ok = false;
    co_await LoginSteps::checkLogin([&ok](bool settled) { ok = settled; },
                                    [this, &p] {
                                        p = std::min(0.6f, p + 0.01f);
                                        SetProcessBar(p, false);
                                    });
    if (ok) {
        attemptLoginResult(true);
    } else {
        setBusy(false);
        // Only a failed verification counts against the name; a login that ran out of time does
        // not. This must happen before loginState is reset below, and before refusalMessage, which
        // looks for a lock this attempt may just have set.
        if (login().loginState == LoginState::LS_VERIFY_FAILED) attemptLoginResult(false);
    }
    StatisticsManager::OnEvent(Events::EVENT_LOGIN_SERVER, {{"result", result(ok)}});
    if (!ok) {
        // Every refusal waits on a message whose retry goes back to the start; a wrong password too.
        login().loginState = LoginState::LS_NONE;
        login().focusLoginUserName.clear();
        login().focusLoginPasswold.clear();
        // Makes the next StartLoad stop at the account part again. lastLoginUserName is kept, as
        // refusalMessage still needs it.
        accountChosen_ = false;
        const std::string message = refusalMessage();
        // The login service has shown the server's reason already: once the player has closed it, the
        // same text is not shown again, and the account part comes back at once.
        if (message == login().refusalText && !UIManager::UIMIsOpened(kInformWindow)) {
            DelayStart();
            co_return;
        }
        OnPopMsgAndQuitGame(message);
        co_return;
    }
    // The entry starts at 0.7 with focus; its running steps go without focus and so can only push
    // the percentage up.
    co_await LoginSteps::enterGame(
        {.bar = [this](float v) { SetProcessBar(v, true); },
         .barRun = [this](float v) { SetProcessBar(v, false); },
         .phase =
             [this](bool battle) { showPhase(battle ? LoginPhase::ENTER_BATTLE : LoginPhase::ENTER_GAME); },
         .progress = 0.7f});
}

void LoginPanelEditor::LoginBtn() {
    if (loginPending_) return;
    const std::string name = trimmed(textOf(loginUserObj));
    const std::string password = textOf(loginPwdObj);
    // The limits count bytes of the std::string and include the limit itself: a name of 32 bytes
    // passes, one of 33 gets the notice.
    if (name.empty() || password.empty() || name.size() > kMaxNameLength ||
        password.size() > kMaxPasswordLength) {
        LoginSteps::showNotice(Localization::Get("ui_input_logininfo", true));
        Services::current().get<LoginHost>().setAutoLoginType(AutoLoginType::ALT_NONE);
        return;
    }
    if (!isAllowLogin(name)) return;
    auto* channel = sdk();
    if (!channel) return;
    // Set before the request, so that a refusal delivered during the call can clear it again.
    setBusy(true);
    // The typed password goes into the login request only; the channel hears the name.
    login().focusLoginUserName = name;
    login().focusLoginPasswold = password;
    QVChannelSDK::SDKLoginData data;
    data.userId = name;
    data.ptName = data.loginPtName = ChannelHelper::instance().ptName();
    channel->LoginRequest(data.toJson());
}

// Relies on attemptLoginResult having run for this refusal. An empty name, as after a quick game,
// has no lock and falls through to the server's reason or the general failure text.
std::string LoginPanelEditor::refusalMessage() const {
    // The wrong password that locked the name says so, with the time left.
    const std::int32_t left = loginCDMap.secondsLeft(lastLoginUserName, HelperTimeTexts::GetTimeStampLong());
    if (!lastLoginUserName.empty() && left >= 1)
        return fmt::format(fmt::runtime(Localization::Get("ui_login_cd", true)), left);
    return LoginSteps::refusalText(login().refusalText);
}

// Remembers the name even when it refuses it, because attemptLoginResult books the later answer on
// lastLoginUserName. A name is locked from one full second left; at 0 it may try again.
bool LoginPanelEditor::isAllowLogin(const std::string& userName) {
    lastLoginUserName = userName;
    const std::int32_t left = loginCDMap.secondsLeft(userName, HelperTimeTexts::GetTimeStampLong());
    bool allowed = true;
    if (left >= 1) {
        // The format comes from the localization at run time, hence fmt::runtime. It is not
        // checked when compiling, and a text that asks for more than this one argument throws.
        LoginSteps::showNotice(fmt::format(fmt::runtime(Localization::Get("ui_login_cd", true)), left));
        allowed = false;
    }
    loginCDMap.saveLoginCD();
    return allowed;
}

void LoginPanelEditor::attemptLoginResult(bool isSuccess) {
    // Without a name, as after a quick game, there is nobody to count the result for.
    if (lastLoginUserName.empty()) return;
    if (loginCDMap.attemptLoginResult(lastLoginUserName, isSuccess, cdTimes,
                                      HelperTimeTexts::GetTimeStampLong()))
        loginCDMap.saveLoginCD();
}

void LoginPanelEditor::ConfirmRegister() {
    if (registering_) return;
    const std::string name = trimmed(textOf(registerUserObj));
    const std::string password = textOf(registerPwdObj);
    const std::string repeat = textOf(registerConfirmPwdObj);
    const std::string email = trimmed(textOf(registerEmailObj));
    if (password != repeat) {
        LoginSteps::showNotice(Localization::Get("ui_login_pwd_dif", true));
        return;
    }
    // The trimmed password is the one that is measured, registered and then used for the login: "
    // abc " counts as three characters.
    const std::string pw = trimmed(password);
    if (name.empty() || pw.empty() || name.size() > kMaxNameLength || pw.size() > kMaxPasswordLength) {
        LoginSteps::showNotice(Localization::Get("ui_input_logininfo", true));
        return;
    }
    auto* channel = sdk();
    if (!channel) return;
    // Held until the channel answers and not merely until TimeOut hides resLoadingObj, so a second
    // press cannot send another registration while the first is open.
    registering_ = true;
    setActive(resLoadingObj, true);
    // A countdown still running from an earlier registration just gets its ten seconds back; a
    // second TimeOut beside it would count outTime down twice as fast.
    outTime = kRegisterWaitSeconds;
    if (!timeOutRunning_) StartCoroutine(TimeOut());
    // The answer may come long after this method has returned, so the texts are captured by value.
    // Tips that are empty mean success, "skip" ends without a message, and other text is shown to
    // the player.
    channel->sdkRegister(name, pw, email, [this, name, pw, email](std::string tips) {
        registering_ = false;
        setActive(resLoadingObj, false);
        if (tips == "skip") return;
        if (!tips.empty()) {
            LoginSteps::showNotice(tips);
            return;
        }
        // Asked for again, since the active channel may have changed while the registration was
        // under way.
        auto* answered = sdk();
        if (!answered) return;
        // The new account logs in with what was registered; the kept account and the channel's login
        // data carry the name only.
        QVChannelSDK::SDKLoginData data;
        data.userId = name;
        data.ptName = data.loginPtName = answered->PlatformName();
        data.email = email;
        QVChannelSDK::BaseSDKGameObject::saveAccount(data);
        login().focusLoginUserName = name;
        login().focusLoginPasswold = pw;
        // The login after a registration does not pass isAllowLogin, so the name for the lock list
        // is set here.
        lastLoginUserName = name;
        setBusy(true);
        answered->onLoginResult(data.toJson());
    });
}

// Hides resLoadingObj after ten waits of a second. An answer that comes earlier does not stop it:
// it counts on, and a registration started meanwhile finds timeOutRunning_ set and shares it.
engine::Routine LoginPanelEditor::TimeOut() {
    timeOutRunning_ = true;
    while (outTime > 0) {
        co_await engine::WaitForSeconds{1.0};
        outTime -= 1;
    }
    outTime = kRegisterWaitSeconds;
    timeOutRunning_ = false;
    setActive(resLoadingObj, false);
}

void LoginPanelEditor::onClickQucikGame() {
    if (quickGamePending_ || loginPending_) return;
    auto* channel = sdk();
    if (!channel) return;
    quickGamePending_ = true;
    // What was typed for an earlier login must not go along with a quick game, and the empty last
    // name keeps its result out of the lock list.
    login().focusLoginUserName.clear();
    login().focusLoginPasswold.clear();
    lastLoginUserName.clear();
    channel->sdkQuickGame([this](std::string, std::string tips) {
        quickGamePending_ = false;
        if (!tips.empty()) LoginSteps::showNotice(tips);
    });
}

// The channel's answer, bound in Start. On success loginPending_ is left as it is, so a login
// begun with LoginBtn stays closed to further presses until it is refused or the account part
// returns.
void LoginPanelEditor::onLoginCallback(bool success) {
    if (!success) {
        setBusy(false);
        OnPopMsgAndQuitGame(loginPhaseText(LoginPhase::LOGIN_FAILURE));
        return;
    }
    accountChosen_ = true;
    setActive(loginAccPart, false);
    OnStart();
}

void LoginPanelEditor::LoginByFacebook() {
    SocialManager* social = SocialManager::instance();
    auto* connector = social ? social->curActive() : nullptr;
    if (!connector) return;
    // One callback for every press; it holds the panel weakly, as the answer may outlive it.
    if (!socialLogin_) {
        engine::Ref<LoginPanelEditor> self(this);
        socialLogin_ = Callback<QVSocialFriend::SFResult>([self](QVSocialFriend::SFResult result) {
            if (self) self->onSocialLogin(result);
        });
    }
    connector->sfLogin(socialLogin_);
}

// Turns the network's answer into a login result for the channel. Connector and channel are looked
// up anew, as either may be gone by now, and without both the answer is dropped.
void LoginPanelEditor::onSocialLogin(const QVSocialFriend::SFResult& result) {
    if (result.result != QVSocialFriend::SFResultType::SFR_SUCCESS) {
        Logger::Log("social login: " + result.error, "white");
        return;
    }
    SocialManager* social = SocialManager::instance();
    auto* connector = social ? social->curActive() : nullptr;
    auto* channel = sdk();
    if (!connector || !channel) return;
    QVChannelSDK::SDKLoginData data;
    data.userId = connector->user.guid;
    data.loginToken = connector->getUserToken();
    data.ptName = ChannelHelper::instance().ptName();
    // Only loginPtName names the social network; ptName stays the channel's own, whereas the login
    // by name sets both to the same value.
    data.loginPtName = "facebook";
    channel->onLoginResult(data.toJson());
}

}  // namespace game
