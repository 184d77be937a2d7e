/*
 * Loads a JSON channel file into three rows, one per platform, and answers field queries from the
 * row that CurRuntimePlatform selects. load() clears everything, fills the rows through tables
 * that map JSON member names to struct fields, and sets the platform last. Until a load succeeds
 * the platform stays None, unless other code sets the public field, and the getters then give
 * empty texts or 0. The getters share two selectors: allRows covers the three platforms, phoneRows
 * only Android and iOS.
 */
#include "core/ChannelHelper.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/Debug.h"
#include "engine/FileText.h"

namespace game {
namespace {

// Pairs a JSON member name with a pointer to the string field it fills, so one readRow serves the
// three row types. An initializer_list does not own its elements; the tables below stay valid
// because each is initialised directly from its braces at namespace scope, which gives the backing
// array the same lifetime.
template <typename Row>
using Fields = std::initializer_list<std::pair<std::string_view, std::string Row::*>>;

using Android = ChannelConfig::AndroidInfo;
using IOS = ChannelConfig::iOSInfo;
using Windows = ChannelConfig::windowsInfo;

// A field added to AndroidInfo is read from the file only once it is listed here too; until then
// its member is reported as unknown and skipped.
const Fields<Android> kAndroidFields = {{"ptName", &Android::ptName},
                                        {"chKey", &Android::chKey},
                                        {"fbId", &Android::fbId},
                                        {"chBundleId", &Android::chBundleId},
                                        {"chkeyStoreName", &Android::chkeyStoreName},
                                        {"isSign", &Android::isSign},
                                        {"chkeystorePass", &Android::chkeystorePass},
                                        {"chkeyAliasName", &Android::chkeyAliasName},
                                        {"chkeyAliasPass", &Android::chkeyAliasPass},
                                        {"chDesc", &Android::chDesc},
                                        {"sdkRoot", &Android::sdkRoot},
                                        {"GoogleAppId", &Android::GoogleAppId},
                                        {"FlurryId", &Android::FlurryId},
                                        {"appName", &Android::appName},
                                        {"attributionKey", &Android::attributionKey},
                                        {"icon", &Android::icon},
                                        {"defineSymbols", &Android::defineSymbols},
                                        {"fbShareURL", &Android::fbShareURL},
                                        {"delDirFromRoot", &Android::delDirFromRoot},
                                        {"buildCode", &Android::buildCode},
                                        {"publicType", &Android::publicType},
                                        {"startupmovietime", &Android::startupmovietime},
                                        {"crashreportKey", &Android::crashreportKey}};

// Has no keystore entries, and the application id is named iOSAppId here instead of GoogleAppId,
// so an Android row pasted under iOSInfo gives a warning for each member that differs.
const Fields<IOS> kIOSFields = {{"ptName", &IOS::ptName},
                                {"chKey", &IOS::chKey},
                                {"fbId", &IOS::fbId},
                                {"chBundleId", &IOS::chBundleId},
                                {"chDesc", &IOS::chDesc},
                                {"sdkRoot", &IOS::sdkRoot},
                                {"iOSAppId", &IOS::iOSAppId},
                                {"FlurryId", &IOS::FlurryId},
                                {"appName", &IOS::appName},
                                {"icon", &IOS::icon},
                                {"attributionKey", &IOS::attributionKey},
                                {"defineSymbols", &IOS::defineSymbols},
                                {"fbShareURL", &IOS::fbShareURL},
                                {"delDirFromRoot", &IOS::delDirFromRoot},
                                {"buildCode", &IOS::buildCode},
                                {"publicType", &IOS::publicType},
                                {"startupmovietime", &IOS::startupmovietime},
                                {"crashreportKey", &IOS::crashreportKey}};

// The shortest table: fbId, FlurryId, fbShareURL, attributionKey and buildCode have no counterpart
// in windowsInfo.
const Fields<Windows> kWindowsFields = {{"ptName", &Windows::ptName},
                                        {"chKey", &Windows::chKey},
                                        {"chBundleId", &Windows::chBundleId},
                                        {"chDesc", &Windows::chDesc},
                                        {"sdkRoot", &Windows::sdkRoot},
                                        {"appName", &Windows::appName},
                                        {"icon", &Windows::icon},
                                        {"defineSymbols", &Windows::defineSymbols},
                                        {"delDirFromRoot", &Windows::delDirFromRoot},
                                        {"publicType", &Windows::publicType},
                                        {"startupmovietime", &Windows::startupmovietime},
                                        {"crashreportKey", &Windows::crashreportKey}};

// Copies the texts of the object called name into row. Problems stay local to one member: given
// {"ptName": "a", "fbId": 5}, ptName becomes "a", while fbId is logged as not a text and keeps its
// old value, which is empty after the reset in load().
template <typename Row>
void readRow(const boost::json::object& file, std::string_view name, const Fields<Row>& fields, Row& row,
             const std::string& path) {
    const auto* value = file.if_contains(name);
    // An absent row is no error, since a file may describe only some platforms; the row just keeps
    // its empty fields.
    if (!value) return;
    const auto* members = value->if_object();
    if (!members) {
        engine::Debug::LogWarning("Channel file " + path + ": " + std::string(name) + " is not an object");
        return;
    }
    for (const auto& [key, text] : *members) {
        const std::string_view member = key;  // a lambda names a plain value, not the binding
        // A linear search by exact, case-sensitive name; the tables hold about two dozen entries
        // at most.
        const auto field =
            std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == member; });
        if (field == fields.end() || !text.is_string()) {
            engine::Debug::LogWarning(
                "Channel file " + path + ": " + std::string(name) + "." + std::string(key) +
                (field == fields.end() ? " is not a field of the row" : " is not a text"));
            continue;
        }
        // The pointer to member picks the field of this particular row.
        row.*(field->second) = std::string(text.as_string());
    }
}

}  // namespace

