#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "services/room_team/RMKillMsg.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace game::protocol {
class RoomTank;
}

namespace game {

class BaseRankWindow;

// The score board inside the battle: the room's panes by battle type, refreshed once a second while
// it shows.
class FightingTeamRankWindow : public engine::Component {
public:
    static constexpr double kRefreshSeconds = 1.0;

    engine::Ref<engine::ui::Text> usScoreTx, themScoreTx, resultTitleObj, resultTitleObj2;
    std::string curPlayMode;
    engine::Ref<engine::Transform> rankRoot, rankRoot3, rankRoot4, windowTrans;
    engine::Ref<engine::GameObject> rankrootObj, slitline;
    std::int32_t roomUserMaxCount = 0;
    engine::Ref<BaseRankWindow> baseRankWindow, baseRankWindow2;
    bool isDirty = false;
    // How many refreshes ran, for whoever watches the board.
    int refreshCount = 0;

    void onInit();
    void onOpen();
    void onRefresh();
    // The board's close button and a rebirth of the player's tank hide the board itself.
    void CloseWindow();
    void selfTankRevive(std::shared_ptr<protocol::RoomTank> tank);
    void killupdate(RMKillMsg) { isDirty = true; }
    void ContributeUpdate() { isDirty = true; }
    void roominupdate(std::shared_ptr<protocol::RoomTank>, std::int64_t) { isDirty = true; }

    void OnEnable() override;
    void OnDisable() override;

    static void describe(engine::TypeBuilder<FightingTeamRankWindow>& t);

private:
    engine::Routine refreshLater();
    void listen(bool on);
    void setTitle();
    bool listening_ = false;
    engine::RoutineHandle pending_;
    Callback<std::shared_ptr<protocol::RoomTank>> revive_;
    Callback<RMKillMsg> kill_;
    Callback<> contribute_;
    Callback<std::shared_ptr<protocol::RoomTank>, std::int64_t> enter_;
};

}  // namespace game
