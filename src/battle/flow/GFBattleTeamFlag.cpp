/*
 * Drives the loading bar in two stages: the object preload fills the first half, then the routine
 * polls for the room server every 0.2 s and reports 1 once it is connected.
 */
#include "battle/flow/GFBattleTeamFlag.h"

#include <memory>

#include "base/Services.h"
#include "battle/flow/FrameHost.h"
#include "net/GameNet.h"

namespace game {

engine::Routine GFBattleTeamFlag::gfPreload(Callback<float> loadProcess) {
    auto progress = std::make_shared<float>(0.0f);
    const auto report = [loadProcess](float v) {
        if (loadProcess) loadProcess(v);
    };
    Services::current().get<FrameHost>().preloadObjects(false, [progress, report](float f) {
        if (f <= *progress) return;
        *progress = f;
        report(*progress / 2);
    });
    // The bar also climbs by itself, so without a single preload report this stage ends after
    // about 500 frames.
    while (*progress < 1) {
        *progress += 0.002f;
        report(*progress / 2);
        co_await engine::NextFrame{};
    }
    for (;;) {
        co_await engine::WaitForSeconds{0.2};
        const GameNet* net = GameNet::instance();
        if (net && net->isRoomServerConnect()) {
            report(1.0f);
            co_return;
        }
        *progress += 0.01f;
        report(*progress);
    }
}

}  // namespace game
