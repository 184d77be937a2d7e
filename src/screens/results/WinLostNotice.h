#pragma once
#include <cstdint>

#include "engine/Routine.h"
#include "screens/results/ResultRoom.h"
#include "ui/Window.h"

namespace game {

// The short notice at the end of a duel, team or capture battle: the outcome's effect and sound, then,
// 3 s later, the script result window "BattleResultWindow" (in the scripted first battle, the way out
// of the room).
class WinLostNotice : public Window {
public:
    static constexpr const char* kWindowName = "WinLostNotice";
    static constexpr double kHandOverSeconds = 3.0;

    std::int64_t curExp = 0, curLv = 0, mvpUserID = 0, isUp = 0;
    std::int32_t curteamscore = 0;
    engine::Ref<engine::GameObject> winEffectObj, lostEffectObj, drawEffectObj, continueBtn;
    results::Outcome outcome = results::Outcome::NONE;

    WinLostNotice() { WindowLevel = 15; }

    bool onCancelTriggerFunc() override { return true; }
    void open(const WindowParams* params) override;
    void close(bool playTween) override;

    static void describe(engine::TypeBuilder<WinLostNotice>& t);

private:
    engine::Routine handOver();
    bool handedOver_ = false;
};

}  // namespace game
