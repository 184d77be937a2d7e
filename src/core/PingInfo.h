#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// One ping towards an address, as the engine runs it.
class PingProbe {
public:
    virtual ~PingProbe() = default;
    virtual bool isDone() const = 0;
    virtual int time() const = 0;  // ms, once done
};

// A server to ping: its address and port, and the ping once one is started.
struct PingInfo {
    std::unique_ptr<PingProbe> ping;
    std::string address;
    int port = 0;

    // "host:port", split at ':' with empty parts dropped; nothing without a host and a numeric port.
    static std::optional<PingInfo> parse(std::string_view server);
};

}  // namespace game
