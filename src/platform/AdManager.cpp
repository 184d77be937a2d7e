/*
 * Records which ads are wanted and passes show and remove calls to the ad service when the
 * configured provider is "flurry". Each of these calls sets its flag first, then reads the
 * provider again through CheckAD, so a changed configuration counts from the next call.
 */
#include "platform/AdManager.h"

#include "base/Services.h"
#include "core/ClientConfig.h"
#include "core/HelperConversions.h"
#include "platform/AdService.h"

namespace game {
namespace {

bool adsAllowed() {
    return ClientConfig::ShowAd();
}

bool flurry() {
    return AdManager::AD == "flurry";
}

AdService& provider() {
    return Services::current().get<AdService>();
}

}  // namespace

void AdManager::CheckAD() {
    const std::string provider = ClientConfig::GetAd();
    // Trimming matters because flurry() compares the whole string exactly.
    AD = provider.empty() ? provider : std::string(HelperConversions::hlpTrim(provider));
}

void AdManager::ShowFullScreenAd() {
    fullScreenAdShow = true;
    CheckAD();
    if (adsAllowed() && flurry()) provider().showFullScreenAd();
}

void AdManager::RemoveFullScreenAd() {
    fullScreenAdShow = false;
    CheckAD();
    // Removal skips the adsAllowed() test, so an ad already showing can still be taken down after
    // ads are switched off.
    if (flurry()) provider().removeFullScreenAd();
}

void AdManager::ShowTopBannerAd() {
    topBannerAdShow = true;
    CheckAD();
    if (adsAllowed() && flurry()) provider().showTopBannerAd();
}

void AdManager::ShowBottomBannerAd() {
    bottomBannerAdShow = true;
    CheckAD();
    if (adsAllowed() && flurry()) provider().showBottomBannerAd();
}

void AdManager::RemoveTopBannerAd() {
    topBannerAdShow = false;
    CheckAD();
    if (flurry()) provider().removeTopBannerAd();
}

void AdManager::RemoveBottomBannerAd() {
    bottomBannerAdShow = false;
    CheckAD();
    if (flurry()) provider().removeBottomBannerAd();
}

bool AdManager::CheckFullScreenAdAvailable(bool fetchWhenMissing) {
    CheckAD();
    return provider().fullScreenAdAvailable();
}

// Clears only the recorded state; the ad service is not called.
void AdManager::reset() {
    AD.clear();
    topBannerAdShow = bottomBannerAdShow = fullScreenAdShow = false;
}

}  // namespace game
