#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "resources/AssetList.h"
#include "resources/BundleLocator.h"

namespace game {

// Where each bundle lies: the asset folder's copy when the folder holds the file the current list
// names, else the shipped copy the shipped list names.
class AssetLocator final : public BundleLocator {
public:
    AssetLocator(std::filesystem::path assetFolder, std::filesystem::path shippedFolder);

    // Lists the ".pkg" files directly in the asset folder, and reads its committed asset list and the
    // shipped one (a list that cannot be read counts as none, and is logged).
    void scan();
    std::string loaderGetBundleURL(const std::string& bundleName) override;
    // The asset folder's copy of a file ("version.pkg") the last scan found; none when it found none.
    std::optional<std::filesystem::path> localFile(const std::string& fileName) const;
    // Deletes every file the last scan found, the committed list among them; how many went.
    std::size_t removeAll();
    const std::optional<AssetList>& assetList() const { return assetDatas_; }
    const std::optional<AssetList>& rawAssetList() const { return assetDatas_raw_; }

private:
    std::filesystem::path folder_, shipped_;
    std::map<std::string, std::filesystem::path> assetFileInfos_;
    std::optional<AssetList> assetDatas_, assetDatas_raw_;
};

}  // namespace game
