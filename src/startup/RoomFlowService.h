#pragma once
#include "services/room_team/RoomTeamServices.h"

namespace game {

// The game manager as the room and team services reach it.
class RoomFlowService final : public RoomFlow {
public:
    void loadFrame(const std::string& frameName) override;
    void gc(bool unloadUnusedAssets, bool gc, float delayTime) override;
    bool startRoutine(engine::Routine routine, engine::RoutineHandle& handle) override;
    void stopRoutine(engine::RoutineHandle& handle) override;
    bool isSimpleOperate() override;
    int netAlert() override;
};

}  // namespace game
