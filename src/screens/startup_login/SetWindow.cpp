/*
 * Drives the main settings screen, where a toggle takes effect and is stored on the tap itself,
 * with no confirmation step. Opening subscribes to the account, social login and VIP events and
 * then fills the icons from PlayerPrefs and SettingsHost; closing or destroying the window
 * unsubscribes. Social login and logout are only started here, and the buttons follow when the
 * matching event arrives. Logging out, quitting and writing off go through an inform window whose
 * callback does the work.
 */
#include "screens/startup_login/SetWindow.h"

#include <filesystem>

#include "base/Services.h"
#include "core/GameEvents.h"
#include "core/MemberListener.h"
#include "core/Messenger.h"
#include "data/DataReward.h"
#include "data/Localization.h"
#include "data/UiService.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperStanding.h"
#include "net/Account.h"
#include "net/LoginCaster.h"
#include "net/LoginHost.h"
#include "net/Player.h"
#include "platform/BrevantoManager.h"
#include "platform/GameFlow.h"
#include "protocol/account_items/user.h"
#include "resources/AudioManager.h"
#include "resources/TankLoader.h"
#include "screens/startup_login/OpenLink.h"
#include "screens/startup_login/SettingsHost.h"
#include "services/social/SocialManager.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr const char* kName = "SetWindow";

// Goes through the audio manager when there is one, and otherwise writes the preference directly,
// so the setting is kept even when no manager exists.
void storeVolume(const char* key, float volume) {
    if (AudioManager* audio = AudioManager::instance())
        audio->admSetVolumeSetting(key, volume);
    else
        engine::PlayerPrefs::SetFloat(key, volume);
}

SettingsHost& settings() {
    return Services::current().get<SettingsHost>();
}

// Sends the same event as the confirmation in the controls sub-window, so listeners need not know
// where vibration was switched.
void vibrationChanged(bool on) {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_VIBRATE_UPDATE), on, false);
}

bool socialLoggedIn() {
    const SocialManager* social = SocialManager::instance();
    return social && social->isLogin();
}

// Shows an inform window and returns at once; the method travels with the request and runs later,
// if at all. Callbacks should therefore look up what they need when they run and not rely on what
// was true when the window was shown.
void confirm(const std::string& message, bool closeButton, std::function<void()> method) {
    InformWindowRequest request;
    request.msgText = message;
    request.btnText = Localization::Get("ui_makesure");
    request.isCloseBtn = closeButton;
    request.method = std::move(method);
    Services::current().get<UiService>().showInformWindow(request);
}

}  // namespace

void SetWindow::describe(engine::TypeBuilder<SetWindow>& t) {
    t.inherit<Window>()
        .field("bg_sound", &SetWindow::bg_sound)
        .field("game_sound", &SetWindow::game_sound)
        .field("CityList", &SetWindow::CityList)
        .field("QuitGamePart", &SetWindow::QuitGamePart)
        .field("VipObj", &SetWindow::VipObj)
        .field("VipText", &SetWindow::VipText)
        .field("versionObj", &SetWindow::versionObj)
        .field("LogoutText", &SetWindow::LogoutText)
        .field("BgmSoundIsOnIcon", &SetWindow::BgmSoundIsOnIcon)
        .field("PlaySoundIsOnIcon", &SetWindow::PlaySoundIsOnIcon)
        .field("ShowSelfIsonIcon", &SetWindow::ShowSelfIsonIcon)
        .field("UseShakeIsonIcon", &SetWindow::UseShakeIsonIcon)
        .field("UseAutoLockIsonIcon", &SetWindow::UseAutoLockIsonIcon)
        .field("UseHighQAIsonIcon", &SetWindow::UseHighQAIsonIcon)
        .field("LinkButton", &SetWindow::LinkButton)
        .field("ChangeUserBtn", &SetWindow::ChangeUserBtn)
        .field("LinkDDObj", &SetWindow::LinkDDObj)
        .field("LinkDDCount", &SetWindow::LinkDDCount)
        .method("BgmSound", &SetWindow::BgmSound)
        .method("PlaySound", &SetWindow::PlaySound)
        .method("OnVeluechange", &SetWindow::OnVeluechange)
        .method("UseHighQA", &SetWindow::UseHighQA)
        .method("UseAutoLock", &SetWindow::UseAutoLock)
        .method("UseShake", &SetWindow::UseShake)
        .method("ShowSelf", &SetWindow::ShowSelf)
        .method("LinkFB", &SetWindow::LinkFB)
        .method("ChickOutFB", &SetWindow::ChickOutFB)
        .method("ChangeFacebookUser", &SetWindow::ChangeFacebookUser)
        .method("GameCenterBand", &SetWindow::GameCenterBand)
        .method("GooglePlayBand", &SetWindow::GooglePlayBand)
        .method("GameCenterAccountClean", &SetWindow::GameCenterAccountClean)
        .method("SetEula", &SetWindow::SetEula)
        .method("SetTos", &SetWindow::SetTos)
        .method("SetPrivacypolicy", &SetWindow::SetPrivacypolicy)
        .method("ShowControlWindow", &SetWindow::ShowControlWindow)
        .method("ShowlangWindow", &SetWindow::ShowlangWindow)
        .method("ShowPicQAWindow", &SetWindow::ShowPicQAWindow)
        .method("ShowOtherWindow", &SetWindow::ShowOtherWindow)
        .method("openGiftExchargeWindow", &SetWindow::openGiftExchargeWindow)
        .method("OpenInviteWindow", &SetWindow::OpenInviteWindow)
        .method("SendBug", &SetWindow::SendBug)
        .method("QuitGame", &SetWindow::QuitGame)
        .method("WriteOff", &SetWindow::WriteOff)
        .method("CloseWindow", &SetWindow::CloseWindow)
        .method("PlayButtonSound", &SetWindow::PlayButtonSound);
}

