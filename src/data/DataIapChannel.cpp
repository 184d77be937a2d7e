/*
 * Turns the channel's price rows into country maps, stored under the build's platform name.
 * jsdInit takes that name and the running platform from ChannelHelper, drops rows meant for
 * another system and groups the rest by country. GetIapMap then reads one platform's list, so it
 * has nothing to give until the table is loaded.
 */
#include "data/DataIapChannel.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"
#include "core/ChannelHelper.h"
#include "data/JsonRow.h"
#include "engine/Debug.h"

namespace json = boost::json;

namespace game {

namespace {

std::string_view platformText(ChannelHelper::CRuntimePlatform platform) {
    switch (platform) {
        case ChannelHelper::CRuntimePlatform::IOS:
            return "IOS";
        case ChannelHelper::CRuntimePlatform::Android:
            return "Android";
        case ChannelHelper::CRuntimePlatform::Window:
            return "Window";
        case ChannelHelper::CRuntimePlatform::None:
            break;
    }
    return "None";
}

}  // namespace

void DataIapChannel::jsdInit(std::string_view key, const json::object& jsd) {
    const ChannelHelper& channel = ChannelHelper::instance();
    const std::string platformName = channel.ptName();
    for (const auto& member : jsd) {
        const auto* entries = member.value().if_array();
        // Checked ahead of the name test, so a malformed member of a different platform also stops
        // the load.
        if (!entries)
            throw DataLoadError(
                fmt::format("game data table '{}', row '{}': not a JSON array", key, member.key()));
        // With no platform name configured, no row is stored.
        if (platformName.empty() || member.key() != platformName) continue;
        for (const auto& entry : *entries) {
            JsonRow row(key, member.key(), entry);
            auto platform = row.rawText("platform");
            if (!platform.empty()) {
                const auto running = channel.CurRuntimePlatform;
                engine::Debug::Log(platformText(running));
                // A row with a platform text needs an exact match: "ios" is kept when IOS runs,
                // while Window and None drop both. Rows with an empty platform text skip this
                // test.
                const bool kept =
                    (running == ChannelHelper::CRuntimePlatform::Android && platform == "android") ||
                    (running == ChannelHelper::CRuntimePlatform::IOS && platform == "ios");
                if (!kept) continue;
            }
            IAP_Item item{row.rawText("productid"), row.rawText("pricedesc"), row.rawText("pricevalue"),
                          row.rawText("iapid")};
            auto country = row.rawText("country");
            auto list = iapChannelDatas.find(platformName);
            bool added = false;
            if (list) {
                for (auto& map : *list) {
                    // Rows for US, JP and US again give two maps, the US one with two items and
                    // the currency of its first row.
                    if (map.country == country) {
                        map.item.push_back(item);
                        added = true;
                    }
                }
                if (added) continue;
            } else {
                list = std::make_shared<std::vector<IAP_Map>>();
                iapChannelDatas.put(platformName, list);
            }
            list->push_back({{item}, country, row.rawText("currentcycode")});
        }
    }
}

std::vector<DataIapChannel::IAP_Map> DataIapChannel::GetIapMap(std::string_view platform) const {
    auto list = iapChannelDatas.find(platform);
    return list ? *list : std::vector<IAP_Map>{};
}

}  // namespace game
