#pragma once

namespace game {

class LoginHost;
class PlayerModulesFactory;

// The services above the network layer that Player, Account and LoginCaster call, installed by the
// composition root. Absent ones fall back to AbsentLoginHost and to module services that hold nothing;
// start-up logs which are absent.
class LoginServices {
public:
    static void install(LoginHost* host, PlayerModulesFactory* modules);
    static void reset() { install(nullptr, nullptr); }
    static LoginHost& host();
    // Null while no services layer is wired.
    static PlayerModulesFactory* modules();
};

}  // namespace game
