/*
 * Stores remote configuration values in parsed form under their keys and hands them out as text,
 * key lists or lists of texts. One shared instance is filled through add, and the readers return
 * copies, so results outlive a later clear.
 */
#include "core/ConfigJsonData.h"

#include <boost/json.hpp>

#include "core/HelperConversions.h"

namespace game {

struct ConfigJsonData::Impl {
    boost::json::object values;
};

ConfigJsonData::ConfigJsonData() : impl_(std::make_unique<Impl>()) {}
ConfigJsonData::~ConfigJsonData() = default;

ConfigJsonData& ConfigJsonData::instance() {
    static ConfigJsonData data;
    return data;
}

void ConfigJsonData::add(std::string key, std::string_view jsonValue) {
    boost::system::error_code ec;
    boost::json::value value = boost::json::parse(jsonValue, ec);
    // Text that does not parse is kept as a plain string: abc becomes "abc", while 12 is stored as
    // a number.
    if (ec) value = boost::json::string(jsonValue);
    impl_->values[key] = std::move(value);
}

void ConfigJsonData::clear() {
    impl_->values.clear();
}

bool ConfigJsonData::contains(std::string_view key) const {
    return impl_->values.contains(key);
}

std::size_t ConfigJsonData::size() const {
    return impl_->values.size();
}

std::optional<std::string> ConfigJsonData::text(std::string_view key) const {
    const auto* value = impl_->values.if_contains(key);
    if (!value) return std::nullopt;
    // A stored null reads as empty text, whereas a missing key gives nullopt.
    if (value->is_null()) return std::string();
    return HelperConversions::hlpTextForm(*value);
}

std::optional<std::vector<std::string>> ConfigJsonData::tableKeys(std::string_view key) const {
    const auto* value = impl_->values.if_contains(key);
    if (!value || !value->is_object()) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& entry : value->as_object()) keys.emplace_back(entry.key());
    return keys;
}

std::optional<std::vector<std::pair<std::string, std::vector<std::string>>>> ConfigJsonData::tableLists(
    std::string_view key) const {
    const auto* value = impl_->values.if_contains(key);
    if (!value || !value->is_object()) return std::nullopt;
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const auto& entry : value->as_object()) {
        // Even an empty array keeps its key, with no texts. {"a":["x","y"],"b":"z"} gives a two
        // texts and b one, because a single value counts as a one-element list.
        auto& texts = out.emplace_back(std::string(entry.key()), std::vector<std::string>()).second;
        if (const auto* list = entry.value().if_array())
            for (const auto& item : *list) texts.push_back(HelperConversions::hlpTextForm(item));
        else
            texts.push_back(HelperConversions::hlpTextForm(entry.value()));
    }
    return out;
}

}  // namespace game
