/*
 * Asks a map web service where the device's IP address lies and hands longitude, latitude and a
 * success flag to a callback. The settings given to configure live in one static object; the
 * routine copies them, signs the query, sends it and waits frame by frame until the reply is done
 * or the time limit passes. The reply text then goes through decode, which separates a refused
 * lookup from an unreadable reply. configure has to run before the routine reads the settings, or
 * the lookup ends at once as a failure.
 */
#include "platform/AddressTool.h"

#include "core/HelperConversions.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/WebRequest.h"
#include "platform/AKSNCaculater.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include <optional>

namespace game {
namespace {

constexpr const char* kPath = "/location/ip";

// The function-local static is built on first use, so it exists whenever configure or settings()
// is first called.
AddressTool::Settings& stored() {
    static AddressTool::Settings settings;
    return settings;
}

// The status in its text form must be a whole number: a status that does not read as one is a failure,
// not the 0 of success.
std::optional<std::int32_t> statusOf(const boost::json::value& value) {
    // Values without a sensible text form are turned away first; a number 0 and a text "0" both go
    // on to parseInt.
    if (value.is_null() || value.is_bool() || value.is_structured()) return std::nullopt;
    return HelperConversions::parseInt(HelperConversions::hlpTextForm(value));
}

// Coordinates read leniently: a value whose text is not a number reads as 0.
float floatOf(const boost::json::value& value) {
    if (value.is_null()) return 0;
    return HelperConversions::hlpObjectToFloat(value);
}

// Each ending that calls back passes through here, so the log and the callback carry the same
// values. The callback may be empty; the result is then only logged.
void finish(const AddressTool::Callback& callback, float longitude, float latitude, bool success) {
    engine::Debug::LogError(fmt::format("GetAddressFromIP::: lon = {} lat = {}", longitude, latitude));
    if (callback) callback(longitude, latitude, success);
}

// The answer of a complete reply; nullopt (logged) for one that cannot be read.
struct Position {
    float longitude = 0, latitude = 0;
    bool success = false;
};
// A status other than 0 is a readable answer and gives the default Position (0, 0, false). For
// example, status 0 with a point of x 116.4 and y 39.9 gives longitude 116.4, latitude 39.9 and
// true.
std::optional<Position> decode(const std::string& text) {
    boost::system::error_code ec;
    const auto reply = boost::json::parse(text, ec);
    // Each lookup yields null once an earlier one has failed, so a missing or mistyped level of
    // the reply shows up in the checks without an exception.
    const auto* object = !ec ? reply.if_object() : nullptr;
    const auto* status = object ? object->if_contains("status") : nullptr;
    if (!status) {
        engine::Debug::LogError("GetAddressFromIP: the reply is not JSON with a status");
        return std::nullopt;
    }
    const auto code = statusOf(*status);
    if (!code || *code != 0) return Position{};
    const auto* content = object->if_contains("content");
    const auto* point = content && content->is_object() ? content->as_object().if_contains("point") : nullptr;
    const auto* pointObject = point ? point->if_object() : nullptr;
    const auto* x = pointObject ? pointObject->if_contains("x") : nullptr;
    const auto* y = pointObject ? pointObject->if_contains("y") : nullptr;
    if (!x || !y) {
        engine::Debug::LogError("GetAddressFromIP: the reply has no point");
        return std::nullopt;
    }
    return Position{floatOf(*x), floatOf(*y), true};
}

}  // namespace

void AddressTool::configure(Settings settings) {
    stored() = std::move(settings);
}

const AddressTool::Settings& AddressTool::settings() {
    return stored();
}

engine::Routine AddressTool::GetAddressFromIP(Callback callback) {
    engine::Debug::LogError("GetAddressFromIP:::");
    const Settings settings = AddressTool::settings();
    if (settings.baseAddress.empty() || settings.accessKey.empty() || settings.signingKey.empty()) {
        engine::Debug::LogError("GetAddressFromIP: the map service is not configured");
        finish(callback, 0, 0, false);
        co_return;
    }
    // The signature is computed over the path and the parameters ak and coor, so their values and
    // order have to stay the same here and in the address below. sn is the result of the signing
    // and is therefore not among the signed parameters.
    const std::string sn = AKSNCaculater::CaculateAKSN(settings.accessKey, settings.signingKey, kPath,
                                                       {{"ak", settings.accessKey}, {"coor", "bd09ll"}});
    engine::WebRequestGuard transfer{
        engine::WebRequest::Get(settings.baseAddress + fmt::format("/location/ip?ak={0}&coor=bd09ll&sn={1}",
                                                                   settings.accessKey, sn))};
    const auto& clock = engine::Engine::currentClock();
    const double startedAt = clock.realtimeSinceStartup();
    transfer.request->send();
    // Completion is tested before the time, so a reply that finished during a long frame is still
    // accepted. With a start at 100 s, the routine gives up on the first frame whose clock reads
    // more than 115 s.
    while (!transfer.request->isDone()) {
        if (clock.realtimeSinceStartup() - startedAt > TimeoutSeconds) {
            engine::Debug::LogError("GetAddressFromIP server time out!");
            finish(callback, 0, 0, false);
            co_return;
        }
        co_await engine::NextFrame{};
    }
    const std::string& text = transfer.request->text();
    // An empty body is reported to the caller as a failure, while text that decode cannot read is
    // not reported.
    if (text.empty()) {
        finish(callback, 0, 0, false);
        co_return;
    }
    if (const auto position = decode(text))
        finish(callback, position->longitude, position->latitude, position->success);
}

}  // namespace game
