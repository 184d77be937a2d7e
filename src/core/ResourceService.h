#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// What the resources subsystem (bundles, atlases, audio, particles, the loader) does for the layers
// below it.
class ResourceService {
public:
    static constexpr const char* kServiceName = "resources";
    virtual ~ResourceService() = default;

    // The particle manager's release of a pooled effect by id (ptmPop).
    virtual void releaseParticle(std::uint32_t particleId) = 0;
    // AudioManager::admStop(AUDIO_BACKGROUND).
    virtual void stopBackgroundAudio() = 0;
    // The engine's unloading of unused assets (bundles are the bundle service's).
    virtual void unloadUnusedAssets() = 0;
    // AtlasManager::atlRelease.
    virtual void releaseAtlas() = 0;
    // Languages enabled by the loader's platform configuration; nullopt while there is no loader.
    virtual std::optional<std::vector<std::string>> enabledLanguages() = 0;
};

}  // namespace game
