#pragma once
#include <string>

namespace game {

// The switchboard of advert placements; the placements go to the advert provider of the services.
class AdManager {
public:
    static inline std::string AD;
    static inline bool topBannerAdShow = false;
    static inline bool bottomBannerAdShow = false;
    static inline bool fullScreenAdShow = false;

    // AD = the advert provider of the remote configuration, trimmed.
    static void CheckAD();
    static void ShowFullScreenAd();
    static void RemoveFullScreenAd();
    static void ShowTopBannerAd();
    static void ShowBottomBannerAd();
    static void RemoveTopBannerAd();
    static void RemoveBottomBannerAd();
    static bool CheckFullScreenAdAvailable(bool fetchWhenMissing);

    // Back to no provider name and no placements (tests).
    static void reset();
};

}  // namespace game
