/*
 * Stands in for the network library by turning most requests into a line of text in calls, which a
 * test compares or counts. The callbacks handed to startNet are kept, so the test can raise
 * library events itself.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/INetLibrary.h"

namespace game {

// Records what the network layer asks of the library; the test plays the library's callbacks.
class FakeNetLibrary : public INetLibrary {
public:
    // A test sets startResult beforehand to choose what the start returns.
    std::int64_t startNet(const NetCallbacks& given, const std::string&, bool, int platform) override {
        callbacks = given;
        calls.push_back("startNet " + std::to_string(platform));
        return startResult;
    }
    void connectTo(const std::string& host, int port) override {
        calls.push_back("connectTo " + host + ":" + std::to_string(port));
    }
    void closeConnection(std::int64_t peerNetId, bool notify) override {
        calls.push_back("close " + std::to_string(peerNetId) + (notify ? " notify" : ""));
    }
    void shutdownNet(int stopReason) override {
        calls.push_back("shutdownNet " + std::to_string(stopReason));
        // Runs inside shutdownNet, so the caller is re-entered before its call returns. Skipped
        // while no callback is set, as before the first start.
        if (callbacks.onStopNet) callbacks.onStopNet(stopReason);  // as the library answers
    }
    // Only the length of the payload is noted, not its bytes.
    void sendMsg(std::int64_t to, std::int64_t, int cmd, const std::uint8_t*, int dataLength, bool reliable,
                 bool, bool useTimestamp) override {
        calls.push_back("send " + std::to_string(to) + " " + std::to_string(cmd) +
                        " len=" + std::to_string(dataLength) + (reliable ? " reliable" : " unreliable") +
                        (useTimestamp ? " timestamp" : ""));
    }
    // A peer without an entry in pings answers -1.
    int getAveragePing(std::int64_t peerNetId) override {
        const auto it = pings.find(peerNetId);
        return it == pings.end() ? -1 : it->second;
    }
    // Matches the start of a line only: "send 5" also counts a line beginning "send 55".
    std::size_t count(const std::string& prefix) const {
        std::size_t n = 0;
        for (const auto& call : calls) n += call.rfind(prefix, 0) == 0;
        return n;
    }

    NetCallbacks callbacks{};
    std::int64_t startResult = 7;
    std::vector<std::string> calls;
    std::map<std::int64_t, int> pings;
};

}  // namespace game
