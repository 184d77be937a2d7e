/*
 * Keeps the deployment settings in one process-wide text map, which loadSettings refills from a
 * JSON file and the named getters read through a common lookup. Settings must be loaded before
 * use; until then each lookup yields an empty text.
 */
#include "core/Config.h"

#include <boost/json.hpp>

#include "engine/Debug.h"
#include "engine/FileText.h"

namespace game {

std::map<std::string, std::string, std::less<>>& Config::values() {
    // Built on first call, so use during another file's static initialisation still finds a
    // constructed map.
    static std::map<std::string, std::string, std::less<>> settings;
    return settings;
}

const std::string& Config::value(std::string_view name) {
    // Gives a missing name something lasting to refer to, since the function returns a reference.
    static const std::string empty;
    const auto it = values().find(name);
    return it == values().end() ? empty : it->second;
}

const std::string& Config::REMOTE_CONF_URL() {
    return value("REMOTE_CONF_URL");
}
const std::string& Config::REMOTE_CONF_URL_DEBUG() {
    return value("REMOTE_CONF_URL_DEBUG");
}
const std::string& Config::BAIDU_APP_KEY() {
    return value("BAIDU_APP_KEY");
}
const std::string& Config::BAIDU_APP_SKEY() {
    return value("BAIDU_APP_SKEY");
}
const std::string& Config::COUNTRY_LOOKUP_URL() {
    return value("COUNTRY_LOOKUP_URL");
}
const std::string& Config::MAP_SERVICE_URL() {
    return value("MAP_SERVICE_URL");
}
const std::string& Config::DATA_KEY() {
    return value("DATA_KEY");
}
std::string Config::setting(std::string_view name) {
    return value(name);
}

void Config::reset() {
    values().clear();
}

void Config::loadSettings(const std::string& file) {
    // Clearing first keeps values of an earlier file from surviving a failed load. It also
    // invalidates references the getters returned for stored entries.
    reset();
    const auto text = engine::readFileText(file);
    if (!text) {
        engine::Debug::LogWarning("Client settings " + file + " cannot be read; services stay unset");
        return;
    }
    boost::system::error_code ec;
    const auto root = boost::json::parse(*text, ec);
    if (ec || !root.is_object()) {
        engine::Debug::LogWarning("Client settings " + file + " are not a JSON object; services stay unset");
        return;
    }
    for (const auto& [key, entry] : root.as_object()) {
        if (!entry.is_string()) {
            engine::Debug::LogWarning("Client setting " + std::string(key) + " is not a text; ignored");
            continue;
        }
        values()[std::string(key)] = std::string(entry.as_string());
    }
}

}  // namespace game
