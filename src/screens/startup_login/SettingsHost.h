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
    void reloadTexts() override {}
};

}  // namespace game