void SetWindow::Awake() {
    WindowLevel = 25;
    if (auto* text = versionObj.get()) text->setText("v" + Services::current().get<LoginHost>().appVersion());
}

void SetWindow::mark(engine::Ref<engine::ui::Image>& icon, bool on) {
    if (auto* image = icon.get()) image->setEnabled(on);
}

// Covers a window destroyed without being closed: the listeners are bound to this object and must
// not outlive it.
void SetWindow::OnDestroy() {
    if (subscribed_) subscribe(false);
}

// Adds or removes the whole set of listeners with the same code, so the two directions cannot
// drift apart. A new event belongs in this list only. Callers check subscribed_ first, which keeps
// a repeated open from registering twice and a repeated close from removing twice.
void SetWindow::subscribe(bool add) {
    using E = GameEvents;
    subscribed_ = add;
    listenMember<>(add, gameEventName(E::EVT_ACCOUNT_BIND_FB), this, &SetWindow::refreshLinkReward);
    listenMember<std::string, bool>(add, gameEventName(E::EVT_SOCIAL_FB_LOGIN), this,
                                    &SetWindow::onSocialLogin);
    listenMember<>(add, gameEventName(E::EVT_USER_VIP_UPDATE), this, &SetWindow::refreshVip);
    listenMember<>(add, gameEventName(E::EVT_SOCIAL_FB_LOGOUT), this, &SetWindow::refreshLinks);
}

void SetWindow::open(const WindowParams* params) {
    // Subscribed before the contents are filled, so a change announced from here on reaches the
    // window.
    if (!subscribed_) subscribe(true);
    Window::open(params);
    // The object passed under "lockRoot" is kept for CloseWindow, which activates it.
    lockRootObj = paramObject(params, "lockRoot");
    refresh();
    refreshVip();
}

void SetWindow::close(bool playTween) {
    if (subscribed_) subscribe(false);
    Window::close(playTween);
}

void SetWindow::onSocialLogin(std::string, bool ok) {
    // A failed login changes nothing, so the buttons stay as they are. The social id is not used.
    if (ok) refreshLinks();
}

// Shows one of two buttons: linking while logged out, changing the account while logged in. If the
// layout has neither, the login state is not even asked for.
void SetWindow::refreshLinks() {
    if (!LinkButton && !ChangeUserBtn) return;
    const bool linked = socialLoggedIn();
    if (auto* link = LinkButton.get()) link->gameObject()->SetActive(!linked);
    if (auto* change = ChangeUserBtn.get()) change->gameObject()->SetActive(linked);
}

// The badge advertises the reward for linking until it has been collected. Without a social
// manager the reward counts as not collected and the badge is shown.
void SetWindow::refreshLinkReward() {
    auto* badge = LinkDDObj.get();
    const SocialManager* social = SocialManager::instance();
    if (social && social->isGetSocialLoginReward) {
        if (badge) badge->SetActive(false);
        return;
    }
    if (badge) badge->SetActive(true);
    // With no reward amount known, the badge appears with its text unchanged; an amount of 50
    // reads "+50".
    if (const auto crystals = bindRewardCrystals(); crystals && LinkDDCount)
        LinkDDCount->setText("+" + std::to_string(*crystals));
}

