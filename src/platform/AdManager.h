#pragma once
#include <functional>
#include <string>

namespace game {

// The switchboard of advert placements. No advert provider is part of this client: the provider
// hooks are empty until one is plugged in.
class AdManager {
public:
    static inline std::string AD;
    static inline bool topBannerAdShow = false;
    static inline bool bottomBannerAdShow = false;
    static inline bool fullScreenAdShow = false;

    // The provider's hooks.
    static inline std::function<void()> ShowFlurryFullScreenAd, RemoveFlurryFullScreenAd,
        ShowFlurryTopBannerAd, ShowFlurryBottomBannerAd, RemoveFlurryTopBannerAd, RemoveFlurryBottomBannerAd;
    static inline std::function<bool()> CheckFlurryFullScreenAdAvailable;

    // AD = the advert provider of the remote configuration, trimmed.
    static void CheckAD();
    static void ShowFullScreenAd();
    static void RemoveFullScreenAd();
    static void ShowTopBannerAd();
    static void ShowBottomBannerAd();
    static void RemoveTopBannerAd();
    static void RemoveBottomBannerAd();
    static bool CheckFullScreenAdAvailable(bool fetchWhenMissing);

    // Back to no provider and no placements (tests).
    static void reset();
};

}  // namespace game
