#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "protocol/codec/ProtocolSerializerTable.h"

namespace game {

// The offline loop-back: while offline mode is on, requests that need not be online reach the local
// handler of their command, unencoded, instead of the network.
class OfflinePackage {
public:
    using Handler = std::function<void(const std::shared_ptr<protocol::Message>& request)>;

    static OfflinePackage& instance();

    // Room id of the local room being entered, and the scene it uses when not empty.
    static inline std::string enterLocalRoomId;
    static inline std::string focusSceneId;

    void registerEvent(protocol::Commands cmd, Handler eventHandle);
    void unregisterEvent(protocol::Commands cmd);
    // Calls the handler of `cmd`; a command without one is dropped.
    void sendEvent(protocol::Commands cmd, const std::shared_ptr<protocol::Message>& obj);
    bool hasHandler(protocol::Commands cmd) const { return requestMap_.count(cmd) != 0; }

    // Empty the handlers at game start and release; the game room registers its own after the first
    // and removes them before the second (the local-room service).
    static void onInitModules();
    static void onFiniModules();

private:
    static inline std::unique_ptr<OfflinePackage> instance_;
    std::map<protocol::Commands, Handler> requestMap_;
};

}  // namespace game
