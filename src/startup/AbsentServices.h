#pragma once
#include "base/Services.h"
#include "core/ResourceService.h"
#include "engine/Debug.h"
#include "platform/AdService.h"

namespace game {

// The stand-ins for the subsystems that are not built yet, each with the fallback its callers expect.
// A subsystem that lands provides its interface in the composition root and deletes its stand-in here.

// No advert provider: nothing is shown and no full-screen advert is available.
class AbsentAds final : public AdService, public AbsentService {
public:
    void showFullScreenAd() override {}
    void removeFullScreenAd() override {}
    void showTopBannerAd() override {}
    void showBottomBannerAd() override {}
    void removeTopBannerAd() override {}
    void removeBottomBannerAd() override {}
    bool fullScreenAdAvailable() override { return false; }
};

// No resources subsystem: nothing is loaded or playing, nothing is shipped, no loader configuration.
class AbsentResources final : public ResourceService, public AbsentService {
public:
    void releaseParticle(std::uint32_t) override {}
    void stopBackgroundAudio() override {}
    void unloadUnusedAssets() override {}
    void releaseAtlas() override {}
    std::optional<std::vector<std::string>> enabledLanguages() override { return std::nullopt; }
};

}  // namespace game