void SetWindow::refresh() {
    refreshLinks();
    refreshLinkReward();
    if (auto* list = CityList.get()) list->SetActive(false);
    // Any volume above zero counts as on, and a volume never stored counts as 1. A stored 0.3
    // therefore lights the icon just as 1 does.
    isBgmOn = engine::PlayerPrefs::GetFloat("Audio_BG_Volume", 1) > 0;
    isPlaysoundOn = engine::PlayerPrefs::GetFloat("Audio_UI_Volume", 1) > 0;
    isShowSelf = engine::PlayerPrefs::GetInt("PPF_ADDRESS_USE", 1) == 1;
    isUseShake = engine::PlayerPrefs::GetInt("Vibrate", 0) == 1;
    mark(BgmSoundIsOnIcon, isBgmOn);
    mark(PlaySoundIsOnIcon, isPlaysoundOn);
    mark(ShowSelfIsonIcon, isShowSelf);
    mark(UseShakeIsonIcon, isUseShake);
    mark(UseAutoLockIsonIcon, settings().autoLock());
    mark(UseHighQAIsonIcon, !settings().qualityLow());
    if (auto* quit = QuitGamePart.get()) quit->SetActive(true);
    if (auto* text = LogoutText.get()) text->setText(Localization::Get("ui_game_mail"));
}

// Also runs on the VIP update event, so it clears the badge and the text again when the status
// ends. A layout without the text skips the badge as well.
void SetWindow::refreshVip() {
    if (!VipText) return;
    const Player* player = Player::current();
    const bool vip = player && player->user && HelperStanding::hlpGetPlyVipIsOn();
    if (auto* badge = VipObj.get()) badge->SetActive(vip);
    // The player and user pointers are followed only when vip is true, which already implies that
    // both exist.
    VipText->setText(vip ? std::to_string(player->user->vip()) : std::string());
}

void SetWindow::BgmSound() {
    storeVolume("Audio_BG_Volume", isBgmOn ? 0.0f : 1.0f);
    isBgmOn = !isBgmOn;
    mark(BgmSoundIsOnIcon, isBgmOn);
}

// One switch covers interface and effect sounds, so both keys get the same value. refresh reads
// only the interface key and relies on the two being equal.
void SetWindow::PlaySound() {
    const float volume = isPlaysoundOn ? 0.0f : 1.0f;
    storeVolume("Audio_UI_Volume", volume);
    storeVolume("Audio_Effect_Volume", volume);
    isPlaysoundOn = !isPlaysoundOn;
    mark(PlaySoundIsOnIcon, isPlaysoundOn);
}

void SetWindow::OnVeluechange(std::string sliderName) {
    if (sliderName == "bg_sound" && bg_sound) {
        storeVolume("Audio_BG_Volume", bg_sound->value());
    } else if (sliderName == "game_sound" && game_sound) {
        storeVolume("Audio_UI_Volume", game_sound->value());
        storeVolume("Audio_Effect_Volume", game_sound->value());
    }
}

void SetWindow::UseHighQA() {
    // Negates the stored low-quality flag, while the icon stands for high quality and so gets the
    // opposite. With low stored as true, low becomes false here and the icon lights up.
    const bool low = !settings().qualityLow();
    settings().setQualityLow(low);
    mark(UseHighQAIsonIcon, !low);
}

void SetWindow::UseAutoLock() {
    // Reads the current value from the host instead of a member flag, so a change made elsewhere
    // while the window is open is respected.
    const bool on = !settings().autoLock();
    settings().setAutoLock(on);
    mark(UseAutoLockIsonIcon, on);
}

void SetWindow::UseShake() {
    isUseShake = !isUseShake;
    engine::PlayerPrefs::SetInt("Vibrate", isUseShake ? 1 : 0);
    mark(UseShakeIsonIcon, isUseShake);
    // Announced after the preference is stored, so a listener that reads it sees the new value.
    vibrationChanged(isUseShake);
}

// isShowSelf still holds the old state in the branches and flips only at the end, so the first
// branch is the one that switches the display off.
void SetWindow::ShowSelf() {
    if (isShowSelf) {
        engine::PlayerPrefs::SetInt("PPF_ADDRESS_USE", 0);
        LoginCaster::sevUserPositionOpenRequest(false);
    } else {
        engine::PlayerPrefs::SetInt("PPF_ADDRESS_USE", 1);
        engine::PlayerPrefs::SetInt("PPF_ADDRESS_POSITION_EXIST", 0);
        // Both preferences are written before the address check starts, so it runs with the
        // display already on. The server is told last.
        LoginCaster::lgcCheckAddress();
        LoginCaster::sevUserPositionOpenRequest(true);
    }
    isShowSelf = !isShowSelf;
    mark(ShowSelfIsonIcon, isShowSelf);
}

