#pragma once

namespace game {

// The player's graphics and control choices that the settings keep above the UI layer, for the screens
// that switch them over a battle.
class ControlSettings {
public:
    static constexpr const char* kServiceName = "control settings";
    virtual ~ControlSettings() = default;
    virtual bool qualityLow() = 0;
    virtual void setQualityLow(bool low) = 0;
    virtual bool qualityIncreased() = 0;
    virtual void setQualityIncreased(bool on) = 0;
    // The one-hand scheme; a change is broadcast to the battle screen.
    virtual bool simpleOperate() = 0;
    virtual void setSimpleOperate(bool simple) = 0;
    // The scheme a new account starts with (1 simple); the tutorial battle sets it to 0.
    virtual int defaultSimpleOperate() = 0;
    virtual void setDefaultSimpleOperate(int mode) = 0;
    virtual bool reverseInversion() = 0;
    virtual void setReverseInversion(bool on) = 0;
    virtual bool scopeLeftHand() = 0;
    virtual void setScopeLeftHand(bool on) = 0;
    virtual bool autoLock() = 0;
    virtual void setAutoLock(bool on) = 0;
};

}  // namespace game
