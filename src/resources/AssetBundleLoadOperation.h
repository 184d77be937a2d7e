#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/AsyncOperation.h"

namespace game {

class AssetBundleManager;
class LoadedAssetBundle;

enum class ABLO_UPDATE_RESULT { AUR_DONE = 0, AUR_WAIT = 1, AUR_MISSDOWNLOAD = 2, AUR_FAILEDDOWNLOAD = 3 };

// A bundle or level load that the manager advances each frame and a routine waits on.
class AssetBundleLoadOperation : public engine::AsyncOperation {
public:
    explicit AssetBundleLoadOperation(AssetBundleManager& manager) : manager_(manager) {}
    virtual ABLO_UPDATE_RESULT Update() = 0;
    virtual bool IsDone() = 0;
    bool isDone() const override { return const_cast<AssetBundleLoadOperation*>(this)->IsDone(); }
    ABLO_UPDATE_RESULT GetUpdateResult() const { return updateResult; }

protected:
    AssetBundleManager& manager_;
    ABLO_UPDATE_RESULT updateResult = ABLO_UPDATE_RESULT::AUR_WAIT;
};

// An operation that ends with one asset (its bytes), or none.
class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    using AssetBundleLoadOperation::AssetBundleLoadOperation;
    virtual std::optional<std::string> GetAsset() = 0;
};

// Waits for a bundle and hands out one asset (its bytes).
class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadAssetOperationFull(AssetBundleManager& manager, std::string bundleName,
                                      std::string assetName);
    ABLO_UPDATE_RESULT Update() override;
    bool IsDone() override;
    std::optional<std::string> GetAsset() override;
    const std::string& error() const { return m_DownloadingError; }

protected:
    ABLO_UPDATE_RESULT findRecord();
    // The bundle's record, looked up by name each time: an unload of every bundle (a level change)
    // may free it while the operation is still held. Null before it was found and after an unload.
    LoadedAssetBundle* bundle() const;
    std::string m_AssetBundleName, m_AssetName, m_DownloadingError;
    bool found_ = false;
};

// Waits for the manifest bundle and installs its layout in the manager.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
public:
    AssetBundleLoadManifestOperation(AssetBundleManager& manager, std::string bundleName,
                                     std::string assetName);
    ABLO_UPDATE_RESULT Update() override;
    bool IsDone() override;
};

// Waits for a level bundle, then holds the level (the bundle's document of that name) until its
// activation is allowed.
class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(AssetBundleManager& manager, std::string bundleName, std::string levelName,
                                  bool isAdditive);
    ABLO_UPDATE_RESULT Update() override;
    bool IsDone() override;
    float getProgress() const;
    void SetSceneActiveation(bool active);
    const std::string& error() const { return m_DownloadingError; }

private:
    std::string m_AssetBundleName, m_LevelName, m_DownloadingError;
    bool m_IsAdditive, ready_ = false;
    std::optional<std::string> m_LevelDocument;
    std::shared_ptr<engine::AsyncOperation> m_Request;
};

}  // namespace game
