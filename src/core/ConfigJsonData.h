#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The remote configuration table: the keys of "conf.json" with their JSON values, key order kept.
class ConfigJsonData {
public:
    static ConfigJsonData& instance();

    // Stores the value (JSON text) under the key, replacing an existing one. Text that is not JSON is
    // stored as a string.
    void add(std::string key, std::string_view jsonValue);
    void clear();
    bool contains(std::string_view key) const;
    std::size_t size() const;
    // The value's ordinary text form (a string's characters, a number's digits, other values as JSON;
    // null as the empty text); nullopt when the key is absent.
    std::optional<std::string> text(std::string_view key) const;
    // The keys of a nested table in its order; nullopt when the key is absent or not a table.
    std::optional<std::vector<std::string>> tableKeys(std::string_view key) const;
    // The entries of a nested table in its order, each as the text forms of its list (an entry that is
    // not a list is one text); nullopt when the key is absent or not a table.
    std::optional<std::vector<std::pair<std::string, std::vector<std::string>>>> tableLists(
        std::string_view key) const;

    ConfigJsonData(const ConfigJsonData&) = delete;
    ConfigJsonData& operator=(const ConfigJsonData&) = delete;

private:
    ConfigJsonData();
    ~ConfigJsonData();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace game
