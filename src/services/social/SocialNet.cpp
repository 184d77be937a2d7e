/*
 * Turns a JSON object of ids into ordered text pairs and opens the one-button inform window
 * through the UI service.
 */
#include "services/social/SocialNet.h"

#include <boost/json.hpp>

#include "base/Errors.h"
#include "base/Services.h"
#include "data/UiService.h"

namespace game::social {

std::vector<std::pair<std::string, std::string>> textMap(std::string_view json) {
    boost::system::error_code ec;
    const boost::json::value value = boost::json::parse(json, ec);
    // Bad syntax sets ec, so broken text and valid JSON of another kind, such as [1], end in the
    // same error.
    if (ec || !value.is_object()) throw FormatError("not a JSON object of ids");
    std::vector<std::pair<std::string, std::string>> result;
    for (const auto& member : value.as_object()) {
        const auto& v = member.value();
        // Strings are stored without quotes and other values as their JSON text: "7" and 7 both
        // give 7.
        result.emplace_back(std::string(member.key()),
                            v.is_string() ? std::string(v.as_string()) : boost::json::serialize(v));
    }
    return result;
}

void showInform(const std::string& text, int order, std::function<void()> onConfirm) {
    InformWindowRequest request;
    request.msgText = text;
    request.btnText = Localization::Get(std::string_view("ui_makesure"));
    request.uiOrder = order;
    request.method = std::move(onConfirm);
    Services::current().get<UiService>().showInformWindow(request);
}

}  // namespace game::social
