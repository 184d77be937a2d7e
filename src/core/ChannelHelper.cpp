#include "core/ChannelHelper.h"

#include <cmath>
#include <cstdlib>

namespace game {

ChannelHelper& ChannelHelper::instance() {
    static ChannelHelper helper;
    return helper;
}

template <typename Field>
std::string ChannelHelper::allRows(Field field) const {
    switch (CurRuntimePlatform) {
        case CRuntimePlatform::IOS:
            return field(iOSInfo);
        case CRuntimePlatform::Android:
            return field(androidInfo);
        case CRuntimePlatform::Window:
            return field(windowInfo);
        case CRuntimePlatform::None:
            break;
    }
    return {};
}

template <typename Field>
std::string ChannelHelper::phoneRows(Field field) const {
    switch (CurRuntimePlatform) {
        case CRuntimePlatform::IOS:
            return field(iOSInfo);
        case CRuntimePlatform::Android:
            return field(androidInfo);
        case CRuntimePlatform::Window:
        case CRuntimePlatform::None:
            break;
    }
    return {};
}

std::string ChannelHelper::ptName() const {
    return allRows([](const auto& row) { return row.ptName; });
}
std::string ChannelHelper::chKey() const {
    return allRows([](const auto& row) { return row.chKey; });
}
std::string ChannelHelper::publicType() const {
    return allRows([](const auto& row) { return row.publicType; });
}
std::string ChannelHelper::fbId() const {
    return phoneRows([](const auto& row) { return row.fbId; });
}
std::string ChannelHelper::channelAppId() const {
    switch (CurRuntimePlatform) {
        case CRuntimePlatform::IOS:
            return iOSInfo.iOSAppId;
        case CRuntimePlatform::Android:
            return androidInfo.GoogleAppId;
        default:
            return {};
    }
}
std::string ChannelHelper::FlurryId() const {
    return phoneRows([](const auto& row) { return row.FlurryId; });
}
std::string ChannelHelper::fbShareURL() const {
    return phoneRows([](const auto& row) { return row.fbShareURL; });
}
std::string ChannelHelper::attributionKey() const {
    return phoneRows([](const auto& row) { return row.attributionKey; });
}
std::string ChannelHelper::buildCode() const {
    return phoneRows([](const auto& row) { return row.buildCode; });
}
std::string ChannelHelper::crashreportKey() const {
    return phoneRows([](const auto& row) { return row.crashreportKey; });
}

double ChannelHelper::startupmovietime() const {
    const std::string text = allRows([](const auto& row) { return row.startupmovietime; });
    if (text.empty()) return 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) return 0;
    return value;
}

}  // namespace game
