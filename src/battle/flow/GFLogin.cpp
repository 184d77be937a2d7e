#include "battle/flow/GFLogin.h"

#include "base/Services.h"
#include "core/ClientConfig.h"
#include "data/UiService.h"
#include "engine/SceneManager.h"
#include "platform/NetworkService.h"

namespace game {

void GFLogin::gfLoad() {
    auto& services = Services::current();
    services.get<NetworkService>().closeLogicServerConnection();
    engine::SceneManager::LoadScene(ClientConfig::LEVEL_KEY_LOGIN);
    services.get<UiService>().showPanel("LoginPanel", true, false);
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
