#pragma once
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "screens/startup_login/LoginPhase.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class UISliderRun;
enum class LoadState;

// The first screen of every run: both halves of the loader, the channel SDK's login, the login server,
// the login and the entry into a running battle or the game, with one bar and one phase line, and a
// message with a retry for every failure.
class LoginPanel : public Window {
public:
    engine::Ref<engine::ui::Text> loadingDesc, updateDesc, uiLoadTextObj, versionObj;
    engine::Ref<UISliderRun> proccessObj;
    engine::Ref<engine::GameObject> proccessGo, startBtn, fixedBtn, serviceBtn;
    float curProcess = 0;

    void Start() override;
    void close(bool playTween) override;

    void Startup();
    void onLoginCallback(bool success);
    void ErrorWaitStartup();
    void onClickStartButton() { Startup(); }
    void onClickFixButton();
    void onClickServiceButton();
    void SetProcessBar(float newValue, bool isFocus = false);
    void OnPopMsgAndQuitGame(const std::string& msg, std::function<void()> callback);

    // The bar's value (0 without a bar) and the phase line's text, for tests and tools.
    float barValue() const;
    const std::string& phaseText() const;

    static void describe(engine::TypeBuilder<LoginPanel>& t);

private:
    engine::Routine prepareResource();
    engine::Routine loadResource();
    void sdkLogin();
    void connectServer();
    engine::Routine connectRoutine();
    engine::Routine loginGameServer();
    void showPhase(LoginPhase phase);
    void setText(engine::Ref<engine::ui::Text>& text, const std::string& value);
    void setActive(engine::Ref<engine::GameObject>& object, bool active);
};

}  // namespace game
