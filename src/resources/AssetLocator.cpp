/*
 * Answers where a bundle's file lies from a snapshot that scan() takes of the asset folder and the
 * two asset lists. Files added later stay unknown until the next scan. After removeAll() the
 * shipped list answers alone.
 */
#include "resources/AssetLocator.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/Debug.h"
#include "resources/AssetUpdate.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::optional<AssetList> readList(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A list that cannot be opened is no error and is not logged, unlike one that fails to parse.
    if (!in) return std::nullopt;
    try {
        return AssetList::Parse(std::string((std::istreambuf_iterator<char>(in)), {}));
    } catch (const std::exception& e) {
        engine::Debug::LogError(path.string() + ": " + e.what());
        return std::nullopt;
    }
}

}  // namespace

AssetLocator::AssetLocator(fs::path assetFolder, fs::path shippedFolder)
    : folder_(std::move(assetFolder)), shipped_(std::move(shippedFolder)) {}

void AssetLocator::scan() {
    assetFileInfos_.clear();
    std::error_code ec;
    // With the error code given, a folder that cannot be opened yields no items instead of
    // throwing.
    for (const auto& item : fs::directory_iterator(folder_, ec)) {
        const auto name = item.path().filename().string();
        if (item.is_regular_file() && item.path().extension() == AssetUpdate::kSuffix)
            assetFileInfos_[name] = item.path();
    }
    engine::Debug::Log("[Loader] Init local asset folder and found file cout : " +
                       std::to_string(assetFileInfos_.size()));
    assetDatas_ = readList(folder_ / AssetUpdate::kAssetList);
    assetDatas_raw_ = readList(shipped_ / AssetUpdate::kAssetList);
}

std::optional<std::filesystem::path> AssetLocator::localFile(const std::string& fileName) const {
    auto it = assetFileInfos_.find(fileName);
    if (it == assetFileInfos_.end()) return std::nullopt;
    return it->second;
}

std::size_t AssetLocator::removeAll() {
    std::size_t removed = 0;
    std::error_code ec;
    // A file that cannot be deleted is left out of the count and does not stop the rest.
    for (const auto& [name, path] : assetFileInfos_) removed += fs::remove(path, ec) ? 1 : 0;
    assetFileInfos_.clear();
    assetDatas_.reset();
    return removed;
}

std::string AssetLocator::loaderGetBundleURL(const std::string& bundleName) {
    std::string name = bundleName;
    // The parameter is unsigned because tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    const AssetList::Entry* raw = assetDatas_raw_ ? assetDatas_raw_->find(name) : nullptr;
    auto shippedPath = [&] { return raw ? (shipped_ / raw->fileName()).string() : std::string(); };
    if (const AssetList::Entry* entry = assetDatas_ ? assetDatas_->find(name) : nullptr) {
        if (auto it = assetFileInfos_.find(entry->fileName()); it != assetFileInfos_.end())
            return it->second.string();
        // Listed but absent from the folder: the shipped copy serves, or an empty path if the
        // shipped list lacks the key.
        return shippedPath();
    }
    if (name == "manifests") {
        auto it = assetFileInfos_.find("manifests.pkg");
        return it != assetFileInfos_.end() ? it->second.string() : (shipped_ / "manifests.pkg").string();
    }
    if (auto path = shippedPath(); !path.empty()) return path;
    // Last resort for a name in neither list; the path is built without checking that the file
    // exists.
    return (folder_ / (name + AssetUpdate::kSuffix)).string();
}

}  // namespace game
