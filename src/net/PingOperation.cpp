/*
 * Starts a ping for each server address that parses and later compares the finished ones. Callers
 * set the starter before adding servers, poll IsDone, then ask for the fastest, which may also be
 * done before all have finished.
 */
#include "net/PingOperation.h"

#include "engine/Debug.h"
#include "engine/Random.h"

namespace game {

void PingOperation::AddPingInfos(const std::vector<std::string>& servers) {
    for (const std::string& server : servers) {
        auto info = PingInfo::parse(server);
        if (!info) continue;
        if (starter_) info->ping = starter_->start(info->address);
        infos_.push_back(std::move(*info));
    }
}

// An empty list counts as done.
bool PingOperation::IsDone() const {
    for (const PingInfo& info : infos_)
        if (!info.ping || !info.ping->isDone()) return false;
    return true;
}

const PingInfo* PingOperation::GetFastestServer() const {
    const PingInfo* fastest = nullptr;
    for (const PingInfo& info : infos_) {
        if (!info.ping || !info.ping->isDone()) continue;
        // The strict comparison keeps the earlier entry: times 80, 45, 45 select the second. The
        // returned pointer refers into infos_, so adding servers or clearing may invalidate it.
        if (!fastest || info.ping->time() < fastest->ping->time()) fastest = &info;
    }
    if (fastest || infos_.empty()) return fastest;
    engine::Debug::Log("can not find available server! select random one");
    return &infos_[engine::Random::current().below(static_cast<std::int32_t>(infos_.size()))];
}

}  // namespace game