void SetWindow::LinkFB() {
    PlayButtonSound();
    // Only starts the login. The buttons change in onSocialLogin once the login event reports
    // success.
    if (SocialManager* social = SocialManager::instance(); social && !social->isLogin()) social->FBLogin();
}

void SetWindow::ChickOutFB() {
    PlayButtonSound();
    if (!socialLoggedIn()) return;
    confirm(Localization::Get("ui_outfb_des"), true, [] {
        // The manager is fetched again because the player may confirm much later, when the
        // instance seen at the tap could be gone.
        if (SocialManager* social = SocialManager::instance()) social->somFBLogout();
    });
}

void SetWindow::ChangeFacebookUser() {
    PlayButtonSound();
    // No null check is needed on the instance: socialLoggedIn is true only if one exists. The link
    // buttons are updated by the logout event.
    if (socialLoggedIn()) SocialManager::instance()->somFBLogout();
}

void SetWindow::GameCenterAccountClean() {
    const TankLoader* loader = TankLoader::instance();
    // The message is the configured address, or empty when the loader, its config or the entry is
    // missing. No callback is attached, so confirming triggers no action of this window.
    confirm(loader && loader->ptConfig ? loader->ptConfig->serviceEmail.value_or("") : "", false, nullptr);
}

void SetWindow::SetEula() {
    PlayButtonSound();
    BrevantoManager::PopTermURL(BrevantoManager::TERM_URL::URL_EULA);
}

void SetWindow::SetTos() {
    PlayButtonSound();
    BrevantoManager::PopTermURL(BrevantoManager::TERM_URL::URL_TOS);
}

void SetWindow::SetPrivacypolicy() {
    PlayButtonSound();
    BrevantoManager::PopTermURL(BrevantoManager::TERM_URL::URL_PRIVACYPOLICY);
}

// Opens any sub-window by name with the zoom tween. The name must match the one the target window
// closes itself with, for example "SetChangLangMaxWindow".
void SetWindow::openSub(const std::string& name) {
    HelperGeneral::hlpPlyButtonSound();
    UIManager::ShowRequest request;
    request.tweenType = TweenType::ZOOM;
    UIManager::UIMShowWindow(name, nullptr, request);
}

void SetWindow::SendBug() {
    HelperGeneral::hlpPlyButtonSound();
    const TankLoader* loader = TankLoader::instance();
    // Opens the configured link rather than the report window; without a configured link an empty
    // string is passed on.
    openAllowedLink(loader && loader->ptConfig ? loader->ptConfig->fbShareURL.value_or("") : "");
}

void SetWindow::QuitGame() {
    HelperGeneral::hlpPlyButtonSound();
    // Built by hand because confirm has no parameter for uiOrder, which this request sets.
    InformWindowRequest request;
    request.msgText = Localization::Get("ui_game_quit_des");
    request.btnText = Localization::Get("ui_makesure");
    request.isCloseBtn = true;
    request.uiOrder = 99;
    request.method = [] { engine::Application::Quit(); };
    Services::current().get<UiService>().showInformWindow(request);
}

// Nothing is deleted before the player confirms. The steps in the callback must keep their order:
// the restart comes last, so the new run finds neither the old preferences nor the account file.
void SetWindow::WriteOff() {
    confirm(Localization::Get("ui_writeoff_des"), true, [] {
        engine::PlayerPrefs::DeleteAll();
        // Writes the deletion out at once instead of leaving it to a later save, which the restart
        // might not wait for.
        engine::PlayerPrefs::Save();
        std::error_code ec;
        // The error_code overload reports trouble without throwing. A file that does not exist is
        // no error, and the restart follows whatever the result.
        std::filesystem::remove(LoginCaster::accountFilePath(), ec);
        // Nothing of the old account may act on in this run: the client starts as on a first start.
        Services::current().get<GameFlow>().restartGame();
    });
}

void SetWindow::CloseWindow() {
    HelperGeneral::hlpPlyCloseBtnSound();
    // Done here and not in close, so the object is activated only when the window is left through
    // this method. An object that was not given or no longer exists is skipped.
    if (auto* root = lockRootObj.get()) root->SetActive(true);
    UIManager::UIMCloseWindow(kName, true, false);
}

void SetWindow::PlayButtonSound() {
    HelperGeneral::hlpPlyButtonSound();
}

}  // namespace game
