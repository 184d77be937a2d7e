#include "services/social/SocialNet.h"

#include <boost/json.hpp>

#include "base/Errors.h"

namespace game::social {

std::vector<std::pair<std::string, std::string>> textMap(std::string_view json) {
    boost::system::error_code ec;
    const boost::json::value value = boost::json::parse(json, ec);
    if (ec || !value.is_object()) throw FormatError("not a JSON object of ids");
    std::vector<std::pair<std::string, std::string>> result;
    for (const auto& member : value.as_object()) {
        const auto& v = member.value();
        result.emplace_back(std::string(member.key()),
                            v.is_string() ? std::string(v.as_string()) : boost::json::serialize(v));
    }
    return result;
}

WindowParams informParams(const std::string& text, int order) {
    return WindowParams{{"informtext", text},
                        {"btntext", Localization::Get(std::string_view("ui_makesure"))},
                        {"isUseAnimat", true},
                        {"IsCloseBtn", false},
                        {"isTur", false},
                        {"isshowtime", false},
                        {"waittime", std::int64_t{0}},
                        {"closeStr", std::string()},
                        {"uiOrder", order},
                        {"updateIfExit", false}};
}

}  // namespace game::social
