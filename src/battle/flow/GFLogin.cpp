#include "battle/flow/GFLogin.h"

#include "base/Services.h"
#include "core/ClientConfig.h"
#include "data/UiService.h"
#include "engine/SceneManager.h"
#include "net/GameNet.h"

namespace game {

void GFLogin::gfLoad() {
    if (GameNet* net = GameNet::instance()) net->CloseLogicServerConnection();
    engine::SceneManager::LoadScene(ClientConfig::LEVEL_KEY_LOGIN);
    auto& ui = Services::current().get<UiService>();
    ui.showPanel(loginPanelName, true, false);
    // The login frame has no loading screen of its own; the one of the start-up goes now.
    ui.closeLoading(false);
}

engine::Routine GFLogin::gfPreload(Callback<float> loadProcess) {
    float progress = 0;
    do {
        progress += 0.1f;
        if (loadProcess) loadProcess(progress);
        co_await engine::NextFrame{};
    } while (progress < 1);
    if (loadProcess) loadProcess(1.0f);
}

}  // namespace game
