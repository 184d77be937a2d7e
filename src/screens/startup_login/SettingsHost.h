#pragma once
#include "base/Services.h"
#include "ui/ControlSettings.h"

namespace game {

// What the settings screens ask of the start-up layer: the control choices the pause window also
// switches, and the loader's language reload.
class SettingsHost : public ControlSettings {
public:
    static constexpr const char* kServiceName = "settings host";
    // The language texts again, after the interface language changed.
    virtual void reloadTexts() = 0;
    // Marks the chat rules accepted for this login (the stored acceptance is the chat's own).
    virtual void agreeChat() = 0;
};

// The fallback while nothing is wired: the stored quality and lock are read, nothing changes.
class AbsentSettingsHost : public SettingsHost, public AbsentService {
public:
    bool qualityLow() override { return false; }
    void setQualityLow(bool) override {}
    bool autoLock() override { return true; }
    void setAutoLock(bool) override {}
    bool qualityIncreased() override { return false; }
    void setQualityIncreased(bool) override {}
    bool simpleOperate() override { return true; }
    void setSimpleOperate(bool) override {}
    int defaultSimpleOperate() override { return defaultOperate_; }
    void setDefaultSimpleOperate(int mode) override { defaultOperate_ = mode; }
    bool scopeLeftHand() override { return false; }
    void setScopeLeftHand(bool) override {}
    bool reverseInversion() override { return true; }
    void setReverseInversion(bool) override {}
    void reloadTexts() override {}
    void agreeChat() override {}

private:
    int defaultOperate_ = 1;
};

}  // namespace game
