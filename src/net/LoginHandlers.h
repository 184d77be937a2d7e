#pragma once

namespace game {

class GameNet;

// Binds the replies of the login service, the player root and the script-facing wrappers to the
// network service's dispatch.
class LoginHandlers {
public:
    static void bind(GameNet& net);
};

}  // namespace game
