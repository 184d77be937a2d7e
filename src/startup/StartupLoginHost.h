#pragma once
#include "net/LoginHost.h"

namespace game {

// The login's calls into the settings, the game manager and the frames of the running game.
class StartupLoginHost final : public LoginHost {
public:
    void setAutoLoginType(AutoLoginType type) override;
    void settingsLogin(const std::string& accountId) override;
    void agreeChat() override;
    bool isSharedFB(std::int64_t userId) override;
    void setShareFBStatus(std::int64_t userId, bool beginShare) override;
    std::string appVersion() override;
    std::string countryStr() override;
    // There is no resource loader yet to know a version.
    std::string resourceVersion() override { return "0"; }
    std::string uniqueIdentifier() override;
    std::string debugLoginPassword() override;
    void loginFinished(bool success) override;
    void enterGame() override;
    void recordEvent(const std::string& key, const std::string& ext) override;
    void startRoutine(engine::Routine routine) override;
    void checkPlatformBind(const std::string& platform, const std::string& platformId) override;
    void bindPlatformAccount(const std::string& platformId, const std::string& platform) override;
};

}  // namespace game
