#pragma once
#include <string>

namespace game {

// What the network layer (GameNet) does for the layers below it.
class NetworkService {
public:
    static constexpr const char* kServiceName = "network";
    virtual ~NetworkService() = default;

    // Clears `userOfflineSend`.
    virtual void clearUserOfflineSend() = 0;
    virtual bool isLogicServerConnect() = 0;
    virtual void closeLogicServerConnection() = 0;
    // GameNet::getPingRange ("-1": no ping measured).
    virtual std::string pingRange() = 0;
};

}  // namespace game
