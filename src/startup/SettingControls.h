/*
 * Offers six on/off settings as getter and setter pairs behind the ControlSettings interface, so
 * callers holding that interface need not know the store. The class adds no fields of its own.
 */
#pragma once
#include "ui/ControlSettings.h"

namespace game {

// The control settings as the settings store keeps them.
class SettingControls final : public ControlSettings {
public:
    bool qualityLow() override;
    void setQualityLow(bool low) override;
    bool qualityIncreased() override;
    void setQualityIncreased(bool on) override;
    bool simpleOperate() override;
    void setSimpleOperate(bool simple) override;
    bool reverseInversion() override;
    void setReverseInversion(bool on) override;
    bool scopeLeftHand() override;
    void setScopeLeftHand(bool on) override;
    bool autoLock() override;
    void setAutoLock(bool on) override;
};

}  // namespace game
