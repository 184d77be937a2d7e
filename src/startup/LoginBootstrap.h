#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "net/GameNetListener.h"
#include "resources/TankLoader.h"

namespace game {

class GameNet;
class INetLibrary;

// Holds the network for the process: on its persistent object it adds GameNet, listens to its
// connections, binds the replies and, when given its settings, adds the start-up loader that the login
// screen runs.
class LoginBootstrap : public engine::Component, public GameNetListener {
public:
    LoginBootstrap();
    ~LoginBootstrap() override;
    static void describe(engine::TypeBuilder<LoginBootstrap>&) {}

    // Before the first frame: the network library (the real one when null) and, when given, the
    // loader's settings. The data key that seals the account file was installed by the start-up.
    void configure(INetLibrary* library, std::optional<TankLoader::Settings> loader = std::nullopt);

    void Start() override;
    void OnDestroy() override;

    // The stop reason of the network, nullopt while it runs.
    std::optional<int> stopReason() const { return stopReason_; }
    // The loader's final state, nullopt while it runs or when there is none.
    std::optional<LoadState> loaderState() const;
    TankLoader* loader() const { return loader_; }

    void closeNetWindow() override;
    void onLogicConnected() override;
    void onRoomConnected() override;
    bool roomDisconnectIgnored() override;
    void showReconnectWindow(int stopReason) override;

private:
    std::unique_ptr<INetLibrary> ownLibrary_;
    INetLibrary* library_ = nullptr;
    GameNet* net_ = nullptr;
    std::optional<int> stopReason_;
    std::optional<TankLoader::Settings> loaderSettings_;
    TankLoader* loader_ = nullptr;
};

}  // namespace game
