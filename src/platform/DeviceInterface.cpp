/*
 * Answers questions about the device by asking the engine's device object or the Android activity,
 * and turns the answers into the short texts the game uses. The second half wraps the native
 * cipher: a key is installed once, then whole buffers go in and come out as vectors. Both cipher
 * calls end in one helper that takes over the native buffer and turns error codes into exceptions.
 */
#include "platform/DeviceInterface.h"

#include "base/Errors.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/Phone.h"
#include "native/DataCipher.h"
#include "platform/AndroidUtil.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

namespace game {
namespace {

using engine::SystemLanguage;

// These are the game's own codes and not always the ISO ones: Greek is "gr", Japanese "jp", Korean
// "kr" and Swedish "se". Plain Chinese shares "zh-Hans" with simplified Chinese. Each language
// appears once, so the order of rows does not matter.
constexpr std::pair<SystemLanguage, const char*> kGameLanguages[] = {
    {SystemLanguage::Arabic, "ar"},
    {SystemLanguage::Chinese, "zh-Hans"},
    {SystemLanguage::ChineseSimplified, "zh-Hans"},
    {SystemLanguage::ChineseTraditional, "zh-Hant"},
    {SystemLanguage::Dutch, "nl"},
    {SystemLanguage::French, "fr"},
    {SystemLanguage::German, "de"},
    {SystemLanguage::Greek, "gr"},
    {SystemLanguage::Indonesian, "id"},
    {SystemLanguage::Italian, "it"},
    {SystemLanguage::Japanese, "jp"},
    {SystemLanguage::Korean, "kr"},
    {SystemLanguage::Polish, "pl"},
    {SystemLanguage::Portuguese, "pt"},
    {SystemLanguage::Russian, "ru"},
    {SystemLanguage::Spanish, "es"},
    {SystemLanguage::Swedish, "se"},
    {SystemLanguage::Thai, "th"},
    {SystemLanguage::Turkish, "tr"},
    {SystemLanguage::Vietnamese, "vi"},
};

// The result buffers come from the native library and must go back to it; delete or free could use
// a different allocator.
struct Released {
    void operator()(unsigned char* p) const { qvDataFree(p); }
};

// Takes ownership of a native result. With a buffer, count is its length; with a null buffer,
// count carries the error code instead, so it must not be read as a size before the null check.
std::vector<std::uint8_t> takeResult(unsigned char* result, int count, const char* what) {
    std::unique_ptr<unsigned char, Released> owned(result);
    if (!owned) {
        if (count == QV_DATA_NO_KEY) throw InvalidOperationError(std::string(what) + ": no data key is set");
        if (count == QV_DATA_CORRUPT)
            throw MalformedInputError(std::string(what) + ": the data does not decrypt");
        throw GameError(std::string(what) + " failed (" + std::to_string(count) + ")");
    }
    // The bytes are copied into the vector before the owner releases the native buffer, also when
    // the copy throws.
    return {owned.get(), owned.get() + count};
}

}  // namespace

std::string DeviceInterface::DevGetBunbleVersion() {
    return AndroidUtil::Activity().callStaticString(AppControl, "GetVersionName");
}
std::string DeviceInterface::GetBundleVersion() {
    return DevGetBunbleVersion();
}
std::string DeviceInterface::GetBundleShortVersion() {
    return DevGetBunbleVersion();
}

std::string DeviceInterface::DevGetCountryName() {
    // No value here means no phone service, and the default applies; the log line shows the code
    // before it is put in lower case, so "DE" is logged and "de" returned.
    const auto sim = AndroidUtil::Activity().simCountryIso();
    std::string code = sim ? *sim : "cn";
    engine::Debug::Log("** DevGetCountryName ** -> " + code);
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    return code;
}

std::string DeviceInterface::DevGetLanguage() {
    const SystemLanguage language = engine::Device::main().systemLanguage();
    engine::Debug::Log("Application.systemLanguage = " + std::string(engine::systemLanguageName(language)));
    // Stays "en" when the table has no row for the language, which is also how English itself gets
    // its code.
    std::string code = "en";
    for (const auto& [value, name] : kGameLanguages)
        if (value == language) code = name;
    engine::Debug::Log("************: lang=== " + code);
    return code;
}

std::string DeviceInterface::DevGetInternetType() {
    switch (engine::Device::main().internetReachability()) {
        case engine::NetworkReachability::ViaCarrier:
            return "Carrier";
        case engine::NetworkReachability::ViaLocalArea:
            return "Wifi";
        // Leaves the switch to share the final "None" with values that have no case.
        case engine::NetworkReachability::NotReachable:
            break;
    }
    return "None";
}

bool DeviceInterface::DevHasInternet() {
    return engine::Device::main().internetReachability() != engine::NetworkReachability::NotReachable;
}

bool DeviceInterface::DevUseWifi() {
    const bool wifi =
        engine::Device::main().internetReachability() == engine::NetworkReachability::ViaLocalArea;
    engine::Debug::Log(std::string("use wifi : ") + (wifi ? "True" : "False"));
    return wifi;
}

std::string DeviceInterface::DevGetSystemVersion() {
    return engine::Device::main().operatingSystem();
}
std::string DeviceInterface::DevGetHardwareInfo() {
    return engine::Device::main().graphicsDeviceName();
}
std::string DeviceInterface::DevGetDevice() {
    return engine::Device::main().model();
}
std::string DeviceInterface::DevGetDeviceName() {
    return engine::Device::main().deviceName();
}

void DeviceInterface::CopyStringToDevClipboard(const std::string& text) {
    AndroidUtil::Activity().call("CopyStringToClipboard", {text});
}

void DeviceInterface::DevSetFitQuality() {
    engine::Device::main().setQualityLevel(2);
}

void DeviceInterface::DevSetDataKey(std::string_view secret) {
    // The view need not end in a zero byte, so the length travels with it; a non-zero answer from
    // the library becomes ArgumentError.
    if (qvDataSetKey(secret.data(), static_cast<int>(secret.size())) != 0)
        throw ArgumentError("the data key setting is empty");
}

std::vector<std::uint8_t> DeviceInterface::DevEncryptBytes(const std::vector<std::uint8_t>& bytes) {
    int count = 0;
    // The native encrypt call takes the length before the data, while decrypt takes the data
    // first.
    unsigned char* out = qvDataEncrypt(static_cast<int>(bytes.size()), bytes.data(), &count);
    return takeResult(out, count, "qvDataEncrypt");
}

std::vector<std::uint8_t> DeviceInterface::DevDecryptBytes(const std::vector<std::uint8_t>& bytes) {
    int count = 0;
    unsigned char* out = qvDataDecrypt(bytes.data(), static_cast<int>(bytes.size()), &count);
    return takeResult(out, count, "qvDataDecrypt");
}

}  // namespace game
