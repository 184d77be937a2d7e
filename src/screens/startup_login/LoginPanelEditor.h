#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "platform/SocialFriendUserData.h"
#include "screens/startup_login/LoginCD.h"
#include "screens/startup_login/LoginPhase.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class UISliderRun;

// The login screen with an account part: after the loader it waits for the player's choice (quick game,
// login with a name and password, registration), which the channel SDK answers with its login result;
// then it connects and logs in like the plain login screen. Wrong passwords lock the name for a while.
class LoginPanelEditor : public Window {
public:
    static constexpr std::size_t kMaxNameLength = 32;
    static constexpr std::size_t kMaxPasswordLength = 64;
    static constexpr float kRegisterWaitSeconds = 10;

    engine::Ref<engine::GameObject> loadingPart, serverPart, loginAccPart, resLoadingObj;
    engine::Ref<engine::ui::Image> blackMask;
    engine::Ref<UISliderRun> uiBar;
    engine::Ref<engine::ui::Text> loadingDesc, updateDesc, uiLoadTextObj, versionObj;
    engine::Ref<engine::ui::Button> loginBtn;
    engine::Ref<engine::ui::InputField> registerUserObj, registerPwdObj, registerConfirmPwdObj,
        registerEmailObj;
    engine::Ref<engine::ui::InputField> loginUserObj, loginPwdObj;

    LoginPhase loginPhase = LoginPhase::APP_CHECK_VERSION;
    float curLoginProcess = 0;
    LoginCDMap loginCDMap;
    std::string lastLoginUserName;
    std::vector<std::int32_t> cdTimes;
    float outTime = kRegisterWaitSeconds;

    void Start() override;
    void close(bool playTween) override;

    void DelayStart();
    void OnStart();
    void SetProcessBar(float newValue, bool isFocus);
    void OnSliderValueChange(float value);
    void OnPopMsgAndQuitGame(const std::string& msg);
    void LoginBtn();
    bool isAllowLogin(const std::string& userName);
    // The retry's text after a refused login: the lock with its time, or the server's reason.
    std::string refusalMessage() const;
    void attemptLoginResult(bool isSuccess);
    void ConfirmRegister();
    void onClickQucikGame();
    void onLoginCallback(bool success);
    void onSelectRegion(const std::string& serverArea);
    void RessetBar();
    // The social network's login through the platform's active social connector.
    void LoginByFacebook();

    // Whether a registration, a quick game or an account login waits for its answer.
    bool registering() const { return registering_; }
    bool quickGamePending() const { return quickGamePending_; }

    static void describe(engine::TypeBuilder<LoginPanelEditor>& t);

private:
    engine::Routine fadeMask();
    engine::Routine checkPrepareOk();
    engine::Routine StartLoad();
    engine::Routine connectAndLogin();
    engine::Routine TimeOut();
    void showPhase(LoginPhase phase);
    void showAccountPart();
    void setBusy(bool busy);
    void onSocialLogin(const QVSocialFriend::SFResult& result);

    bool accountChosen_ = false;  // the SDK's login result came: the flow goes on to the login
    bool registering_ = false;
    bool timeOutRunning_ = false;
    bool quickGamePending_ = false;
    bool loginPending_ = false;
    Callback<QVSocialFriend::SFResult> socialLogin_;
};

}  // namespace game
