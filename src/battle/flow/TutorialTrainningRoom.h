#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "battle/flow/LocalRoomBase.h"
#include "core/Callback.h"

namespace game {

class Timer;

// The local room of the scripted first battle: the player cannot die, the enemies fall easily, the
// tutorial steps are announced, and the result comes a second after the tutorial asks for it.
class TutorialTrainningRoom : public LocalRoomBase {
public:
    TutorialTrainningRoom();
    ~TutorialTrainningRoom() override;

    std::string getRoomType() const override { return "TUTORIAL_FB"; }
    void onKill(std::int64_t killer, std::int64_t killed) override;
    void onResult() override;
    void onInit() override;
    void onFini() override;
    bool onUpdate() override;
    void offlineOtherTankCreated(const Tank& tank) override;
    void offlineRoomInCreator() override { LocalRoomBase::offlineRoomInCreator(); }
    void offlineRoomGotTrigger(std::int64_t guid) override;
    void offlineUseTmpEquip(const std::string& itemno, std::int64_t guid) override;
    std::int32_t calcLeftHealthDamage(const protocol::RoomTank& targetTank, std::int32_t srcAttack) override;
    void offlineResetTankProperty(protocol::RoomTank& rmTank) override;
    bool _onResult();

    std::int32_t leftEnemyCount = 4;
    bool isStart = false;
    bool isPlayerBeFirstHit = true;
    bool isFirstGotTrigger = true;
    bool isFirstGotSupperWeapon = true;

private:
    void stopListening();

    Callback<> showResult_;
    bool listening_ = false;
    std::shared_ptr<Timer> resultTimer_;
};

}  // namespace game
