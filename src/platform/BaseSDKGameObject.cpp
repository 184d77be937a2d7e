/*
 * Receives the channel SDK's named text messages on one persistent scene object and supplies
 * default behaviour that a concrete bridge can override. describe publishes the handlers by name,
 * and Awake gives the object the name to which the messages are addressed. Static helpers serve
 * the SDK's phrases from a shipped table loaded on first use. Others keep the last channel account
 * in the preferences, with its login token encrypted through the device interface and written as
 * Base64.
 */
#include "platform/BaseSDKGameObject.h"

#include "base/Errors.h"
#include "base/Services.h"
#include "core/ChannelHelper.h"
#include "core/Messenger.h"
#include "core/ResourceService.h"
#include "core/ScriptBridge.h"
#include "data/HelperService.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "platform/DeviceInterface.h"
#include "platform/GameFlow.h"
#include "platform/SocialService.h"

#include <fmt/format.h>
#include <sodium.h>
#include <boost/json.hpp>

#include <map>

namespace game::QVChannelSDK {
namespace {

using TextTable = std::map<std::string, std::map<std::string, std::string>>;

struct SDKTexts {
    // Set once the asset was found, even if it parsed to no tables, so a malformed asset is read
    // and logged once and not on each lookup.
    bool loaded = false;
    TextTable tables;
};

SDKTexts& sdkTexts() {
    static SDKTexts texts;
    return texts;
}

// Expects one object of phrases per language code: {"en": {"ok": "OK", "n": 5}} yields the phrase
// "OK" under en and ok, and the number is dropped. Entries of the wrong type are skipped singly,
// so one of them does not cost the rest.
TextTable parseTexts(const std::string& text) {
    TextTable tables;
    boost::system::error_code ec;
    const auto value = boost::json::parse(text, ec);
    if (ec || !value.is_object()) {
        engine::Debug::LogError("Lang/lang_sdk is not a JSON object");
        return tables;
    }
    for (const auto& [lang, table] : value.as_object()) {
        if (!table.is_object()) continue;
        // The table is created even when no phrase is kept. For such a language GetSDKText returns
        // the key and does not fall back to "en".
        auto& out = tables[std::string(lang)];
        for (const auto& [key, phrase] : table.as_object())
            if (phrase.is_string()) out[std::string(key)] = std::string(phrase.as_string());
    }
    return tables;
}

std::string uiLanguage() {
    return Services::current().get<HelperService>().uiLanguage();
}

std::string toBase64(const std::vector<std::uint8_t>& bytes) {
    // The computed length includes the terminating zero: 3 bytes need 4 characters and the zero,
    // so 5.
    std::string out(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    // Cuts the string at the terminator; Base64 text has no zero of its own.
    out.resize(out.find('\0'));
    return out;
}

std::optional<std::vector<std::uint8_t>> fromBase64(const std::string& text) {
    // Decoded data is never longer than its text, so the text's size is room enough. "AQID"
    // reserves 4 bytes and decodes to 3, and length then trims the vector.
    std::vector<std::uint8_t> out(text.size());
    std::size_t length = 0;
    // No characters to ignore and no end pointer are given, so a space, a line break or anything
    // after the Base64 text makes the decoding fail.
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    out.resize(length);
    return out;
}

}  // namespace

void BaseSDKGameObject::RoleInfoUpdate(const std::string& serverId, const std::string& serverName,
                                       const std::string& roleId, const std::string& roleName,
                                       const std::string& roleLevel, const std::string& vipLevel) {
    engine::Debug::Log(fmt::format(
        "sdk --> RoleInfoUpdate serverId = {0} serverName = {1} roleId = {2} roleName = {3} roleLevel = {4} "
        "vipLevel = {5}",
        serverId, serverName, roleId, roleName, roleLevel, vipLevel));
}

void BaseSDKGameObject::SDKUserCenter(const std::string& parameter) {
    engine::Debug::Log("sdk --> SDKUserCenter " + parameter);
}

void BaseSDKGameObject::onInitResult(const std::string& platform) {
    // An empty name leaves curPtName as it was, and the callback still hears true.
    if (!platform.empty()) curPtName = platform;
    // Called from a copy: the callback may replace or clear itself while it runs.
    if (auto callback = sdkReadyCallback) callback(true);
}

void BaseSDKGameObject::sdkShowMenu(bool show) {
    ScriptBridge::call("GameHelper.GameMenuWindow", {show});
}

std::string BaseSDKGameObject::getPtName() {
    const auto& channel = ChannelHelper::instance();
    return channel.ptName() + "_" + channel.chKey();
}

// The texts are the message names that the SDK sends, so they must stay the same even if a method
// is renamed. Calls through pointers to virtual methods reach the override of the concrete bridge.
void BaseSDKGameObject::describe(engine::TypeBuilder<BaseSDKGameObject>& t) {
    t.method("onInitResult", &BaseSDKGameObject::onInitResult)
        .method("onLoginResult", &BaseSDKGameObject::onLoginResult)
        .method("onLoginValid", &BaseSDKGameObject::onLoginValid)
        .method("sdkInviteRespond", &BaseSDKGameObject::sdkInviteRespond)
        .method("sdkMessengerBroadcost", &BaseSDKGameObject::sdkMessengerBroadcost)
        .method("onRestartGame", &BaseSDKGameObject::onRestartGame)
        .method("ExternalStorageSuccess", &BaseSDKGameObject::ExternalStorageSuccess)
        .method("sdkLog", &BaseSDKGameObject::sdkLog);
}

void BaseSDKGameObject::Awake() {
    gameObject()->setName(SDKGameObjectName);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void BaseSDKGameObject::sdkInviteRespond(const std::string& result) {
    // Only whether the text is empty matters; its content is not read.
    if (result.empty()) return;
    Messenger::Broadcast("EVT_UI_MESSAGE_POP", Localization::Get("ui_friendinvite_button_hasinvite"), false);
    Services::current().get<SocialService>().platformInviteRequest();
}

// Lets the SDK raise a game event by name: {"method": "EVT_X", "msg": "hi"} broadcasts EVT_X with
// the text "hi". Both members have to be strings, or nothing is broadcast.
void BaseSDKGameObject::sdkMessengerBroadcost(const std::string& json) {
    boost::system::error_code ec;
    const auto value = boost::json::parse(json, ec);
    const auto* object = !ec ? value.if_object() : nullptr;
    const auto* name = object ? object->if_contains("method") : nullptr;
    const auto* msg = object ? object->if_contains("msg") : nullptr;
    if (!name || !name->is_string() || !msg || !msg->is_string()) {
        engine::Debug::LogError("sdkMessengerBroadcost: not an object with the texts method and msg");
        return;
    }
    Messenger::Broadcast(std::string_view(name->as_string()), std::string(msg->as_string()), true);
}

void BaseSDKGameObject::onRestartGame(const std::string&) {
    Services::current().get<GameFlow>().restartGame();
}

void BaseSDKGameObject::ExternalStorageSuccess(const std::string&) {
    Services::current().get<GameFlow>().externalStorageSuccess();
}

void BaseSDKGameObject::sdkLog(const std::string& message) {
    engine::Debug::Log("[SDKLog] " + message);
}

std::string BaseSDKGameObject::GetSDKText(const std::string& key) {
    auto& texts = sdkTexts();
    // When the asset is not available the flag stays false, so the next call tries again.
    if (!texts.loaded) {
        if (auto text = Services::current().get<ResourceService>().shippedText("Lang/lang_sdk")) {
            texts.tables = parseTexts(*text);
            texts.loaded = true;
        }
    }
    auto table = texts.tables.find(uiLanguage());
    // The fallback works per language and not per phrase. With tables for "en" and "de", the
    // language "fr" uses "en", but a phrase missing from "de" comes back as its key.
    if (table == texts.tables.end()) table = texts.tables.find("en");
    if (table == texts.tables.end()) return key;
    auto phrase = table->second.find(key);
    return phrase == table->second.end() ? key : phrase->second;
}

void BaseSDKGameObject::resetSDKTexts() {
    // Clears the loaded flag together with the tables, so the next lookup reads the asset again.
    sdkTexts() = {};
}

void BaseSDKGameObject::saveAccount(const SDKLoginData& data) {
    SDKLoginData stored = data;
    // Cleared before the encryption is tried, so a GameError leaves the token empty instead of in
    // plain text, and the other fields are still saved.
    stored.loginToken.clear();
    if (!data.loginToken.empty()) {
        try {
            const std::vector<std::uint8_t> plain(data.loginToken.begin(), data.loginToken.end());
            // Encrypted bytes need not be valid text, while the account is stored as JSON, hence
            // the Base64 form.
            stored.loginToken = toBase64(DeviceInterface::DevEncryptBytes(plain));
        } catch (const GameError& e) {
            engine::Debug::LogWarning(std::string("SDKACCOUNT kept without its login token: ") + e.what());
        }
    }
    engine::PlayerPrefs::SetString(AccountPreference, stored.toJson());
}

// Reverses saveAccount. nullopt means that no account is stored or that its JSON is malformed; an
// account whose token cannot be recovered is still returned with an empty token, so callers have
// to check for that.
std::optional<SDKLoginData> BaseSDKGameObject::loadSavedAccount() {
    const std::string text = engine::PlayerPrefs::GetString(AccountPreference);
    if (text.empty()) return std::nullopt;
    SDKLoginData data;
    try {
        data = SDKLoginData::fromJson(text);
    } catch (const MalformedInputError& e) {
        engine::Debug::LogError(std::string("SDKACCOUNT: ") + e.what());
        return std::nullopt;
    }
    const std::string sealed = std::move(data.loginToken);
    // A moved-from string has no guaranteed content, so it is cleared explicitly. From here on the
    // token is either empty or decrypted, never the stored form.
    data.loginToken.clear();
    if (sealed.empty()) return data;
    try {
        // Text that is not Base64 is passed over without a log line, while a failed decryption is
        // logged below.
        if (auto bytes = fromBase64(sealed)) {
            const auto plain = DeviceInterface::DevDecryptBytes(*bytes);
            data.loginToken.assign(plain.begin(), plain.end());
        }
    } catch (const GameError& e) {
        engine::Debug::LogWarning(std::string("SDKACCOUNT login token unreadable: ") + e.what());
    }
    return data;
}

}  // namespace game::QVChannelSDK
