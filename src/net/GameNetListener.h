#pragma once
#include <string>

namespace game {

// What the network layer asks of the layers above it when connections change: the login service,
// the player, the room service and the windows. Filled by the composition root.
class GameNetListener {
public:
    virtual ~GameNetListener() = default;
    // The net window closes without animation whenever a connection comes up.
    virtual void closeNetWindow() = 0;
    // The logic connection is up: the enter-game request, or the reconnect user-data request.
    virtual void onLogicConnected() = 0;
    // The room connection is up: the room-info request when the player has a room service.
    virtual void onRoomConnected() = 0;
    // True when room disconnects change nothing: no room service, or its room is over.
    virtual bool roomDisconnectIgnored() = 0;
    // The network stopped with a reason: the reconnect window.
    virtual void showReconnectWindow(int stopReason) = 0;
};

// The fallback while the services above are not there: it logs what would have happened.
class AbsentGameNetListener : public GameNetListener {
public:
    void closeNetWindow() override {}
    void onLogicConnected() override;
    void onRoomConnected() override;
    bool roomDisconnectIgnored() override { return true; }
    void showReconnectWindow(int stopReason) override;
};

}  // namespace game
