#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// The settings screen: sound, vibration, target lock, graphics quality and the own location, each
// stored at once; linking the social account and its reward; the settings sub-windows; quitting;
// writing the account off the device.
class SetWindow : public Window {
public:
    engine::Ref<engine::ui::Slider> bg_sound, game_sound;
    engine::Ref<engine::GameObject> CityList, QuitGamePart, VipObj, lockRootObj, LinkDDObj;
    engine::Ref<engine::ui::Button> LinkButton, ChangeUserBtn;
    engine::Ref<engine::ui::Text> LinkDDCount;
    engine::Ref<engine::ui::Text> VipText, versionObj, LogoutText;
    engine::Ref<engine::ui::Image> BgmSoundIsOnIcon, PlaySoundIsOnIcon, ShowSelfIsonIcon, UseShakeIsonIcon,
        UseAutoLockIsonIcon, UseHighQAIsonIcon;
    bool isBgmOn = true, isPlaysoundOn = true, isShowSelf = true, isUseShake = false;

    void Awake() override;
    void OnDestroy() override;
    void open(const WindowParams* params) override;
    void close(bool playTween) override;

    void BgmSound();
    void PlaySound();
    void OnVeluechange(std::string sliderName);
    void UseHighQA();
    void UseAutoLock();
    void UseShake();
    void ShowSelf();
    // The social account: log in when none is; log out after a confirmation, or at once to change it.
    void LinkFB();
    void ChickOutFB();
    void ChangeFacebookUser();
    void GameCenterBand() { PlayButtonSound(); }
    void GooglePlayBand() { PlayButtonSound(); }
    // Names the customer service's address.
    void GameCenterAccountClean();
    void SetEula();
    void SetTos();
    void SetPrivacypolicy();
    void ShowControlWindow() { openSub("SetControlMaxWindow"); }
    void ShowlangWindow() { openSub("SetChangLangMaxWindow"); }
    void ShowPicQAWindow() { openSub("SetPicQAMaxWindow"); }
    void ShowOtherWindow() { openSub("SetOtherMaxWindow"); }
    void openGiftExchargeWindow() { openSub("GiftExchangeWindow"); }
    void OpenInviteWindow() { openSub("InviteWindow"); }
    void SendBug();
    void QuitGame();
    // Asks first, naming what goes; then every preference and the saved account file are deleted and
    // the client starts anew, as on a first start.
    void WriteOff();
    void CloseWindow();
    void PlayButtonSound();

    static void describe(engine::TypeBuilder<SetWindow>& t);

private:
    void refresh();
    void refreshLinks();
    void refreshLinkReward();
    void refreshVip();
    void onSocialLogin(std::string socialId, bool ok);
    void subscribe(bool add);
    void openSub(const std::string& name);
    static void mark(engine::Ref<engine::ui::Image>& icon, bool on);

    bool subscribed_ = false;
};

}  // namespace game
