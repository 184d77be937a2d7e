#include "platform/AddressTool.h"

#include "core/HelperUtils.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/WebRequest.h"
#include "platform/AKSNCaculater.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include <optional>

namespace game {
namespace {

constexpr const char* kPath = "/location/ip";

AddressTool::Settings& stored() {
    static AddressTool::Settings settings;
    return settings;
}

// The status in its text form must be a whole number: a status that does not read as one is a failure,
// not the 0 of success.
std::optional<std::int32_t> statusOf(const boost::json::value& value) {
    if (value.is_null() || value.is_bool() || value.is_structured()) return std::nullopt;
    return HelperUtils::parseInt(HelperUtils::hlpTextForm(value));
}

// Coordinates read leniently: a value whose text is not a number reads as 0.
float floatOf(const boost::json::value& value) {
    if (value.is_null()) return 0;
    return HelperUtils::hlpObjectToFloat(value);
}

class AddressLookup : public FrameTask {
public:
    AddressLookup(AddressTool::Callback callback, engine::WebRequests& poller)
        : callback_(std::move(callback)), poller_(poller) {}
    ~AddressLookup() override {
        if (request_) request_->release();
    }

    bool step() override {
        if (finished_) return false;
        if (!request_) return begin();
        if (!request_->isDone()) {
            if (engine::Clock::main().realtimeSinceStartup() - startedAt_ <= AddressTool::TimeoutSeconds)
                return true;
            engine::Debug::LogError("GetAddressFromIP server time out!");
            return end(0, 0, false);
        }
        if (request_->text().empty()) return end(0, 0, false);
        return decode(request_->text());
    }

private:
    bool begin() {
        engine::Debug::LogError("GetAddressFromIP:::");
        const auto& settings = AddressTool::settings();
        if (settings.baseAddress.empty() || settings.accessKey.empty() || settings.signingKey.empty()) {
            engine::Debug::LogError("GetAddressFromIP: the map service is not configured");
            return end(0, 0, false);
        }
        const std::string sn = AKSNCaculater::CaculateAKSN(settings.accessKey, settings.signingKey, kPath,
                                                           {{"ak", settings.accessKey}, {"coor", "bd09ll"}});
        request_ = engine::WebRequest::Get(
            settings.baseAddress +
            fmt::format("/location/ip?ak={0}&coor=bd09ll&sn={1}", settings.accessKey, sn));
        startedAt_ = engine::Clock::main().realtimeSinceStartup();
        request_->send(poller_);
        return true;
    }

    bool decode(const std::string& text) {
        boost::system::error_code ec;
        const auto reply = boost::json::parse(text, ec);
        const auto* object = !ec ? reply.if_object() : nullptr;
        const auto* status = object ? object->if_contains("status") : nullptr;
        if (!status) return quit("GetAddressFromIP: the reply is not JSON with a status");
        const auto code = statusOf(*status);
        if (!code || *code != 0) return end(0, 0, false);
        const auto* content = object->if_contains("content");
        const auto* point =
            content && content->is_object() ? content->as_object().if_contains("point") : nullptr;
        const auto* pointObject = point ? point->if_object() : nullptr;
        const auto* x = pointObject ? pointObject->if_contains("x") : nullptr;
        const auto* y = pointObject ? pointObject->if_contains("y") : nullptr;
        if (!x || !y) return quit("GetAddressFromIP: the reply has no point");
        return end(floatOf(*x), floatOf(*y), true);
    }

    bool quit(const std::string& why) {
        engine::Debug::LogError(why);
        finish();
        return false;
    }

    bool end(float longitude, float latitude, bool success) {
        engine::Debug::LogError(fmt::format("GetAddressFromIP::: lon = {} lat = {}", longitude, latitude));
        finish();
        if (callback_) callback_(longitude, latitude, success);
        return false;
    }

    void finish() {
        finished_ = true;
        if (request_) request_->release();
        request_.reset();
    }

    AddressTool::Callback callback_;
    engine::WebRequests& poller_;
    std::shared_ptr<engine::WebRequest> request_;
    double startedAt_ = 0;
    bool finished_ = false;
};

}  // namespace

void AddressTool::configure(Settings settings) {
    stored() = std::move(settings);
}

const AddressTool::Settings& AddressTool::settings() {
    return stored();
}

std::unique_ptr<FrameTask> AddressTool::GetAddressFromIP(Callback callback) {
    return GetAddressFromIP(std::move(callback), engine::WebRequests::main());
}

std::unique_ptr<FrameTask> AddressTool::GetAddressFromIP(Callback callback, engine::WebRequests& poller) {
    return std::make_unique<AddressLookup>(std::move(callback), poller);
}

}  // namespace game
