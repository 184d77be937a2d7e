#pragma once

namespace game {

// The game room of the offline loop-back, which the game manager starts, ticks and ends (the game
// manager empties the offline package's handlers itself, before the start and after the end).
class LocalRoomService {
public:
    static constexpr const char* kServiceName = "local room";
    virtual ~LocalRoomService() = default;

    // GameRoom::onInit / onFini: the game room registers and removes its local handlers.
    virtual void initOfflineModules() = 0;
    virtual void finiOfflineModules() = 0;
    // GameRoom::onUpdate of the local-room holder's instance, once a frame.
    virtual void update() = 0;
};

}  // namespace game
