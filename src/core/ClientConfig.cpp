/*
 * Answers questions about the client's configuration from the shared ConfigJsonData store and a
 * few fixed tables. AddConfig fills the store and ConfigClean empties it; the getters look their
 * key up anew on each call, so what they return depends on what has been added by then. Getters
 * returning an optional keep a missing key apart from an empty text, while the plain string ones
 * replace it with a default.
 */
#include "core/ClientConfig.h"

#include "core/Config.h"
#include "core/ConfigJsonData.h"
#include "core/HelperConversions.h"
#include "core/PingInfo.h"
#include "engine/Debug.h"
#include "engine/Random.h"

namespace game {
namespace {

ConfigJsonData& data() {
    return ConfigJsonData::instance();
}

std::optional<std::string> trimmed(std::string_view key) {
    auto text = data().text(key);
    if (!text) return std::nullopt;
    return std::string(HelperConversions::hlpTrim(*text));
}

// Lets callers append a relative path directly: "a/b" becomes "a/b/", "a/b/" stays as it is, and
// an empty text becomes "/".
std::string withSlash(std::string url) {
    if (url.empty() || url.back() != '/') url += '/';
    return url;
}

}  // namespace

const std::map<int, std::string>& ClientConfig::SERVER_CONNECT_STATE_TO_STRING() {
    static const std::map<int, std::string> table{
        {0, "connect_state_unconnect"},     {1, "connect_state_connecting"},   {2, "connect_state_connected"},
        {3, "connect_state_disconnecting"}, {4, "connect_state_disconnected"}, {5, "ui_login_kick"}};
    return table;
}

const std::map<std::string, int, std::less<>>& ClientConfig::ITM_TYPE_TO_PD_PART_ID() {
    static const std::map<std::string, int, std::less<>> table{{ITM_TYPE_PD_TURRET, PD_PART_TURRET},
                                                               {ITM_TYPE_PD_CHASSIS, PD_PART_CHASSIS},
                                                               {ITM_TYPE_PD_COATING, PD_PART_COATING}};
    return table;
}

// Coating is left out here although it has a part id in the table above.
const std::vector<std::string>& ClientConfig::ITM_TYPE_EQUIPS() {
    static const std::vector<std::string> list{ITM_TYPE_PD_TURRET, ITM_TYPE_PD_CHASSIS};
    return list;
}

const std::vector<std::string>& ClientConfig::SHARE_PATFORMS_CN() {
    static const std::vector<std::string> list{"SinaWeibo", "TencentWeibo", "QZone", "WeChatSession",
                                               "WeChatTimeline"};
    return list;
}

const std::vector<std::string>& ClientConfig::SHARE_PATFORMS_EN() {
    static const std::vector<std::string> list{"Facebook", "Twitter", "GooglePlus", "Instagram", "LinkedIn"};
    return list;
}

void ClientConfig::AddConfig(std::string key, std::string_view jsonValue) {
    data().add(std::move(key), jsonValue);
}

void ClientConfig::ConfigClean() {
    data().clear();
}

std::string ClientConfig::GetNewVersion() {
    return trimmed("newversion").value_or(std::string());
}

std::string ClientConfig::GetLoginServer() {
    return trimmed("loginserver").value_or(std::string());
}

std::string ClientConfig::GetClientIp() {
    return trimmed("ip").value_or(std::string());
}

std::string ClientConfig::GetNewVersionUrl() {
    // The channel's own address wins whenever its key is present, even with an empty text; only a
    // missing key falls through to the general one.
    if (auto url = trimmed("newchannelversionurl")) return *url;
    return trimmed("newversionurl").value_or(std::string());
}

// The address is chosen at compile time: builds defining NDEBUG use the release one, others the
// debug one.
std::string ClientConfig::GetConfUrl() {
#ifdef NDEBUG
    return withSlash(Config::REMOTE_CONF_URL());
#else
    return withSlash(Config::REMOTE_CONF_URL_DEBUG());
#endif
}

std::optional<std::string> ClientConfig::GetAssetsUrl() {
    auto url = data().text("assetsurl");
    if (!url) return std::nullopt;
    return withSlash(std::move(*url));
}

bool ClientConfig::ShowMoregame() {
    const auto url = data().text("moregame_url");
    return url && !url->empty();
}

std::optional<std::string> ClientConfig::GetMoreGameUrl() {
    auto url = data().text("moregame_url");
    if (!url) return std::nullopt;
    engine::Debug::Log("moregame url : " + *url);
    return url;
}

bool ClientConfig::ShowAd() {
    const auto ad = data().text("ad");
    // Ads are on unless the text is exactly "no"; a missing key or "No" still shows them.
    return !(ad && *ad == "no");
}

std::string ClientConfig::GetAd() {
    const auto ad = data().text("ad");
    // Since "no" is turned into "iad", callers must ask ShowAd to learn that ads are off.
    if (!ad || *ad == "no") return "iad";
    return *ad;
}

std::optional<std::vector<std::string>> ClientConfig::GetServerRegions() {
    return data().tableKeys("regions");
}

// Appends at most one randomly picked server per region and keeps what servers already holds.
void ClientConfig::GetRandomServer(std::vector<PingInfo>& servers) {
    const auto regions = data().tableLists("regions");
    if (!regions) return;
    for (const auto& [region, entries] : *regions) {
        // An empty list has no index to draw.
        if (entries.empty()) continue;
        const std::string& picked =
            entries[engine::Random::current().below(static_cast<std::int32_t>(entries.size()))];
        auto server = PingInfo::parse(HelperConversions::hlpTrim(picked));
        // A malformed pick drops its region for this call; the region's other entries are not
        // tried.
        if (!server) {
            engine::Debug::LogWarning("Region " + region + ": \"" + picked + "\" is not a host:port server");
            continue;
        }
        servers.push_back(std::move(*server));
    }
}

}  // namespace game
