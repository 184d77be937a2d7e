#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Facts and small actions of the device, and the scrambling of saved and downloaded files through the
// native library.
class DeviceInterface {
public:
    static constexpr const char* AppControl = "com.qv.client.AppControl";

    static std::string DevGetBunbleVersion();
    static std::string GetBundleVersion();
    static std::string GetBundleShortVersion();
    // The SIM country in lower case; "cn" when the device has no phone service.
    static std::string DevGetCountryName();
    // The game's language code for the system language ("en" for every language without one).
    static std::string DevGetLanguage();
    static std::string DevGetDefaultLanguage() { return "en"; }
    static std::string GetLanguage() { return "en"; }
    // "Carrier", "Wifi" or "None".
    static std::string DevGetInternetType();
    static bool DevHasInternet();
    static bool DevUseWifi();
    static std::string DevGetSystemVersion();
    static std::string DevGetHardwareInfo();
    static std::string DevGetDevice();
    static std::string DevGetDeviceName();
    static void CopyStringToDevClipboard(const std::string& text);
    static void DevSetFitQuality();
    // Nothing reaches the device's album.
    static void DevScreenshotToAlbum(const std::vector<std::uint8_t>& bytes, int count) {}

    // The key of the scrambling, from the client's setting; required before the calls below.
    static void DevSetDataKey(std::string_view secret);
    // Scrambled form of the bytes. Throws InvalidOperationError without a key.
    static std::vector<std::uint8_t> DevEncryptBytes(const std::vector<std::uint8_t>& bytes);
    // Plain form of scrambled bytes. Throws MalformedInputError for bytes that do not decrypt (changed,
    // cut short, another key), InvalidOperationError without a key; never returns part of a file.
    static std::vector<std::uint8_t> DevDecryptBytes(const std::vector<std::uint8_t>& bytes);
};

}  // namespace game
