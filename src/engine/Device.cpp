/*
 * Gathers facts about the host from uname, the DMI product file, the environment and the network
 * interfaces, with fallbacks where a source gives nothing. The constructor and reset() fill the
 * plain facts once, and the setters replace them. Reachability is instead worked out on each call
 * unless a value was set. The unique identifier is loaded or created on demand, and kept in a file
 * so that it outlives the process and reset().
 */
#include "engine/Device.h"

#include "engine/Application.h"
#include "engine/Debug.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>

namespace engine {
namespace {

// Searched by value in systemLanguageName(), so the order is free, but a language left out here is
// reported as "Unknown".
constexpr std::pair<SystemLanguage, std::string_view> kLanguageNames[] = {
    {SystemLanguage::Unknown, "Unknown"},
    {SystemLanguage::Arabic, "Arabic"},
    {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::Czech, "Czech"},
    {SystemLanguage::Danish, "Danish"},
    {SystemLanguage::Dutch, "Dutch"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::Finnish, "Finnish"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Greek, "Greek"},
    {SystemLanguage::Hebrew, "Hebrew"},
    {SystemLanguage::Hungarian, "Hungarian"},
    {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Norwegian, "Norwegian"},
    {SystemLanguage::Polish, "Polish"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Romanian, "Romanian"},
    {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Swedish, "Swedish"},
    {SystemLanguage::Thai, "Thai"},
    {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::Ukrainian, "Ukrainian"},
    {SystemLanguage::Vietnamese, "Vietnamese"},
};

// ISO 639-1 codes of the locale names the host uses.
constexpr std::pair<std::string_view, SystemLanguage> kLocaleCodes[] = {
    {"ar", SystemLanguage::Arabic},    {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},    {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},   {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},    {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},     {"he", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian}, {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},   {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian}, {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},    {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},  {"ru", SystemLanguage::Russian},
    {"es", SystemLanguage::Spanish},   {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},      {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian}, {"vi", SystemLanguage::Vietnamese},
};

// A file that is missing or can't be read gives an empty string, which callers take as "no value".
// Trailing spaces and carriage returns are cut so that they don't end up in a name or spoil the
// length check of an identifier.
std::string readFirstLine(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

SystemLanguage hostLanguage() {
    // Highest priority first, as POSIX ranks them. The first variable that is not empty decides,
    // even if its locale maps to Unknown: with LC_ALL=C and LANG=de_DE the result is Unknown.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return systemLanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

// Accepts exactly what newIdentifier() produces, 32 lowercase hex digits; uppercase digits are
// refused.
bool validIdentifier(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string newIdentifier() {
    std::random_device device;
    std::ostringstream out;
    static constexpr char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        // One random byte per round, written as two digits: 0x3f gives "3f", and 16 rounds give
        // the 32 characters validIdentifier() asks for.
        const auto byte = device() & 0xff;
        out << kHex[byte >> 4] << kHex[byte & 0xf];
    }
    return out.str();
}

}  // namespace

std::string_view systemLanguageName(SystemLanguage language) {
    for (const auto& [value, name] : kLanguageNames)
        if (value == language) return name;
    return "Unknown";
}

SystemLanguage systemLanguageFromLocale(std::string_view locale) {
    // Keeps the part before the territory, encoding or modifier: "de_DE.UTF-8" gives "de". Without
    // a separator find_first_of returns npos and the whole text is the code. The comparison is
    // case-sensitive.
    const auto code = locale.substr(0, locale.find_first_of("_.@-"));
    if (code == "zh") {
        // The script has to be looked for in the full locale, as the code no longer holds it:
        // "zh_TW" and "zh-Hant" are traditional, "zh_CN" and a bare "zh" simplified.
        const bool traditional = locale.find("TW") != std::string_view::npos ||
                                 locale.find("HK") != std::string_view::npos ||
                                 locale.find("Hant") != std::string_view::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    for (const auto& [name, value] : kLocaleCodes)
        if (name == code) return value;
    return SystemLanguage::Unknown;
}

Device& Device::main() {
    // Constructed on the first call, which is when the host is read.
    static Device device;
    return device;
}

Device::Device() {
    reset();
}

void Device::reset() {
    utsname host{};
    // If uname fails, the system and model names below use fixed texts instead of the empty fields
    // of host.
    const bool known = uname(&host) == 0;
    operatingSystem_ = known ? std::string(host.sysname) + " " + host.release : "Linux";
    const std::string product = readFirstLine("/sys/devices/virtual/dmi/id/product_name");
    model_ = product.empty() ? (known ? std::string(host.machine) + " PC" : "PC") : product;
    // Zero-filled and passed one byte short, so the name stays terminated even if gethostname cuts
    // it off without a terminator.
    std::array<char, 256> name{};
    deviceName_ = gethostname(name.data(), name.size() - 1) == 0 ? std::string(name.data()) : "localhost";
    // The host layer renders nothing.
    graphicsDeviceName_ = "Headless";
    graphicsDeviceId_ = 0;
    graphicsDeviceVendorId_ = 0;
    productName_ = "tankclient";
    systemLanguage_ = hostLanguage();
    // Drops a value that was set, so internetReachability() asks the host again.
    reachability_.reset();
    qualityLevel_ = 0;
    // Only the copy in memory is forgotten; the next uniqueIdentifier() call reads the file again
    // and finds the same value if it was stored.
    identifierFolder_.clear();
    uniqueIdentifier_.clear();
}

void Device::setGraphicsDevice(std::string name, int id, int vendorId) {
    graphicsDeviceName_ = std::move(name);
    graphicsDeviceId_ = id;
    graphicsDeviceVendorId_ = vendorId;
}

NetworkReachability Device::internetReachability() const {
    if (reachability_) return *reachability_;
    ifaddrs* list = nullptr;
    // Without an interface list the answer is the same as with no usable interface.
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* it = list; it && !up; it = it->ifa_next) {
        // Entries without an address are skipped before sa_family is read, since getifaddrs may
        // leave ifa_addr null. Loopback is skipped because it is up even on a machine with no
        // network.
        if (!it->ifa_addr || (it->ifa_flags & IFF_LOOPBACK) || !(it->ifa_flags & IFF_UP)) continue;
        up = it->ifa_addr->sa_family == AF_INET || it->ifa_addr->sa_family == AF_INET6;
    }
    // The list belongs to this function from the successful getifaddrs on, so the loop ends by its
    // condition rather than by a return.
    freeifaddrs(list);
    // A desktop has no mobile network of its own: any interface up is a local network.
    return up ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
}

const std::string& Device::uniqueIdentifier() {
    const std::string& folderName = Application::persistentDataPath();
    // The cached value counts only for the folder it came from; after a change of the persistent
    // data path the file in the new folder decides.
    if (!uniqueIdentifier_.empty() && identifierFolder_ == folderName) return uniqueIdentifier_;
    identifierFolder_ = folderName;
    const std::filesystem::path folder(folderName);
    const auto file = folder / "device_id";
    std::string id = readFirstLine(file);
    // A missing, empty or damaged file fails this test, and a new identifier then takes its place.
    if (validIdentifier(id)) {
        uniqueIdentifier_ = id;
        return uniqueIdentifier_;
    }
    id = newIdentifier();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Written beside the target and then renamed over it, so a run that stops midway does not
    // leave a half-written device_id.
    const auto temp = file.string() + ".tmp";
    {
        // The inner scope closes the stream, and so flushes it, before the rename.
        std::ofstream out(temp, std::ios::trunc);
        out << id << '\n';
    }
    std::filesystem::rename(temp, file, ec);
    // Not fatal: the new identifier is still cached and returned, and so stays the same in this
    // process until the folder changes or reset() is called.
    if (ec) Debug::LogWarning("Device: could not keep the device identifier in " + folderName);
    uniqueIdentifier_ = id;
    return uniqueIdentifier_;
}

}  // namespace engine
