#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/PingInfo.h"

namespace game {

// Starts engine pings (the platform's facility; tests give their own).
class PingStarter {
public:
    virtual ~PingStarter() = default;
    virtual std::unique_ptr<PingProbe> start(const std::string& address) = 0;
};

// Pings a list of servers and picks the fastest.
class PingOperation {
public:
    void setStarter(PingStarter* starter) { starter_ = starter; }
    // Texts of the form host:port; entries without both parts are skipped. Without a starter nothing
    // is pinged and the entries never finish.
    void AddPingInfos(const std::vector<std::string>& servers);
    bool IsDone() const;
    // The finished ping with the smallest time (the earlier on a tie); with none finished, a random
    // entry; null for an empty list.
    const PingInfo* GetFastestServer() const;
    void clear() { infos_.clear(); }
    const std::vector<PingInfo>& infos() const { return infos_; }

private:
    PingStarter* starter_ = nullptr;
    std::vector<PingInfo> infos_;
};

}  // namespace game
