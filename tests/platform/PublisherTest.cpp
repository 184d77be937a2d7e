/*
 * Covers the terms state, the choice of advert provider and the launch attribution. These keep
 * static state that outlives a test, so the fixture resets the adverts and the client
 * configuration, and the tests set the remaining flags by hand. Advert requests pass through
 * AdManager to a fake service, whose list of calls shows what really reached a provider.
 */
#include "PlatformFixture.h"

#include "core/ClientConfig.h"
#include "platform/AdManager.h"
#include "platform/AttributionStartUp.h"
#include "platform/BrevantoManager.h"

using game::AdManager;
using game::BrevantoManager;
using game::ClientConfig;

namespace {

class PublisherTest : public PlatformTest {
protected:
    void SetUp() override {
        // Must come first, because fake() takes the services from the world built there.
        PlatformTest::SetUp();
        AdManager::reset();
        ClientConfig::ConfigClean();
        ads = &fake<game::AdService, fakes::Ads>();
    }
    void TearDown() override {
        AdManager::reset();
        ClientConfig::ConfigClean();
        PlatformTest::TearDown();
    }
    fakes::Ads* ads = nullptr;
};

TEST_F(PublisherTest, TermsAreMetOncePerProcess) {
    auto& manager = *engine::GameObject::Create("Brevanto")->AddComponent<BrevantoManager>();
    auto* holder = engine::GameObject::Create("SdkHolder");
    // Starts inactive, so its being active at the end shows that InitTerm switched it on.
    holder->SetActive(false);
    manager.sdkHolder = holder;
    BrevantoManager::isInitTerm = false;
    EXPECT_EQ(BrevantoManager::isVerificationPass(), BrevantoManager::TERM_VERIFIY_STATE::TVS_NONE);
    BrevantoManager::InitTerm();
    EXPECT_EQ(BrevantoManager::isVerificationPass(), BrevantoManager::TERM_VERIFIY_STATE::TVS_MET);
    // A state set by hand that survives the second InitTerm shows that only the first call does
    // the work.
    manager.verificationState = BrevantoManager::TERM_VERIFIY_STATE::TVS_WAIT;
    BrevantoManager::InitTerm();
    EXPECT_EQ(BrevantoManager::isVerificationPass(), BrevantoManager::TERM_VERIFIY_STATE::TVS_WAIT);
    EXPECT_TRUE(holder->activeSelf());
}

TEST_F(PublisherTest, AdvertsFollowTheRemoteProvider) {
    // No remote "ad": the default provider shows nothing.
    AdManager::ShowTopBannerAd();
    AdManager::ShowFullScreenAd();
    EXPECT_EQ(AdManager::AD, "iad");
    EXPECT_TRUE(ads->calls.empty());
    // The flag records the request even though no provider was called.
    EXPECT_TRUE(AdManager::topBannerAdShow);

    // Values are JSON text, hence the inner quotes; the blanks around the name are trimmed.
    ClientConfig::AddConfig("ad", R"("  flurry ")");
    AdManager::ShowTopBannerAd();
    AdManager::ShowFullScreenAd();
    AdManager::RemoveTopBannerAd();
    EXPECT_EQ(AdManager::AD, "flurry");
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"showTop", "showFull", "removeTop"}));
    EXPECT_FALSE(AdManager::topBannerAdShow);
    EXPECT_FALSE(AdManager::CheckFullScreenAdAvailable(true));

    // Adverts switched off: nothing is shown, the flags still record the request.
    ads->calls.clear();
    // Replaces the value under the same key, and the next request already follows it, so the
    // provider is not fixed at first use.
    ClientConfig::AddConfig("ad", R"("no")");
    AdManager::ShowTopBannerAd();
    AdManager::ShowFullScreenAd();
    EXPECT_TRUE(ads->calls.empty());
    EXPECT_TRUE(AdManager::topBannerAdShow);
    EXPECT_TRUE(AdManager::fullScreenAdShow);
}

TEST_F(PublisherTest, AttributionReportsLaunchesOnlyOnceStarted) {
    game::AttributionStartUp::isInit = false;
    game::AttributionStartUp::trackAppLaunch();
    EXPECT_EQ(phone().attribution().launches(), 0);
    game::AttributionStartUp::Init("dev-key", "app-1");
    game::AttributionStartUp::trackAppLaunch();
    EXPECT_TRUE(phone().attribution().initialised());
    EXPECT_EQ(phone().attribution().appId(), "app-1");
    // The call before Init counted nothing; Init reports one launch itself and the call after it
    // the second.
    EXPECT_EQ(phone().attribution().launches(), 2);
    game::AttributionStartUp::isInit = false;
}

}  // namespace
