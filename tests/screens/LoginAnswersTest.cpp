#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EngineWorld.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "platform/BaseSDKGameObject.h"
#include "platform/SDKLoader.h"
#include "screens/startup_login/LoginPanel.h"
#include "screens/startup_login/LoginPanelEditor.h"
#include "screens/startup_login/LoginPhase.h"

namespace game {
namespace {

// A channel SDK that counts its login requests and keeps registrations unanswered until told.
class ChannelDouble : public QVChannelSDK::BaseSDKGameObject {
public:
    int loginRequests = 0;
    std::vector<RegisterCallback> registrations;
    void InitSDK(const std::string&) override {}
    void TestRequest() override {}
    void LoginRequest(const std::string&) override { ++loginRequests; }
    void onGameLogin(bool) override {}
    void onLoginResult(const std::string&) override {}
    void sdkRegister(const std::string&, const std::string&, const std::string&,
                     const RegisterCallback& callback) override {
        registrations.push_back(callback);
    }
};

class LoginAnswersTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        ui = &fake<UiService, fakes::Ui>();
        channel = world->createObject("Channel")->AddComponent<ChannelDouble>();
        SDKLoader::instance().curActive = engine::Ref<QVChannelSDK::BaseSDKGameObject>(channel);
    }
    void TearDown() override {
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
    panel->registerEmailObj = field(panel->gameObject(), "Mail", "");
    panel->resLoadingObj = engine::Ref<engine::GameObject>(world->createObject("Wait", panel->transform()));
    panel->ConfirmRegister();
    ASSERT_EQ(channel->registrations.size(), 1u);
    run(2);
    channel->registrations[0]("the name is taken");
    EXPECT_FALSE(panel->registering());
    panel->ConfirmRegister();
    ASSERT_EQ(channel->registrations.size(), 2u);
    EXPECT_TRUE(panel->resLoadingObj->activeSelf());
    run(LoginPanelEditor::kRegisterWaitSeconds - 1.5f);
    EXPECT_TRUE(panel->resLoadingObj->activeSelf()) << "the wait counts once a second";
    run(2);
    EXPECT_FALSE(panel->resLoadingObj->activeSelf()) << "the wait ended without an answer";
}

}  // namespace
}  // namespace game
