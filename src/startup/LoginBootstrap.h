#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "net/GameNetListener.h"
#include "net/LoginHost.h"

namespace game {

class GameNet;
class INetLibrary;

// The composition root's part for the network and the login. On its persistent object it adds GameNet,
// fills the login services and the network listener, binds the login replies and, once the login frame
// is shown, starts the network, connects the login server and runs the quick login (there is no login
// screen yet to do it).
class LoginBootstrap : public engine::Component, public LoginHost, public GameNetListener {
public:
    static constexpr int START_NET_TRIES = 11;

    LoginBootstrap();
    ~LoginBootstrap() override;
    static void describe(engine::TypeBuilder<LoginBootstrap>&) {}

    // Before the first frame: the library (the real one by default) and the data key's secret; an empty
    // secret leaves the account file unreadable and unwritten, which is logged.
    void configure(INetLibrary* library, const std::string& dataKey);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // What the run shows: the stop reason of the network (nullopt while it runs).
    std::optional<int> stopReason() const { return stopReason_; }

    // LoginHost.
    void setAutoLoginType(AutoLoginType type) override;
    void settingsLogin(const std::string& accountId) override;
    void agreeChat() override;
    bool isSharedFB(std::int64_t userId) override;
    std::string appVersion() override;
    std::string countryStr() override;
    std::string resourceVersion() override { return "0"; }
    std::string uiLanguage() override;
    std::string uniqueIdentifier() override;
    std::string currentFrameName() override;
    std::string debugLoginPassword() override;
    void showReconnectWindow(int reason) override;
    void loginFinished(bool success) override;
    void recordEvent(const std::string& key, const std::string& ext) override;

    // GameNetListener.
    void closeNetWindow() override {}
    void onLogicConnected() override;
    void onRoomConnected() override;
    bool roomDisconnectIgnored() override { return true; }

private:
    enum class Step { WaitLoginFrame, StartNet, WaitLoginPeer, LoggingIn, Done };

    std::unique_ptr<INetLibrary> ownLibrary_;
    INetLibrary* library_ = nullptr;
    GameNet* net_ = nullptr;
    Step step_ = Step::WaitLoginFrame;
    int startTries_ = 0;
    double nextTry_ = 0;
    std::optional<int> stopReason_;
};

}  // namespace game
