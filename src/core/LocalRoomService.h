#pragma once

namespace game {

// The game room of the offline loop-back, which the offline package starts and ends with the game's
// modules (after it has emptied its handlers at the start, before it empties them at the end).
class LocalRoomService {
public:
    static constexpr const char* kServiceName = "local room";
    virtual ~LocalRoomService() = default;

    // GameRoom::onInit / onFini: the game room registers and removes its local handlers.
    virtual void initOfflineModules() = 0;
    virtual void finiOfflineModules() = 0;
};

}  // namespace game
