#include "resources/AssetBundleLoadOperation.h"

#include <fmt/format.h>

#include "engine/AssetBundleManifest.h"
#include "engine/Debug.h"
#include "engine/EngineError.h"
#include "engine/SceneManager.h"
#include "resources/AssetBundleManager.h"

namespace game {

using R = ABLO_UPDATE_RESULT;

AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull(AssetBundleManager& manager,
                                                                     std::string bundleName,
                                                                     std::string assetName)
    : AssetBundleLoadAssetOperation(manager),
      m_AssetBundleName(std::move(bundleName)),
      m_AssetName(std::move(assetName)) {
    Update();
}

LoadedAssetBundle* AssetBundleLoadAssetOperationFull::bundle() const {
    return found_ ? manager_.loaded(m_AssetBundleName) : nullptr;
}

R AssetBundleLoadAssetOperationFull::findRecord() {
    if (found_) return R::AUR_DONE;
    bool isLoaded = false;
    if (auto* record = manager_.GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError, isLoaded);
        record && record->m_AssetBundle) {
        found_ = true;
        return R::AUR_DONE;
    }
    if (!m_DownloadingError.empty()) return R::AUR_FAILEDDOWNLOAD;
    return manager_.IsDownloadingWithDependencies(m_AssetBundleName) ? R::AUR_WAIT : R::AUR_MISSDOWNLOAD;
}

R AssetBundleLoadAssetOperationFull::Update() {
    // A record found with a failed dependency has finished too: IsDone reports the failure.
    updateResult = findRecord();
    if (updateResult == R::AUR_DONE && !m_DownloadingError.empty()) updateResult = R::AUR_FAILEDDOWNLOAD;
    return updateResult;
}

bool AssetBundleLoadAssetOperationFull::IsDone() {
    if (!m_DownloadingError.empty()) {
        if (updateResult != R::AUR_FAILEDDOWNLOAD && updateResult != R::AUR_MISSDOWNLOAD)
            engine::Debug::LogError(m_DownloadingError);
        if (found_) updateResult = R::AUR_FAILEDDOWNLOAD;
        return true;
    }
    if (updateResult == R::AUR_MISSDOWNLOAD) return true;
    // Found once is done, even if an unload took the bundle since: the asset then reads as missing.
    return found_;
}

std::optional<std::string> AssetBundleLoadAssetOperationFull::GetAsset() {
    if (auto* record = bundle(); record && record->m_AssetBundle) {
        if (m_AssetName.empty()) return std::nullopt;
        return record->getAsset(m_AssetName);
    }
    engine::Debug::LogError("[Failed GetAsset] bundleName: " + m_AssetBundleName +
                            " res name: " + m_AssetName + " obj = null to -> ");
    return std::nullopt;
}

AssetBundleLoadManifestOperation::AssetBundleLoadManifestOperation(AssetBundleManager& manager,
                                                                   std::string bundleName,
                                                                   std::string assetName)
    : AssetBundleLoadAssetOperationFull(manager, std::move(bundleName), std::move(assetName)) {}

R AssetBundleLoadManifestOperation::Update() {
    if (findRecord() != R::AUR_DONE) {
        // A manifest bundle that failed to load ends the wait with that failure instead of waiting for ever.
        updateResult = m_DownloadingError.empty() ? R::AUR_WAIT : R::AUR_FAILEDDOWNLOAD;
        return updateResult;
    }
    if (!manager_.manifest()) {
        auto* record = bundle();
        const auto text = record ? record->getAsset(m_AssetName) : std::nullopt;
        try {
            if (!text) throw engine::EngineError("the manifest bundle lacks " + m_AssetName);
            manager_.setManifest(
                std::make_shared<engine::AssetBundleManifest>(engine::AssetBundleManifest::Parse(*text)));
        } catch (const engine::EngineError& e) {
            m_DownloadingError = e.what();
            engine::Debug::LogError(m_DownloadingError);
            return updateResult = R::AUR_FAILEDDOWNLOAD;
        }
    }
    return updateResult = R::AUR_DONE;
}

bool AssetBundleLoadManifestOperation::IsDone() {
    return updateResult == R::AUR_DONE || updateResult == R::AUR_FAILEDDOWNLOAD;
}

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(AssetBundleManager& manager,
                                                             std::string bundleName, std::string levelName,
                                                             bool isAdditive)
    : AssetBundleLoadOperation(manager),
      m_AssetBundleName(std::move(bundleName)),
      m_LevelName(std::move(levelName)),
      m_IsAdditive(isAdditive) {}

R AssetBundleLoadLevelOperation::Update() {
    if (ready_) return updateResult;
    bool isLoaded = false;
    auto* record = manager_.GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError, isLoaded);
    if (!m_DownloadingError.empty()) {
        // A failed bundle ends the operation, so the manager drops it instead of polling it for ever.
        return updateResult = R::AUR_FAILEDDOWNLOAD;
    }
    if (!record) {
        if (manager_.IsDownloadingWithDependencies(m_AssetBundleName)) return updateResult = R::AUR_WAIT;
        // Its failure was reported to another operation already: this one ends as well.
        m_DownloadingError = "the bundle " + m_AssetBundleName + " is not loaded";
        return updateResult = R::AUR_MISSDOWNLOAD;
    }
    // A level is the bundle's scene document of that name.
    m_LevelDocument = record->getAsset(m_LevelName + ".json");
    if (!m_LevelDocument) m_LevelDocument = record->getAsset(m_LevelName);
    if (!m_LevelDocument) {
        m_DownloadingError = "the bundle " + m_AssetBundleName + " holds no level " + m_LevelName;
        return updateResult = R::AUR_FAILEDDOWNLOAD;
    }
    // The level's bundle is in; the level itself is loaded once its activation is allowed.
    ready_ = true;
    return updateResult = R::AUR_DONE;
}

bool AssetBundleLoadLevelOperation::IsDone() {
    if (!m_Request) {
        if (m_DownloadingError.empty()) return false;
        engine::Debug::LogError(fmt::format("name = {0}, m_AssetBundleName = {1}, error = {2}", m_LevelName,
                                            m_AssetBundleName, m_DownloadingError));
        return true;
    }
    return m_Request->isDone();
}

float AssetBundleLoadLevelOperation::getProgress() const {
    return m_Request ? m_Request->progress() : 0.0f;
}

void AssetBundleLoadLevelOperation::SetSceneActiveation(bool active) {
    if (!ready_) {
        engine::Debug::LogError("LoadLevel miss Request");
        return;
    }
    if (!active || m_Request) return;
    try {
        m_Request = engine::SceneManager::LoadSceneAsync(m_LevelName, *m_LevelDocument);
    } catch (const engine::EngineError& e) {
        // A level that does not build ends the operation with its error, the current level kept.
        m_DownloadingError = e.what();
    }
}

}  // namespace game
