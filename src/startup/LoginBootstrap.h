#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "net/GameNetListener.h"

namespace game {

class GameNet;
class INetLibrary;

// Brings the network and the login up while there is no login screen to do it: on its persistent
// object it adds GameNet, listens to its connections, binds the login replies and, once the login frame
// is shown, starts the network (up to eleven tries a second apart), connects the login server and runs
// the quick login.
class LoginBootstrap : public engine::Component, public GameNetListener {
public:
    static constexpr int START_NET_TRIES = 11;

    LoginBootstrap();
    ~LoginBootstrap() override;
    static void describe(engine::TypeBuilder<LoginBootstrap>&) {}

    // Before the first frame: the network library (the real one when null). The data key that seals
    // the account file was installed by the start-up.
    void configure(INetLibrary* library);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The stop reason of the network, nullopt while it runs.
    std::optional<int> stopReason() const { return stopReason_; }

    void closeNetWindow() override {}
    void onLogicConnected() override;
    void onRoomConnected() override;
    bool roomDisconnectIgnored() override { return true; }
    void showReconnectWindow(int stopReason) override;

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
