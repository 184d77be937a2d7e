#include "data/LoginAsset.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <boost/json.hpp>

#include "base/Services.h"
#include "data/HelperService.h"
#include "engine/Application.h"
#include "engine/Debug.h"

namespace json = boost::json;

namespace game {

namespace {

std::optional<json::object>& texts() {
    static std::optional<json::object> loaded;
    return loaded;
}

// A missing or unreadable file leaves no texts, so every lookup answers its key.
json::object readShipped() {
    const std::string path =
        engine::Application::streamingAssetsPath() + "/" + std::string(LoginAsset::kAssetName) + ".json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("login texts not found: " + path);
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    json::error_code ec;
    json::value v = json::parse(text.str(), ec);
    if (ec || !v.is_object()) {
        engine::Debug::LogError("login texts are not a JSON object: " + path);
        return {};
    }
    return std::move(v.as_object());
}

std::string uiLanguage() {
    return Services::current().get<HelperService>().uiLanguage();
}

}  // namespace

std::string LoginAsset::GetLoginPhaseText(std::string_view key) {
    if (!texts()) texts() = readShipped();
    const std::string language = uiLanguage();
    const json::value* table = texts()->if_contains(language);
    if (!table) table = texts()->if_contains("en");
    if (const json::object* inner = table ? table->if_object() : nullptr) {
        if (const json::value* text = inner->if_contains(key)) {
            if (const auto* s = text->if_string()) return std::string(*s);
        }
    }
    engine::Debug::Log("lang = " + language + " key = " + std::string(key));
    return std::string(key);
}

void LoginAsset::reset() {
    texts().reset();
}

}  // namespace game