// Built on first use. Callers share this one mutable object and no lock guards its fields, so a
// load must not overlap with reads from other threads.
ChannelHelper& ChannelHelper::instance() {
    static ChannelHelper helper;
    return helper;
}

// Returns true once the file parses as a JSON object, even when rows are missing or members were
// skipped, so success does not promise that a given field has a text.
bool ChannelHelper::load(const std::string& file, CRuntimePlatform platform) {
    // Cleared before reading, so a failed load leaves nothing behind from an earlier one.
    reset();
    const auto text = engine::readFileText(file);
    if (!text) {
        engine::Debug::LogWarning("Channel file " + file + " cannot be read; the build has no channel");
        return false;
    }
    boost::system::error_code ec;
    // With the error code passed in, malformed text is reported through ec instead of being
    // thrown.
    const auto root = boost::json::parse(*text, ec);
    if (ec || !root.is_object()) {
        engine::Debug::LogWarning("Channel file " + file + " is not a JSON object; the build has no channel");
        return false;
    }
    readRow(root.as_object(), "AndroidInfo", kAndroidFields, androidInfo, file);
    readRow(root.as_object(), "iOSInfo", kIOSFields, iOSInfo, file);
    readRow(root.as_object(), "windowsInfo", kWindowsFields, windowInfo, file);
    // Set only after the rows are filled; the early returns above leave it at None.
    CurRuntimePlatform = platform;
    return true;
}

// Applies field to the row of the current platform. The callable is a generic lambda because it is
// instantiated for three unrelated structs, so the member it names must exist in each of them.
template <typename Field>
std::string ChannelHelper::allRows(Field field) const {
    switch (CurRuntimePlatform) {
        case CRuntimePlatform::IOS:
            return field(iOSInfo);
        case CRuntimePlatform::Android:
            return field(androidInfo);
        case CRuntimePlatform::Window:
            return field(windowInfo);
        // None leaves the switch for the empty text below. Without a default case, compilers can
        // warn when a new platform is not handled.
        case CRuntimePlatform::None:
            break;
    }
    return {};
}

// Like allRows, but field is never applied to windowInfo. That is what lets a getter name a member
// such as fbId, which windowsInfo lacks; through allRows it would not compile.
template <typename Field>
std::string ChannelHelper::phoneRows(Field field) const {
    switch (CurRuntimePlatform) {
        case CRuntimePlatform::IOS:
            return field(iOSInfo);
        case CRuntimePlatform::Android:
            return field(androidInfo);
        case CRuntimePlatform::Window:
        case CRuntimePlatform::None:
            break;
    }
    return {};
}

std::string ChannelHelper::ptName() const {
    return allRows([](const auto& row) { return row.ptName; });
}
std::string ChannelHelper::chKey() const {
    return allRows([](const auto& row) { return row.chKey; });
}
std::string ChannelHelper::publicType() const {
    return allRows([](const auto& row) { return row.publicType; });
}
std::string ChannelHelper::fbId() const {
    return phoneRows([](const auto& row) { return row.fbId; });
}
// Has its own switch because the id is called iOSAppId in one row and GoogleAppId in the other,
// which a single generic lambda cannot express.
std::string ChannelHelper::channelAppId() const {
    switch (CurRuntimePlatform) {
        case CRuntimePlatform::IOS:
            return iOSInfo.iOSAppId;
        case CRuntimePlatform::Android:
            return androidInfo.GoogleAppId;
        default:
            return {};
    }
}
std::string ChannelHelper::FlurryId() const {
    return phoneRows([](const auto& row) { return row.FlurryId; });
}
std::string ChannelHelper::fbShareURL() const {
    return phoneRows([](const auto& row) { return row.fbShareURL; });
}
std::string ChannelHelper::attributionKey() const {
    return phoneRows([](const auto& row) { return row.attributionKey; });
}
std::string ChannelHelper::buildCode() const {
    return phoneRows([](const auto& row) { return row.buildCode; });
}
std::string ChannelHelper::crashreportKey() const {
    return phoneRows([](const auto& row) { return row.crashreportKey; });
}

// Converts the text on each call. "2.5" gives 2.5, while "3s" gives 0 because the whole text must
// be a number. A negative number passes through unchanged.
double ChannelHelper::startupmovietime() const {
    const std::string text = allRows([](const auto& row) { return row.startupmovietime; });
    if (text.empty()) return 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // end equal to the start means no digits were read, and a character left at end means trailing
    // text. The finite check turns "inf", "nan" and overflowing values such as "1e999" into 0.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) return 0;
    return value;
}

}  // namespace game
