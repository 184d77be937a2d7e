// ResourceManager's operations on the asset folder: its listing, the configuration, the language texts,
// the first-run copy and the update decision.
#include <fmt/format.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/ClientConfig.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "engine/AssetBundle.h"
#include "engine/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "platform/DeviceInterface.h"
#include "resources/AssetBundleManager.h"
#include "resources/AssetUpdate.h"
#include "resources/AudioManager.h"
#include "resources/LanguageTexts.h"
#include "resources/ResourceManager.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

// An unreadable file gives nullopt, while an empty one gives an empty string, so callers can tell
// the two apart. Binary mode keeps the bytes unchanged, which the copy in CopyStreamingAssetsFiles
// depends on.
std::optional<std::string> readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Every value is handed over as JSON text, not as plain text: the string abc arrives with its
// quotes, the number 5 as 5. Nested tables are passed on whole, under their top-level key.
void addAll(const json::object& table) {
    for (const auto& [key, value] : table) ClientConfig::AddConfig(std::string(key), json::serialize(value));
}

// The shipped list of files the first run copies: name to size. A name that would leave the asset
// folder is dropped (logged); nullopt when the list is missing or not an object of sizes.
std::optional<std::map<std::string, std::int64_t>> shippedFiles(const fs::path& path) {
    const auto text = readWhole(path);
    if (!text) return std::nullopt;
    boost::system::error_code ec;
    const json::value doc = json::parse(*text, ec);
    if (ec || !doc.is_object()) {
        Logger::LogError("the shipped file list is not an object: " + path.string(), "red");
        return std::nullopt;
    }
    std::map<std::string, std::int64_t> files;
    for (const auto& [key, value] : doc.as_object()) {
        const std::string name(key);
        // Only flat names pass: a/b is refused even if it stays inside the folder, because
        // GetFolderFiles lists a single level and could not find such a file again. One bad entry
        // is skipped without losing the rest of the list.
        if (!engine::isSafeRelativeName(name) || name.find('/') != std::string::npos || !value.is_number()) {
            Logger::LogError("the shipped file list's entry " + name + " is refused", "red");
            continue;
        }
        // Going through double accepts a size written as an integer or in floating form, such as
        // 1024 or 1.024e3; whole numbers up to 2^53 stay exact.
        files[name] = static_cast<std::int64_t>(value.to_number<double>());
    }
    return files;
}

}  // namespace

void ResourceManager::ShowFolderFiles(const std::string& folder) {
    const auto files = GetFolderFiles(folder);
    Logger::Log(fmt::format("{0}: file count : {1}", folder, files.size()), "white");
    for (const auto& [name, size] : files) Logger::Log(name, "white");
}

// Lists the regular files directly inside the folder, without descending into subfolders. A folder
// that is missing or cannot be opened yields an empty map instead of an exception, so on a first
// run every listed file counts as absent.
std::map<std::string, std::int64_t> ResourceManager::GetFolderFiles(const std::string& path) {
    std::map<std::string, std::int64_t> files;
    std::error_code ec;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            files[it->path().filename().string()] = static_cast<std::int64_t>(it->file_size(ec));
    return files;
}

// Creates the folder with its parents if needed. The path is returned even when creation fails;
// the failure then shows up in the later reads and writes.
std::string ResourceManager::CheckAssetFolder() {
    std::error_code ec;
    fs::create_directories(assetFolder_, ec);
    return assetFolder_;
}

// Throws when the file cannot be read or holds no usable defaults, unlike ReadLocalGameData, which
// logs its failures and returns.
void ResourceManager::ReadLocalConfigFile() {
    const std::string path = DecideAssetPath(ClientConfig::DATA_GAME_CONFIG_FILE);
    Logger::Log("read config json file : " + path, "white");
    const auto text = readWhole(path);
    if (!text) throw std::runtime_error("the configuration cannot be read: " + path);
    ParseConfigFile(*text);
}

void ResourceManager::ParseConfigFile(std::string_view jsonStr) {
    boost::system::error_code ec;
    const json::value doc = json::parse(jsonStr, ec);
    // Broken JSON, a document that is not an object and a missing "default" all end as a null
    // pointer here, so one check below covers them.
    const json::value* defaults = !ec && doc.is_object() ? doc.as_object().if_contains("default") : nullptr;
    if (!defaults || !defaults->is_object())
        throw std::runtime_error("the configuration holds no \"default\" table");
    const std::string version(HelperConversions::hlpTrim(DeviceInterface::GetBundleVersion()));
    const json::value* overrides = doc.as_object().if_contains(version);
    // The defaults go in before the table of the running version, so for a key present in both,
    // the version's value is the last one given to ClientConfig. With version 1.2.0, the top-level
    // key "1.2.0" is the one looked up.
    addAll(defaults->as_object());
    if (!overrides) return;
    if (!overrides->is_object()) {
        Logger::LogError("the configuration's table of version " + version + " is not a table", "red");
        return;
    }
    addAll(overrides->as_object());
}

