#include "net/PingOperation.h"

#include <random>

#include "engine/Debug.h"

namespace game {

void PingOperation::AddPingInfos(const std::vector<std::string>& servers) {
    for (const std::string& server : servers) {
        std::vector<std::string> parts;
        std::size_t from = 0;
        while (from <= server.size()) {
            const std::size_t colon = server.find(':', from);
            const std::size_t to = colon == std::string::npos ? server.size() : colon;
            if (to > from) parts.push_back(server.substr(from, to - from));
            from = to + 1;
        }
        if (parts.size() < 2) continue;
        int port = 0;
        try {
            port = std::stoi(parts[1]);
        } catch (const std::exception&) {
            continue;
        }
        PingInfo info;
        info.address = parts[0];
        info.port = port;
        if (starter_) info.ping = starter_->start(info.address);
        infos_.push_back(std::move(info));
    }
}

bool PingOperation::IsDone() const {
    for (const PingInfo& info : infos_)
        if (!info.ping || !info.ping->isDone()) return false;
    return true;
}

const PingInfo* PingOperation::GetFastestServer() const {
    const PingInfo* fastest = nullptr;
    for (const PingInfo& info : infos_) {
        if (!info.ping || !info.ping->isDone()) continue;
        if (!fastest || info.ping->time() < fastest->ping->time()) fastest = &info;
    }
    if (fastest || infos_.empty()) return fastest;
    engine::Debug::Log("can not find available server! select random one");
    static std::mt19937 random{std::random_device{}()};
    return &infos_[std::uniform_int_distribution<std::size_t>(0, infos_.size() - 1)(random)];
}

}  // namespace game
