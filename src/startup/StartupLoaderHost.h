#pragma once
#include "resources/LoaderHost.h"

namespace game {

// The loader's calls into the settings store and the UI root of the running game.
class StartupLoaderHost final : public LoaderHost {
public:
    void setLastGameVersion(const std::string& version) override;
    void setDefaultOperate(int mode) override;
    void initUiRoot() override;
};

}  // namespace game
