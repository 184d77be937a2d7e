#pragma once

namespace game {

// The advert provider's placements (the "flurry" provider of the remote configuration).
class AdService {
public:
    static constexpr const char* kServiceName = "ads";
    virtual ~AdService() = default;

    virtual void showFullScreenAd() = 0;
    virtual void removeFullScreenAd() = 0;
    virtual void showTopBannerAd() = 0;
    virtual void showBottomBannerAd() = 0;
    virtual void removeTopBannerAd() = 0;
    virtual void removeBottomBannerAd() = 0;
    virtual bool fullScreenAdAvailable() = 0;
};

}  // namespace game
