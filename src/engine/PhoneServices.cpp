#include "engine/PhoneServices.h"

namespace engine {

void PhoneAttribution::init(std::string developerKey, std::string appId) {
    initialised_ = true;
    appId_ = std::move(appId);
}

void PhoneAttribution::requestConversionData(const DataHandler& onData, const DataHandler& onError) {
    if (onError) onError("no install attribution on this device");
}

void PhoneAnalytics::customEvent(std::string name, std::map<std::string, std::string> data) {
    events_.push_back({std::move(name), std::move(data)});
    while (events_.size() > kKept) events_.pop_front();
}

void PhonePlayerService::authenticate(const Done& done) {
    if (!available_ && remote_) {
        remote_([this, done](bool success) {
            authenticated_ = success && available_;
            if (done) done(authenticated_);
        });
        return;
    }
    authenticated_ = available_;
    if (done) done(authenticated_);
}

void PhonePlayerService::setLocalPlayer(std::string id, std::string name, std::string token) {
    available_ = true;
    id_ = std::move(id);
    name_ = std::move(name);
    token_ = std::move(token);
}

}  // namespace engine
