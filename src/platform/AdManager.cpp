#include "platform/AdManager.h"

#include "data/HelperUtils.h"
#include "platform/PlatformHooks.h"

namespace game {
namespace {

bool adsAllowed() {
    return PlatformHooks::adsAllowed ? PlatformHooks::adsAllowed() : true;
}

bool flurry() {
    return AdManager::AD == "flurry";
}

void run(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace

void AdManager::CheckAD() {
    const std::string provider = PlatformHooks::adProvider ? PlatformHooks::adProvider() : "iad";
    AD = provider.empty() ? provider : std::string(HelperUtils::hlpTrim(provider));
}

void AdManager::ShowFullScreenAd() {
    fullScreenAdShow = true;
    CheckAD();
    if (adsAllowed() && flurry()) run(ShowFlurryFullScreenAd);
}

void AdManager::RemoveFullScreenAd() {
    fullScreenAdShow = false;
    CheckAD();
    if (flurry()) run(RemoveFlurryFullScreenAd);
}

void AdManager::ShowTopBannerAd() {
    topBannerAdShow = true;
    CheckAD();
    if (adsAllowed() && flurry()) run(ShowFlurryTopBannerAd);
}

void AdManager::ShowBottomBannerAd() {
    bottomBannerAdShow = true;
    CheckAD();
    if (adsAllowed() && flurry()) run(ShowFlurryBottomBannerAd);
}

void AdManager::RemoveTopBannerAd() {
    topBannerAdShow = false;
    CheckAD();
    if (flurry()) run(RemoveFlurryTopBannerAd);
}

void AdManager::RemoveBottomBannerAd() {
    bottomBannerAdShow = false;
    CheckAD();
    if (flurry()) run(RemoveFlurryBottomBannerAd);
}

bool AdManager::CheckFullScreenAdAvailable(bool fetchWhenMissing) {
    CheckAD();
    return CheckFlurryFullScreenAdAvailable ? CheckFlurryFullScreenAdAvailable() : false;
}

void AdManager::reset() {
    AD.clear();
    topBannerAdShow = bottomBannerAdShow = fullScreenAdShow = false;
    ShowFlurryFullScreenAd = RemoveFlurryFullScreenAd = ShowFlurryTopBannerAd = ShowFlurryBottomBannerAd =
        RemoveFlurryTopBannerAd = RemoveFlurryBottomBannerAd = nullptr;
    CheckFlurryFullScreenAdAvailable = nullptr;
}

}  // namespace game
