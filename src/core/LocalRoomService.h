#pragma once

namespace game {

// The offline package and its local room, which the game manager starts, ticks and ends.
class LocalRoomService {
public:
    static constexpr const char* kServiceName = "local room";
    virtual ~LocalRoomService() = default;

    // OfflinePackage::onInitModules / onFiniModules.
    virtual void initOfflineModules() = 0;
    virtual void finiOfflineModules() = 0;
    // GameRoom::onUpdate of the local-room holder's instance, once a frame.
    virtual void update() = 0;
};

}  // namespace game
