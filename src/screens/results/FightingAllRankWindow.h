#pragma once
#include <vector>

#include "core/Callback.h"
#include "services/room_team/RMKillMsg.h"
#include "ui/Window.h"

namespace game::protocol {
class RoomTank;
}

namespace game {

class FightingRankItem;

// A window of every room member in kill order on its fixed rows.
class FightingAllRankWindow : public Window {
public:
    std::vector<engine::Ref<engine::GameObject>> FightRankItems;

    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    // Covering and uncovering keep the board as it is, without animation.
    void justShow() override {}
    void justHidden(engine::GameObject*) override {}

    void CloseWindow();
    void selfTankRevive(std::shared_ptr<protocol::RoomTank> tank);
    void refreshItems();
    void killed(RMKillMsg) { refreshItems(); }

    static void describe(engine::TypeBuilder<FightingAllRankWindow>& t);

private:
    void listen(bool on);
    Callback<std::shared_ptr<protocol::RoomTank>> revive_;
    Callback<RMKillMsg> kill_;
};

}  // namespace game
