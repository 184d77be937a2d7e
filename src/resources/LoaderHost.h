#pragma once
#include <string>

namespace game {

// What the loader's enter-game stage asks of the start-up and UI layers above it. Provided by the
// composition root.
class LoaderHost {
public:
    static constexpr const char* kServiceName = "loader host";
    virtual ~LoaderHost() = default;

    // SettingUtil: the version of the last run that entered the game, the default control mode.
    virtual void setLastGameVersion(const std::string& version) = 0;
    virtual void setDefaultOperate(int mode) = 0;
    // UIRoot::UIInit of the UI root's instance, when there is one.
    virtual void initUiRoot() = 0;
};

}  // namespace game
