#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How the device reaches the internet, as the engine reports it.
enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

// The operating system's language, as the engine tells it (Unknown when it cannot).
enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese
};

std::string_view systemLanguageName(SystemLanguage language);

// Facts of the device the client runs on. On the desktop they are read from the host once; every fact
// can be set (tests, or a program that knows better).
class Device {
public:
    static Device& main();

    const std::string& model() const { return model_; }
    const std::string& deviceName() const { return deviceName_; }
    const std::string& operatingSystem() const { return operatingSystem_; }
    const std::string& graphicsDeviceName() const { return graphicsDeviceName_; }
    int graphicsDeviceId() const { return graphicsDeviceId_; }
    int graphicsDeviceVendorId() const { return graphicsDeviceVendorId_; }
    const std::string& productName() const { return productName_; }
    SystemLanguage systemLanguage() const { return systemLanguage_; }
    // Read from the host's interfaces on every call unless a value was set.
    NetworkReachability internetReachability() const;

    void setModel(std::string value) { model_ = std::move(value); }
    void setDeviceName(std::string value) { deviceName_ = std::move(value); }
    void setOperatingSystem(std::string value) { operatingSystem_ = std::move(value); }
    void setGraphicsDevice(std::string name, int id, int vendorId);
    void setProductName(std::string value) { productName_ = std::move(value); }
    void setSystemLanguage(SystemLanguage value) { systemLanguage_ = value; }
    void setInternetReachability(std::optional<NetworkReachability> value) { reachability_ = value; }

    // The render quality level of the engine.
    int qualityLevel() const { return qualityLevel_; }
    void setQualityLevel(int level) { qualityLevel_ = level; }

    // A stable identifier of this installation: created once and kept in the application's persistent
    // data folder (read again when that folder changes).
    const std::string& uniqueIdentifier();

    // Back to the facts read from the host (tests).
    void reset();

private:
    Device();

    std::string model_, deviceName_, operatingSystem_, graphicsDeviceName_, productName_;
    int graphicsDeviceId_ = 0, graphicsDeviceVendorId_ = 0, qualityLevel_ = 0;
    SystemLanguage systemLanguage_ = SystemLanguage::Unknown;
    std::optional<NetworkReachability> reachability_;
    std::string identifierFolder_, uniqueIdentifier_;
};

// The system language named by a locale text such as "de_DE.UTF-8" or "zh_TW"; Unknown when not known.
SystemLanguage systemLanguageFromLocale(std::string_view locale);

}  // namespace engine
