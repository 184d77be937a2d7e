#pragma once
#include <memory>

#include "core/ResourceService.h"

namespace game {

// The resource calls of the layers below that audio, effects and atlases answer: a pop of an effect by
// handle, the stop of the background music and the release of the runtime atlas. The loader's calls
// (unused assets, languages) go on to `loader`.
class EffectsResourceService final : public ResourceService {
public:
    explicit EffectsResourceService(std::shared_ptr<ResourceService> loader) : loader_(std::move(loader)) {}

    void releaseParticle(std::uint32_t particleId) override;
    void stopBackgroundAudio() override;
    void releaseAtlas() override;
    void unloadUnusedAssets() override { loader_->unloadUnusedAssets(); }
    std::optional<std::vector<std::string>> enabledLanguages() override {
        return loader_->enabledLanguages();
    }

private:
    std::shared_ptr<ResourceService> loader_;
};

}  // namespace game
