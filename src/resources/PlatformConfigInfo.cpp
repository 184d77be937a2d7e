/*
 * Turns the text of a version check reply into a typed struct in one pass, with no shared state. A
 * text that does not parse, a root that is not an object or a missing langs array throws
 * std::runtime_error. A single field that is absent or of the wrong JSON type does not: it becomes
 * nullopt or 0, so a caller has to test each optional before use.
 */
#include "resources/PlatformConfigInfo.h"

#include <boost/json.hpp>
#include <stdexcept>

namespace game {

PlatformConfigInfo PlatformConfigInfo::LoadConfig(const std::string& text) {
    namespace json = boost::json;
    json::value doc;
    try {
        doc = json::parse(text);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("version check reply is not JSON: ") + e.what());
    }
    if (!doc.is_object()) throw std::runtime_error("version check reply is not an object");
    const auto& o = doc.as_object();
    auto str = [&](const char* key) -> std::optional<std::string> {
        const auto* v = o.if_contains(key);
        if (!v || !v->is_string()) return std::nullopt;
        return std::string(v->as_string());
    };
    auto num = [&](const char* key) {
        const auto* v = o.if_contains(key);
        // to_number throws for a number that an int cannot hold exactly, such as 1.5; such a value
        // ends the load instead of becoming 0.
        return v && v->is_number() ? v->to_number<int>() : 0;
    };
    PlatformConfigInfo c;
    c.newversionurl = str("newversionurl");
    c.fbShareImageURL = str("fbShareImageURL");
    c.fbShareURL = str("fbShareURL");
    c.serviceEmail = str("serviceEmail");
    c.code = num("code");
    c.resversion = str("resversion");
    c.assetsurl = str("assetsurl");
    c.loginserver = str("loginserver");
    c.message = str("message");
    c.mode = num("mode");
    c.showad = num("showad");
    c.serverid = str("serverid");
    c.servername = str("servername");
    c.servertype = str("servertype");
    c.netalert = num("netalert");
    c.focuscleanres = num("focuscleanres");
    c.reviewstate = num("reviewstate");
    c.social3thstate = num("social3thstate");
    c.ip = str("ip");
    c.extVal = str("extVal");
    const auto* langs = o.if_contains("langs");
    if (!langs || !langs->is_array()) throw std::runtime_error("version check reply has no langs list");
    // Elements that are not strings are skipped, so ["en", 5, "de"] gives two languages, and an
    // empty array is accepted.
    for (const auto& l : langs->as_array())
        if (l.is_string()) c.langs.emplace_back(l.as_string());
    return c;
}

}  // namespace game
