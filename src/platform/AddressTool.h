#pragma once
#include "core/Callback.h"
#include "engine/Routine.h"

#include <string>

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

    // The lookup, a routine the caller starts on a persistent object. It calls back once at its end,
    // except for a reply it cannot read (not JSON, no "status", success without the point), which ends
    // it silently. The transfer is released at the end, also when the routine is stopped early.
    static engine::Routine GetAddressFromIP(Callback callback);
};

}  // namespace game
