#pragma once
#include "base/Services.h"

namespace game {

// What the settings screens ask of the start-up layer's settings service and loader.
class SettingsHost {
public:
    static constexpr const char* kServiceName = "settings host";
    virtual ~SettingsHost() = default;
    virtual bool qualityLow() = 0;
    virtual void setQualityLow(bool low) = 0;
    virtual bool autoLock() = 0;
    virtual void setAutoLock(bool on) = 0;
    virtual bool qaIncreased() = 0;
    virtual void setQaIncreased(bool on) = 0;
    virtual bool simpleOperate() = 0;
    virtual void setSimpleOperate(bool on) = 0;
    virtual bool scopeLeftHand() = 0;
    virtual void setScopeLeftHand(bool on) = 0;
    // Reported as always on; the choice is stored all the same.
    virtual bool reverseInversion() = 0;
    virtual void setReverseInversion(bool on) = 0;
    // The language texts again, after the interface language changed.
    virtual void reloadTexts() = 0;
};

// The fallback while nothing is wired: the stored quality and lock are read, nothing changes.
class AbsentSettingsHost : public SettingsHost, public AbsentService {
public:
    bool qualityLow() override { return false; }
    void setQualityLow(bool) override {}
    bool autoLock() override { return true; }
    void setAutoLock(bool) override {}
    bool qaIncreased() override { return false; }
    void setQaIncreased(bool) override {}
    bool simpleOperate() override { return true; }
    void setSimpleOperate(bool) override {}
    bool scopeLeftHand() override { return false; }
    void setScopeLeftHand(bool) override {}
    bool reverseInversion() override { return true; }
    void setReverseInversion(bool) override {}
    void reloadTexts() override {}
};

}  // namespace game
