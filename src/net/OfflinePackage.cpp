/*
 * Keeps one handler per command and calls it directly with the request object, so a request can be
 * answered without the network. The handler table is emptied at both ends of a game's life, around
 * the local-room service's own setup and teardown. The single instance is created on first use and
 * is kept afterwards with an empty table.
 */
#include "net/OfflinePackage.h"

#include <utility>

#include "base/Services.h"
#include "core/LocalRoomService.h"
#include "engine/Engine.h"

namespace game {

OfflinePackage& OfflinePackage::instance() {
    if (!instance_) instance_ = std::make_unique<OfflinePackage>();
    return *instance_;
}

void OfflinePackage::registerEvent(protocol::Commands cmd, Handler eventHandle) {
    // Registering a command again replaces its earlier handler.
    requestMap_[cmd] = std::move(eventHandle);
}

void OfflinePackage::unregisterEvent(protocol::Commands cmd) {
    requestMap_.erase(cmd);
}

void OfflinePackage::sendEvent(protocol::Commands cmd, const std::shared_ptr<protocol::Message>& obj) {
    const auto it = requestMap_.find(cmd);
    if (it == requestMap_.end() || !it->second) return;
    const Handler handler = it->second;  // the handler may unregister itself while it answers
    handler(obj);
}

void OfflinePackage::onInitModules() {
    // Clearing has to come before initOfflineModules, or it would wipe the handlers that the
    // service has just registered.
    if (instance_) instance_->requestMap_.clear();
    if (engine::Engine::currentOrNull()) Services::current().get<LocalRoomService>().initOfflineModules();
}

void OfflinePackage::onFiniModules() {
    if (engine::Engine::currentOrNull()) Services::current().get<LocalRoomService>().finiOfflineModules();
    if (instance_) instance_->requestMap_.clear();
}

}  // namespace game
