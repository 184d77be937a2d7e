#include "net/GameNetworkService.h"

#include "net/GameNet.h"

namespace game {

std::string GameNetworkService::pingRange() {
    const GameNet* net = GameNet::instance();
    return net ? net->getPingRange() : "-1";  // no network component: no ping measured
}

}  // namespace game
