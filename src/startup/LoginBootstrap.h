#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "net/GameNetListener.h"
#include "resources/TankLoader.h"

namespace game {

class GameNet;
class INetLibrary;

// Brings the network and the login up while there is no login screen to do it: on its persistent
// object it adds GameNet, listens to its connections, binds the login replies and, once the login frame
// is shown, runs the start-up loader when it has one (version check, update, enter-game loading, which
// starts the network), else starts the network itself (up to eleven tries a second apart); then it
// connects the login server and runs the quick login.
class LoginBootstrap : public engine::Component, public GameNetListener {
public:
    static constexpr int START_NET_TRIES = 11;

    LoginBootstrap();
    ~LoginBootstrap() override;
    static void describe(engine::TypeBuilder<LoginBootstrap>&) {}

    // Before the first frame: the network library (the real one when null) and, when given, the
    // loader's settings. The data key that seals the account file was installed by the start-up.
    void configure(INetLibrary* library, std::optional<TankLoader::Settings> loader = std::nullopt);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The stop reason of the network, nullopt while it runs.
    std::optional<int> stopReason() const { return stopReason_; }
    // The loader's final state, nullopt while it runs or when there is none.
    std::optional<LoadState> loaderState() const { return loaderState_; }
    TankLoader* loader() const { return loader_; }

    void closeNetWindow() override {}
    void onLogicConnected() override;
    void onRoomConnected() override;
    bool roomDisconnectIgnored() override { return true; }
    void showReconnectWindow(int stopReason) override;

private:
    enum class Step { WaitLoginFrame, Loading, StartNet, WaitLoginPeer, LoggingIn, Done };

    engine::Routine runLoader();
    void loaderFailed(const std::string& text);

    std::unique_ptr<INetLibrary> ownLibrary_;
    INetLibrary* library_ = nullptr;
    GameNet* net_ = nullptr;
    Step step_ = Step::WaitLoginFrame;
    int startTries_ = 0;
    double nextTry_ = 0;
    std::optional<int> stopReason_;
    std::optional<TankLoader::Settings> loaderSettings_;
    TankLoader* loader_ = nullptr;
    std::optional<LoadState> loaderState_;
    bool leftLogin_ = false;  // the game has gone on from the login frame since the last login
};

}  // namespace game
