/*
 * Loads bundles in two stages: a call remaps the name, queues a request and records the
 * dependencies; update() later opens the queued files, steps the operations and unloads idle
 * bundles. The loaded, pending, failed and dependency maps are keyed by the name after remapping.
 * m_LoadedAssetBundles and m_LoadedAssetKeys hold the same names and must change together. Until
 * setManifest supplies a manifest, names are not matched to variants and no dependencies are
 * recorded.
 */
#include "resources/AssetBundleManager.h"

#include <algorithm>
#include <functional>

#include "engine/AssetBundle.h"
#include "engine/AssetBundleManifest.h"
#include "engine/Debug.h"
#include "engine/EngineError.h"
#include "resources/BundleLocator.h"

namespace game {
namespace {

// A name without a dot comes back whole, because substr with npos runs to the end; "ui.hd.x" gives
// "ui".
std::string beforeFirstDot(const std::string& s) {
    return s.substr(0, s.find('.'));
}
std::string afterFirstDot(const std::string& s) {
    const auto dot = s.find('.');
    return dot == std::string::npos ? std::string() : s.substr(dot + 1);
}

}  // namespace

AssetBundleManager::AssetBundleManager(engine::Engine& engine) : engine_(engine) {
    system_ = engine.addSystem(engine::FramePhase::PostLateUpdate, [this] { update(); });
}

AssetBundleManager::~AssetBundleManager() {
    // The registered callback captures `this`, so it has to leave the engine before the manager is
    // gone.
    engine_.removeSystem(system_);
}

double AssetBundleManager::now() const {
    return engine_.clock().time();
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize(
    const std::string& manifestName) {
    engine::Debug::Log("AssetBundleManager Initialize");
    // Flagged as the manifest, the name is used as given and no dependencies are looked up.
    LoadAssetBundle(manifestName, true, false);
    auto op = std::make_shared<AssetBundleLoadManifestOperation>(*this, manifestName, "AssetBundleManifest");
    // The list shares ownership, so the operation keeps advancing even if the caller drops its
    // pointer.
    m_InProgressOperations.push_back(op);
    return op;
}

std::string AssetBundleManager::LoadAssetBundle(const std::string& name, bool isManifest, bool isFocusHD) {
    const std::string used = isManifest ? name : RemapVariantName(name, isFocusHD);
    // True means loaded or already requested; dependencies are looked up just for a newly queued
    // request.
    if (!LoadAssetBundleInternal(used) && !isManifest) LoadDependencies(used, isFocusHD);
    return used;
}

std::string AssetBundleManager::RemapVariantName(const std::string& path, bool isFocusHD) const {
    const auto slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Without a manifest the name merely loses its folders: "a/ui" becomes "ui".
    if (!m_AssetBundleManifest) return name;
    const auto variants = m_AssetBundleManifest->GetAllAssetBundlesWithVariant();
    auto listed = [&](const std::string& n) {
        return std::find(variants.begin(), variants.end(), n) != variants.end();
    };
    // A plain name stands for its variants: "ui" for "ui.hd" and "ui.sd"; "x" for a lone "x.base".
    std::string candidate = name;
    if (!listed(name)) {
        if (listed(name + ".base"))
            candidate = name + ".base";
        else if (std::none_of(variants.begin(), variants.end(),
                              [&](const std::string& v) { return beforeFirstDot(v) == name; }))
            return name;
    }
    // The suffix asked for is dropped here, so "ui.sd" can still come back as "ui.hd" when "hd" is
    // the wanted variant.
    const std::string base = beforeFirstDot(candidate);
    const std::string variant = isFocusHD ? VARIANT_HD : m_Variants;
    // Wanted suffixes, best first. With variant "hd" and flag "christmas" the order is
    // "hd_christmas", "christmas", "hd"; of "ui.hd" (rank 2) and "ui.christmas" (rank 1) the
    // second is chosen.
    std::vector<std::string> order;
    if (!m_CurResVARIANT_Flag.empty()) {
        order.push_back(variant + "_" + m_CurResVARIANT_Flag);
        order.push_back(m_CurResVARIANT_Flag);
    }
    order.push_back(variant);
    std::size_t best = order.size();
    std::string chosen;
    for (const auto& v : variants) {
        if (beforeFirstDot(v) != base) continue;
        const auto rank =
            static_cast<std::size_t>(std::find(order.begin(), order.end(), afterFirstDot(v)) - order.begin());
        // A suffix missing from the order ranks as order.size() and can never win; on equal ranks
        // the variant listed first stays.
        if (rank < best) best = rank, chosen = v;
    }
    // With "hd" wanted, a lone "x.base" matches no rank, so the candidate "x.base" itself is
    // returned.
    return chosen.empty() ? candidate : chosen;
}

bool AssetBundleManager::LoadAssetBundleInternal(const std::string& name) {
    if (auto* record = loaded(name)) {
        record->resetReleaseTime();
        return true;
    }
    if (IsDownloading(name)) return true;
    // A failed bundle can be asked for again: the new request replaces the old failure.
    m_DownloadingErrors.erase(name);
    // With no locator the path stays empty, which update() turns into a recorded error for this
    // name.
    const std::string path = registerLoader ? registerLoader->loaderGetBundleURL(name) : std::string();
    // The mark goes in together with the request and is what stops a second one for the same name;
    // its presence counts, not its value.
    m_DownloadingAssetBundleRef[name] = 1;
    m_DownloadingWWWs.push_back({name, path});
    return false;
}

void AssetBundleManager::LoadDependencies(const std::string& name, bool isFocusHD) {
    if (!m_AssetBundleManifest) return;
    auto deps = m_AssetBundleManifest->GetAllDependencies(name);
    if (deps.empty()) return;
    // Remapped before being stored, so the recorded names are the same keys the loaded and pending
    // maps use.
    for (auto& d : deps) d = RemapVariantName(d, isFocusHD);
    m_Dependencies[name] = deps;
    for (const auto& d : deps) LoadAssetBundleInternal(d);
}

// Leaves the error in place, whereas takeError removes it.
std::optional<std::string> AssetBundleManager::downloadingError(const std::string& name) const {
    auto it = m_DownloadingErrors.find(name);
    if (it == m_DownloadingErrors.end()) return std::nullopt;
    return it->second;
}

bool AssetBundleManager::IsDownloadingWithDependencies(const std::string& name) const {
    if (IsDownloading(name)) return true;
    auto deps = m_Dependencies.find(name);
    if (deps == m_Dependencies.end()) return false;
    return std::any_of(deps->second.begin(), deps->second.end(),
                       [this](const std::string& d) { return IsDownloading(d); });
}

std::optional<std::string> AssetBundleManager::takeError(const std::string& name) {
    auto it = m_DownloadingErrors.find(name);
    if (it == m_DownloadingErrors.end()) return std::nullopt;
    auto error = std::move(it->second);
    m_DownloadingErrors.erase(it);
    return error;
}

// The manager keeps ownership; the pointer is good until the bundle is unloaded.
LoadedAssetBundle* AssetBundleManager::loaded(const std::string& name) {
    auto it = m_LoadedAssetBundles.find(name);
    return it == m_LoadedAssetBundles.end() ? nullptr : it->second.get();
}

// Null with an error means the bundle failed; null without one means keep waiting, and isLoaded
// then tells whether just a dependency is missing. A record with an error means a dependency
// failed, a record without one that everything is loaded. Reading an error consumes it.
LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& name, std::string& error,
                                                            bool& isLoaded) {
    error.clear();
    isLoaded = false;
    if (auto e = takeError(name)) {
        error = *e;
        return nullptr;
    }
    auto* record = loaded(name);
    if (!record) return nullptr;
    isLoaded = true;
    auto deps = m_Dependencies.find(name);
    if (deps == m_Dependencies.end()) return record;
    for (const auto& d : deps->second) {
        if (auto e = takeError(d)) {
            error = *e;
            return record;
        }
        if (!loaded(d)) {
            // Requests a dependency that is neither loaded nor pending, such as one unloaded
            // since; for a pending one this changes nothing.
            LoadAssetBundleInternal(d);
            return nullptr;
        }
    }
    return record;
}

std::shared_ptr<AssetBundleLoadAssetOperationFull> AssetBundleManager::LoadAssetAsync(
    const std::string& bundleName, const std::string& assetName, bool isFocusHD) {
    const auto used = LoadAssetBundle(bundleName, false, isFocusHD);
    auto op = std::make_shared<AssetBundleLoadAssetOperationFull>(*this, used, assetName);
    m_InProgressOperations.push_back(op);
    return op;
}

std::shared_ptr<AssetBundleLoadLevelOperation> AssetBundleManager::LoadLevelAsync(
    const std::string& bundleName, const std::string& levelName, bool isAdditive) {
    LoadAssetBundle(bundleName, false, false);
    auto op = std::make_shared<AssetBundleLoadLevelOperation>(*this, bundleName, levelName, isAdditive);
    m_InProgressOperations.push_back(op);
    return op;
}

// Gives up one reference; the bundle goes away when the count is used up and no hold applies.
// `focusUnload` overrides holds and turns on the logging, but does not override a remaining count.
// The dependency record is erased only if the bundle really went.
void AssetBundleManager::UnloadAssetBundle(const std::string& name, bool focusUnload) {
    auto logCount = [&](const char* when) {
        if (focusUnload)
            engine::Debug::Log(std::to_string(getLoadedAssetCount()) + when + name +
                               " frame cout = " + std::to_string(engine_.clock().frameCount()));
    };
    logCount(" assetbundle(s) in memory before unloading ");
    if (UnloadAssetBundleInternal(name, focusUnload)) UnloadDependencies(name);
    logCount(" assetbundle(s) in memory after unloading ");
}

bool AssetBundleManager::UnloadAssetBundleInternal(const std::string& name, bool focusUnload) {
    auto* record = loaded(name);
    if (!record) return false;
    if (record->setRef(-1, false) > 0) return false;
    // A held bundle stays loaded, but the reference has already been given up above.
    if (!focusUnload &&
        (focusHoldAllBundles || std::find(focueHoldBundleNames_.begin(), focueHoldBundleNames_.end(), name) !=
                                    focueHoldBundleNames_.end()))
        return false;
    // Taken out of both containers first, so Release() runs when the manager no longer lists the
    // bundle, while `owned` keeps it alive.
    auto owned = std::move(m_LoadedAssetBundles[name]);
    m_LoadedAssetBundles.erase(name);
    m_LoadedAssetKeys.erase(std::find(m_LoadedAssetKeys.begin(), m_LoadedAssetKeys.end(), name));
    owned->Release();
    return true;
}

void AssetBundleManager::UnloadAllAssetBundle(bool focus) {
    std::vector<std::string> noted;
    for (const auto& key : m_LoadedAssetKeys) {
        auto& record = *m_LoadedAssetBundles[key];
        if (focus || record.m_ReferencedCount == 0) {
            record.Release();
            noted.push_back(key);
        }
    }
    // Erased in a second pass, because erasing inside the first loop would invalidate its
    // iteration over m_LoadedAssetKeys.
    for (const auto& key : noted) {
        m_LoadedAssetBundles.erase(key);
        m_LoadedAssetKeys.erase(std::find(m_LoadedAssetKeys.begin(), m_LoadedAssetKeys.end(), key));
    }
}

void AssetBundleManager::UnloadAssetBundleRefZero() {
    // Works on a copy, since unloading erases from m_LoadedAssetKeys; each key is looked up again
    // in case it has gone meanwhile.
    const auto keys = m_LoadedAssetKeys;
    for (const auto& key : keys)
        if (auto* r = loaded(key); r && r->m_ReferencedCount == 0) UnloadAssetBundle(key, false);
}

void AssetBundleManager::DependenceAssetsRefChanged(const std::string& name, int refCount) {
    // Every bundle below `name` once, however many paths lead to it.
    std::vector<std::string> below;
    // Starting with `name` itself keeps a dependency cycle from reaching it again. If a needs b
    // and c, and both need d, the result is b, d, c, with d counted once.
    std::set<std::string> seen{name};
    std::function<void(const std::string&)> collect = [&](const std::string& n) {
        auto it = m_Dependencies.find(n);
        if (it == m_Dependencies.end()) return;
        for (const auto& d : it->second)
            if (seen.insert(d).second) {
                below.push_back(d);
                collect(d);
            }
    };
    collect(name);
    for (const auto& d : below)
        if (auto* r = loaded(d)) r->applyRef(refCount, false);
}

void AssetBundleManager::HoldBundle(const std::string& name) {
    // A name is kept once, so the single erase in RemoveHoldBundle ends the hold.
    if (std::find(focueHoldBundleNames_.begin(), focueHoldBundleNames_.end(), name) ==
        focueHoldBundleNames_.end())
        focueHoldBundleNames_.push_back(name);
}

void AssetBundleManager::RemoveHoldBundle(const std::string& name) {
    auto it = std::find(focueHoldBundleNames_.begin(), focueHoldBundleNames_.end(), name);
    if (it == focueHoldBundleNames_.end()) return;
    // The hold has to go before the unload, which checks this list and would otherwise keep the
    // bundle. A name that was not held returns above without losing a reference.
    focueHoldBundleNames_.erase(it);
    UnloadAssetBundle(name, false);
}

void AssetBundleManager::update() {
    // The queue is emptied before the work starts, so requests made by operations during this pass
    // wait for the next one.
    auto requests = std::move(m_DownloadingWWWs);
    m_DownloadingWWWs.clear();
    for (const auto& r : requests) {
        // Cleared before the attempt, so the name stops counting as downloading whether the load
        // succeeds or throws.
        m_DownloadingAssetBundleRef.erase(r.name);
        try {
            // Thrown so that a missing path is recorded and logged by the same handler as a failed
            // read.
            if (r.path.empty()) throw engine::EngineError("no file for the bundle " + r.name);
            auto bundle = engine::AssetBundle::LoadFromFile(r.path, maxBundleBytes);
            m_LoadedAssetBundles[r.name] =
                std::make_unique<LoadedAssetBundle>(*this, r.name, std::move(bundle));
            m_LoadedAssetKeys.push_back(r.name);
        } catch (const std::exception& e) {
            m_DownloadingErrors[r.name] = e.what();
            engine::Debug::LogError("bundle " + r.name + " failed to load: " + e.what());
        }
    }
    // Goes by index because Update() may start new loads that append to this vector and invalidate
    // iterators. After an erase the index stays, as the next operation has moved into that slot.
    // The copied pointer keeps the operation alive while it runs.
    for (std::size_t i = 0; i < m_InProgressOperations.size();) {
        auto op = m_InProgressOperations[i];
        if (op->Update() == ABLO_UPDATE_RESULT::AUR_WAIT)
            ++i;
        else
            m_InProgressOperations.erase(m_InProgressOperations.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const auto keys = m_LoadedAssetKeys;
    for (const auto& key : keys)
        if (auto* r = loaded(key); r && r->chkAutoRelease()) UnloadAssetBundle(key, false);
}

}  // namespace game
