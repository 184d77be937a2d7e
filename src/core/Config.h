#pragma once
#include <map>
#include <string>
#include <string_view>

namespace game {

// Deployment settings of the client: the remote-configuration base addresses, the service addresses
// and the service keys. Read from the client's settings file at start-up; keys are never built in.
class Config {
public:
    static constexpr const char* SETTINGS_FILE = "settings.json";

    static inline bool AD_TEST_MODE = false;

    static const std::string& REMOTE_CONF_URL();
    static const std::string& REMOTE_CONF_URL_DEBUG();
    // The map web service's access and signing keys.
    static const std::string& BAIDU_APP_KEY();
    static const std::string& BAIDU_APP_SKEY();
    // The IP-geolocation service of the country lookup and the map web service's base address.
    static const std::string& COUNTRY_LOOKUP_URL();
    static const std::string& MAP_SERVICE_URL();
    // The key of the scrambled saved and downloaded files, when a deployment gives one; empty means
    // the client keeps a key of its own (DataKeyStore).
    static const std::string& DATA_KEY();
    // Any other setting by name (the analytics, share and social platform keys); empty when not set.
    static std::string setting(std::string_view name);

    // Reads a JSON object of text settings. A missing or unreadable file is logged and leaves every
    // setting empty; values that are not texts are ignored with a warning.
    static void loadSettings(const std::string& file);
    static void reset();

private:
    static std::map<std::string, std::string, std::less<>>& values();
    static const std::string& value(std::string_view name);
};

}  // namespace game
