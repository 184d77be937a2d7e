#include "battle/flow/GFLogin.h"

#include "core/ClientConfig.h"
#include "core/GameManagerHooks.h"
#include "engine/SceneManager.h"

namespace game {

void GFLogin::gfLoad() {
    if (GameManagerHooks::closeLogicServerConnection) GameManagerHooks::closeLogicServerConnection();
    engine::SceneManager::LoadScene(ClientConfig::LEVEL_KEY_LOGIN);
    if (GameManagerHooks::showPanel) GameManagerHooks::showPanel("LoginPanel", true, false);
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
