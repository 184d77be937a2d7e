#pragma once
#include <memory>
#include <string>

#include "core/Callback.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace game {

class LuaFunction;

// A cooldown image: its radial fill runs from full to empty (or empty to full) over a time counted in
// real time, then calls back.
class CDComponent : public engine::ui::Image {
public:
    bool disableKeep = false;
    bool reverse_ = true;
    Callback<> finishCallback_;
    std::shared_ptr<LuaFunction> finishLuafunc_;
    float totleTime_ = 0;
    bool isRunning = false;
    float playRealTime = 0;

    float passTime_() const;

    void cdPlay(float totalTime, float passTime, bool reverse, Callback<> finishCB, int tickCount,
                bool isFocus);
    void cdPlayLua(float totalTime, float passTime, bool reverse, std::shared_ptr<LuaFunction> func,
                   int tickCount, bool isFocus);
    void cdStop(bool isSet, float value);
    void cdEnterWait() { setFillAmount(reverse_ ? 1.0f : 0.0f); }
    void cdLeaveWait() { setFillAmount(endValue()); }
    bool cdIsRunning() const { return isRunning; }
    float cdLeftTime(float limitNum, bool ignoreTotalTimeLessLimit) const;
    void ResetSprite(const std::string& sprite);

    void FixedUpdate() override;

    static void describe(engine::TypeBuilder<CDComponent>& t);

protected:
    // Graphics skip the frame callbacks; the cooldown ticks on the fixed steps.
    bool receivesFrameCallbacks() const override { return true; }

private:
    float endValue() const { return reverse_ ? 0.0f : 1.0f; }
    float fillAt(float fraction) const;
    // Starts the run; false when refused or when a total of 0 ends it at once.
    bool start(float totalTime, float passTime, bool reverse, bool isFocus);
};

}  // namespace game
