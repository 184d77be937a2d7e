#pragma once
#include <string>

namespace game {

// What the network layer (GameNet) does for the layers below it; the layers above call GameNet.
class NetworkService {
public:
    static constexpr const char* kServiceName = "network";
    virtual ~NetworkService() = default;

    // GameNet::getPingRange ("-1": no ping measured).
    virtual std::string pingRange() = 0;
};

}  // namespace game
