#pragma once
#include <string>

#include "platform/NetworkService.h"

namespace game {

// The network service of the layers below GameNet: the ping bucket of the live instance.
class GameNetworkService final : public NetworkService {
public:
    std::string pingRange() override;
};

}  // namespace game
