/*
 * Keeps the two process-wide pointers through which the network layer reaches the services above
 * it, with a fallback host that only logs or asks the device for its language.
 * LoginServices::install replaces both pointers at once, and host() and modules() hand out
 * whatever was installed last. Neither pointer owns its object, so an installed service must
 * outlive its use here or be taken out with reset() first.
 */
#include "net/LoginServices.h"

#include "engine/Debug.h"
#include "net/LoginHost.h"
#include "net/PlayerModules.h"
#include "platform/DeviceInterface.h"

namespace game {
namespace {

AbsentLoginHost absentHost;
LoginHost* currentHost = &absentHost;
PlayerModulesFactory* currentModules = nullptr;

}  // namespace

void AbsentLoginHost::setAutoLoginType(AutoLoginType type) {
    engine::Debug::Log("login kind " + std::to_string(static_cast<int>(type)) +
                       " not stored: no settings service");
}

std::string AbsentLoginHost::uiLanguage() {
    return DeviceInterface::DevGetLanguage();
}

void AbsentLoginHost::showReconnectWindow(int reason) {
    engine::Debug::LogWarning("reconnect window (reason " + std::to_string(reason) + "): no window service");
}

void AbsentLoginHost::loginFinished(bool success) {
    engine::Debug::Log(std::string("login ") + (success ? "succeeded" : "failed") + ": no frames to switch");
}

void LoginServices::install(LoginHost* host, PlayerModulesFactory* modules) {
    // A null host selects the fallback, so currentHost is never null and host() can dereference it
    // unchecked; currentModules has no such fallback, and callers of modules() must test it.
    currentHost = host ? host : &absentHost;
    currentModules = modules;
    if (!host) engine::Debug::Log("login services: the start-up host is absent");
    if (!modules) engine::Debug::Log("login services: the module services are absent");
}

LoginHost& LoginServices::host() {
    return *currentHost;
}

PlayerModulesFactory* LoginServices::modules() {
    return currentModules;
}

}  // namespace game
