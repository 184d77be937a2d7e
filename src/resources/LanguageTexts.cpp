/*
 * Builds the text dictionary of one language out of several JSON files and installs it.
 * readLanguageTexts picks the language and merges the files without touching global state;
 * installLanguageTexts supplies the two candidate languages and hands the result to Localization.
 */
#include "resources/LanguageTexts.h"

#include <boost/json.hpp>
#include <stdexcept>

#include "base/Services.h"
#include "data/HelperService.h"
#include "platform/DeviceInterface.h"

namespace game {

namespace json = boost::json;

std::optional<std::pair<std::string, Localization::Dictionary>> readLanguageTexts(
    const std::vector<std::string_view>& files, const std::vector<std::string>& languages) {
    // Every file is parsed before a language is looked up, so one bad file throws even when
    // another holds the texts.
    std::vector<json::object> parsed;
    for (const auto text : files) {
        boost::system::error_code ec;
        json::value doc = json::parse(text, ec);
        if (ec || !doc.is_object()) throw std::runtime_error("a language file is not a JSON object");
        parsed.push_back(std::move(doc.as_object()));
    }
    const auto held = [&parsed](const std::string& language) {
        for (const auto& file : parsed)
            if (const auto* texts = file.if_contains(language); texts && texts->is_object()) return true;
        return false;
    };
    for (const auto& language : languages) {
        // The caller's order decides, and an empty object of texts is enough for a language to be
        // chosen.
        if (!held(language)) continue;
        Localization::Dictionary map;
        for (const auto& file : parsed) {
            const auto* texts = file.if_contains(language);
            if (!texts || !texts->is_object()) continue;
            // The first value of a key stays: {"a":"1"} followed by {"a":"2","b":3} gives a = 1
            // and b = 3, the number stored as its JSON text.
            for (const auto& [key, value] : texts->as_object())
                map.try_emplace(std::string(key),
                                value.is_string() ? std::string(value.as_string()) : json::serialize(value));
        }
        return std::make_pair(language, std::move(map));
    }
    return std::nullopt;
}

std::string installLanguageTexts(const std::vector<std::string_view>& files) {
    auto texts = readLanguageTexts(files, {Services::current().get<HelperService>().uiLanguage(),
                                           DeviceInterface::DevGetDefaultLanguage()});
    if (!texts) return {};
    Localization::Set(texts->first, std::move(texts->second));
    return texts->first;
}

}  // namespace game