// Opens the language bundle named by the asset map, so the map must be installed first. A missing
// entry, an unreadable bundle or bad texts are logged and the method returns normally.
void ResourceManager::ReadLocalGameData() {
    const auto* entry = GetAssetBundleData(kLanguageBundle);
    if (!entry) {
        Logger::LogError(std::string("the asset map names no bundle ") + kLanguageBundle, "red");
        return;
    }
    std::shared_ptr<engine::AssetBundle> bundle;
    try {
        bundle = engine::AssetBundle::LoadFromFile(
            DecideAssetPath(entry->fileName()),
            gameObject()->engine().facility<AssetBundleManager>().maxBundleBytes);
    } catch (const engine::EngineError& e) {
        Logger::LogError(std::string("the language texts cannot be read: ") + e.what(), "red");
        return;
    }
    // "lang" is required, "lang2" is optional: when it is absent an empty JSON object takes its
    // place.
    const auto lang = bundle->LoadAsset("lang");
    const auto lang2 = bundle->LoadAsset("lang2");
    try {
        if (!lang || installLanguageTexts({*lang, lang2 ? std::string_view(*lang2) : "{}"}).empty())
            Logger::LogError("the language texts hold neither the UI language nor the default", "red");
    } catch (const std::exception& e) {
        Logger::LogError(std::string("the language texts cannot be read: ") + e.what(), "red");
    }
}

// Runs as a coroutine that handles one file per frame. It ends at once, without calling
// processCallback, when the stored marker is above 1 or the shipped list cannot be used.
engine::Routine ResourceManager::CopyStreamingAssetsFiles(std::function<void(int, int)> processCallback) {
    const int hasCopy = engine::PlayerPrefs::GetInt(kFileCopyKey, 0);
    Logger::Log("hasCopy : " + std::to_string(hasCopy), "white");
    const auto listed =
        hasCopy > 1 ? std::nullopt : shippedFiles(fs::path(shippedFolder_) / kShippedFileList);
    if (!listed) co_return;
    const std::string folder = CheckAssetFolder();
    // Files are compared by name and size, not by content. If three files are listed and one is
    // already there at its listed size, two are copied and the callback receives (1, 2) and then
    // (2, 2). This also lets an interrupted copy resume without repeating finished files.
    const auto onDisk = GetFolderFiles(folder);
    std::vector<std::string> copies;
    for (const auto& [name, size] : *listed)
        if (const auto it = onDisk.find(name); it == onDisk.end() || it->second != size)
            copies.push_back(name);
    Logger::Log(fmt::format("copy StreamingAssets to {0}: total files:{1}", folder, copies.size()), "white");
    const int total = static_cast<int>(copies.size());
    // With nothing to copy the loop never runs, so this call is what tells the listener that the
    // step is over.
    if (total == 0 && processCallback) processCallback(0, 0);
    for (int i = 0; i < total; ++i) {
        const fs::path source = fs::path(shippedFolder_) / copies[i];
        std::string error;
        if (const auto bytes = readWhole(source); !bytes)
            error = "cannot be read";
        else
            engine::writeFileAtomically((fs::path(folder) / copies[i]).string(), *bytes, 0644, &error);
        if (!error.empty()) Logger::LogError(fmt::format("{0}, {1}", error, source.string()), "red");
        if (processCallback) processCallback(i + 1, total);
        co_await engine::NextFrame{};
    }
    // Written after the loop, so a run cut short leaves the old marker and the next start compares
    // the folder again.
    engine::PlayerPrefs::SetInt(kFileCopyKey, 2);
    engine::PlayerPrefs::Save();
}

// totalBytes is reset first, so the caller's old value never leaks into the sum. Without an
// installed asset map the result is empty and the total 0.
std::map<std::string, std::int64_t> ResourceManager::GetNeedUpdateFiles(std::int64_t& totalBytes) const {
    totalBytes = 0;
    std::map<std::string, std::int64_t> files;
    if (!assetJsonData_) return files;
    for (const auto& file :
         AssetUpdate::staleFiles(assetFolder_, AssetUpdate::listedFiles(*assetJsonData_))) {
        files[file.name] = file.size;
        totalBytes += file.size;
    }
    return files;
}

// Loads nothing itself: it returns the names to load, the audio ones first and the fixed ones
// after them.
std::vector<std::string> ResourceManager::LoadLoginAsset(
    const std::function<void(int done, int total)>& progressCallback) {
    std::vector<std::string> names = AudioManager::GetNeedLoadAudios();
    for (const char* name :
         {"flags", "UI/Icon/icon_item/", "platform", "rank", "kill", "sound_battle", "sound_ui", "paints"})
        names.emplace_back(name);
    if (names.empty() && progressCallback) progressCallback(0, 0);
    return names;
}

}  // namespace game
