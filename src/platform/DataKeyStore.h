#pragma once
#include <string>

namespace game {

// Where the key that scrambles saved and downloaded files comes from. A deployment can give it as a
// setting; otherwise the client makes a random key on its first start and keeps it in the persistent
// folder, readable by its owner only. The key itself is never logged.
class DataKeyStore {
public:
    static constexpr const char* KEY_FILE = "data.key";
    static constexpr std::size_t KEY_BYTES = 32;

    enum class Source {
        Setting,  // the deployment setting
        File,     // the key file made on an earlier start
        Made,     // a new key: the file was absent, unreadable or damaged
    };

    // Installs the key for this run (DeviceInterface::DevSetDataKey). A key file that cannot be read or
    // has the wrong length is reported and replaced by a new key.
    static Source install(const std::string& setting, const std::string& persistentFolder);
};

}  // namespace game
