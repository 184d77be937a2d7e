/*
 * Checks how the login panels handle answers from a channel SDK and from a social network, both
 * replaced by doubles that record what they are asked. The fixture installs ChannelDouble as the
 * active channel before a panel is used, so the panel's requests end there. Registration callbacks
 * are kept for the test to run later, while SocialDouble answers inside the login call itself.
 * Messages to the player land in the fake UI service, where a test can read their text and run
 * their button's action.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EngineWorld.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "platform/BaseSDKGameObject.h"
#include "platform/BaseSocialFriend.h"
#include "platform/SDKLoader.h"
#include "platform/SDKLoginData.h"
#include "screens/startup_login/LoginPanel.h"
#include "screens/startup_login/LoginPanelEditor.h"
#include "screens/startup_login/LoginPhase.h"
#include "services/social/SocialManager.h"

namespace game {
namespace {

// A channel SDK that counts its login requests and keeps registrations unanswered until told.
class ChannelDouble : public QVChannelSDK::BaseSDKGameObject {
public:
    int loginRequests = 0;
    // Callbacks in the order of the requests. A test answers a registration by calling its entry,
    // or leaves it alone to let the wait run out.
    std::vector<RegisterCallback> registrations;
    void InitSDK(const std::string&) override {}
    void TestRequest() override {}
    void LoginRequest(const std::string&) override { ++loginRequests; }
    void onGameLogin(bool) override {}
    void onLoginResult(const std::string& json) override { loginResults.push_back(json); }
    std::vector<std::string> loginResults;
    void sdkRegister(const std::string&, const std::string&, const std::string&,
                     const RegisterCallback& callback) override {
        registrations.push_back(callback);
    }
};

class LoginAnswersTest : public EngineWorld {
protected:
    void SetUp() override {
        // The base goes first because it provides the world in which the channel object is
        // created.
        EngineWorld::SetUp();
        ui = &fake<UiService, fakes::Ui>();
        channel = world->createObject("Channel")->AddComponent<ChannelDouble>();
        SDKLoader::instance().curActive = engine::Ref<QVChannelSDK::BaseSDKGameObject>(channel);
    }
    void TearDown() override {
        // The loader is a shared instance that outlives the test, so its reference is dropped
        // before the world that holds the channel is torn down.
        SDKLoader::instance().curActive = {};
        EngineWorld::TearDown();
    }
    engine::Ref<engine::ui::InputField> field(engine::GameObject* parent, const char* name,
                                              const char* text) {
        auto* input = world->createObject(name, parent->transform())->AddComponent<engine::ui::InputField>();
        input->setText(text);
        return engine::Ref<engine::ui::InputField>(input);
    }
    fakes::Ui* ui = nullptr;
    ChannelDouble* channel = nullptr;
};

TEST_F(LoginAnswersTest, ARefusedChannelLoginShowsTheFailureWithARetryThatAsksTheChannelAgain) {
    auto* panel = world->createObject("LoginPanel")->AddComponent<LoginPanel>();
    panel->onLoginCallback(false);
    ASSERT_EQ(ui->informs.size(), 1u);
    EXPECT_EQ(ui->informs[0].msgText, loginPhaseText(LoginPhase::LOGIN_FAILURE));
    EXPECT_EQ(ui->informs[0].btnText, Localization::Get("ui_retry", true));
    // The refusal only informs the player; the channel is asked again when the message's action
    // runs, which is what pressing retry does.
    EXPECT_EQ(channel->loginRequests, 0);
    ui->informs[0].method();
    EXPECT_EQ(channel->loginRequests, 1);
}

// The wait for a registration's answer runs once, however many registrations it spans: a second one
// does not count the time down twice as fast.
TEST_F(LoginAnswersTest, ASecondRegistrationRestartsTheOneWaitForItsAnswer) {
    auto* panel = world->createObject("LoginPanelEditor")->AddComponent<LoginPanelEditor>();
    panel->registerUserObj = field(panel->gameObject(), "User", "tanker");
    panel->registerPwdObj = field(panel->gameObject(), "Pwd", "secret");
    panel->registerConfirmPwdObj = field(panel->gameObject(), "Repeat", "secret");
    // The mail is left empty and the registration still goes out, while both passwords match.
    panel->registerEmailObj = field(panel->gameObject(), "Mail", "");
    panel->resLoadingObj = engine::Ref<engine::GameObject>(world->createObject("Wait", panel->transform()));
    panel->ConfirmRegister();
    ASSERT_EQ(channel->registrations.size(), 1u);
    // Two seconds of the first wait pass before the refusal, so a countdown that was left running
    // would be ahead of the second one.
    run(2);
    channel->registrations[0]("the name is taken");
    EXPECT_FALSE(panel->registering());
    panel->ConfirmRegister();
    ASSERT_EQ(channel->registrations.size(), 2u);
    EXPECT_TRUE(panel->resLoadingObj->activeSelf());
    // The overlay must still be up 1.5 s before the end; two countdowns at once would have
    // finished in about half the time. The next two seconds lead to 0.5 s past the full wait.
    run(LoginPanelEditor::kRegisterWaitSeconds - 1.5f);
    EXPECT_TRUE(panel->resLoadingObj->activeSelf()) << "the wait counts once a second";
    run(2);
    EXPECT_FALSE(panel->resLoadingObj->activeSelf()) << "the wait ended without an answer";
}

// A social connector that answers its login as told, as the network user "net-7" with a token.
class SocialDouble : public QVSocialFriend::BaseSocialFriend {
public:
    // Set this before the login starts, since the callback runs inside sfLogin.
    QVSocialFriend::SFResultType answer = QVSocialFriend::SFResultType::SFR_SUCCESS;
    int logins = 0;
    void sfLogin(const Callback<QVSocialFriend::SFResult>& callback) override {
        ++logins;
        // The user's id is set whatever the answer, so a refused login leaves an id behind that
        // the panel must not pass on.
        user.guid = "net-7";
        callback(QVSocialFriend::SFResult{
            answer, answer == QVSocialFriend::SFResultType::SFR_SUCCESS ? "" : "denied"});
    }
    std::string getUserToken() override { return "network-token"; }
    // Ends at once without calling its callback.
    engine::Routine sfLoadDatas(Callback<bool>) override { co_return; }
    std::string sfPlatformName() override { return "facebook"; }
};

// The social login hands the channel the network user and its token as a "facebook" login; a refused
// one hands it nothing and shows nothing.
TEST_F(LoginAnswersTest, TheSocialLoginHandsTheChannelTheNetworkUserOnlyWhenTheNetworkSaysYes) {
    auto* social = world->createObject("SocialManager")->AddComponent<SocialManager>();
    auto connector = std::make_shared<SocialDouble>();
    // The test keeps its own shared pointer to the connector, so it can change the answer between
    // logins.
    social->setConnector(connector);
    auto* panel = world->createObject("LoginPanelEditor")->AddComponent<LoginPanelEditor>();

    // The refusal comes first, so the single result counted later must stem from the accepted
    // login.
    connector->answer = QVSocialFriend::SFResultType::SFR_FAILURE;
    panel->LoginByFacebook();
    EXPECT_EQ(connector->logins, 1);
    EXPECT_TRUE(channel->loginResults.empty());
    EXPECT_TRUE(ui->informs.empty());

    connector->answer = QVSocialFriend::SFResultType::SFR_SUCCESS;
    panel->LoginByFacebook();
    ASSERT_EQ(channel->loginResults.size(), 1u);
    // The JSON is parsed back into its fields, so the check does not depend on their order in the
    // text.
    const auto data = QVChannelSDK::SDKLoginData::fromJson(channel->loginResults[0]);
    EXPECT_EQ(data.userId, "net-7");
    EXPECT_EQ(data.loginToken, "network-token");
    EXPECT_EQ(data.loginPtName, "facebook");
}

}  // namespace
}  // namespace game
