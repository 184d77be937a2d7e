#pragma once
#include "core/Callback.h"
#include "platform/FrameTask.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class WebRequest;
class WebRequests;
}  // namespace engine

namespace game {

// Finds the device's approximate position from its IP address through the map web service.
class AddressTool {
public:
    // The service account's settings; the signing key never leaves the client.
    struct Settings {
        std::string baseAddress;  // scheme, host and port, without the path
        std::string accessKey;
        std::string signingKey;
    };
    // (longitude, latitude, success)
    using Callback = game::Callback<float, float, bool>;

    static constexpr double TimeoutSeconds = 15;

    static void configure(Settings settings);
    static const Settings& settings();

    // The lookup, run frame by frame on a persistent object. It calls back once at its end, except for
    // a reply it cannot read (not JSON, no "status", success without the point), which ends it silently.
    static std::unique_ptr<FrameTask> GetAddressFromIP(Callback callback);
    // The same on a given web poller (tests).
    static std::unique_ptr<FrameTask> GetAddressFromIP(Callback callback, engine::WebRequests& poller);
};

}  // namespace game
