/*
 * Drives the SDK bridge from both sides: tests call it and read the phone's record of calls, or
 * send messages to "QVSDKGameObject" and check callbacks, fakes and stored data. startBridge()
 * initialises the SDKLoader and runs a frame, after which curActive is the bridge. Phone messages
 * are queued, so a frame() must stand between sending and checking, whereas a handler called
 * directly acts at once. The loader is a singleton; the base TearDown resets it before the engine
 * goes.
 */
#include "PlatformFixture.h"

#include "core/Messenger.h"
#include "core/ScriptBridge.h"
#include "platform/ChannelManager.h"
#include "platform/QVSDKAndroidGameObject.h"

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>

using game::SDKLoader;
using game::QVChannelSDK::BaseSDKGameObject;
using game::QVChannelSDK::QVSDKAndroidGameObject;
using game::QVChannelSDK::SDKLoginData;

namespace {

class SDKBridgeTest : public PlatformTest {
protected:
    // The loader holds the bridge, so the reference is good until TearDown resets the loader. The
    // callback keeps adding to readyCalls for as long as the bridge reports ready.
    BaseSDKGameObject& startBridge() {
        SDKLoader::instance().onInit("01", [this](bool ok) { readyCalls.push_back(ok); });
        frame();
        return *SDKLoader::instance().curActive;
    }
    std::vector<bool> readyCalls;
};

TEST_F(SDKBridgeTest, InitStartsTheSdkOnceAndASecondInitNeverCallsBack) {
    auto& bridge = startBridge();
    EXPECT_EQ(readyCalls, std::vector<bool>{true});
    EXPECT_EQ(bridge.ChannelName(), "01");
    EXPECT_EQ(bridge.PlatformName(), "desktop");
    ASSERT_EQ(phone().callsOf("QVSDKInit").size(), 1u);
    // The first argument is the object that the SDK's messages are addressed to, so it must match
    // the bridge object's name; the second is the language.
    EXPECT_EQ(phone().callsOf("QVSDKInit")[0].args, (std::vector<std::string>{"QVSDKGameObject", "en"}));

    bool second = false;
    // A second init is ignored as a whole: no callback, no second SDK start, the same bridge and
    // still the first channel. A caller must not wait for an answer here.
    SDKLoader::instance().onInit("02", [&](bool) { second = true; });
    frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(SDKLoader::instance().curActive.get(), &bridge);
    EXPECT_EQ(bridge.gameObject()->name(), "QVSDKGameObject");
    EXPECT_TRUE(bridge.gameObject()->isDontDestroyOnLoad());
    EXPECT_EQ(bridge.ChannelName(), "01");
    EXPECT_EQ(phone().callsOf("QVSDKInit").size(), 1u);
}

TEST_F(SDKBridgeTest, EmptyInitResultKeepsThePlatformNameAndStillReportsReady) {
    auto& bridge = startBridge();
    // An empty text carries no new data, so the platform name from the first answer remains. The
    // ready callback stays in place and runs a second time.
    phone().sendMessage("QVSDKGameObject", "onInitResult", "");
    frame();
    EXPECT_EQ(bridge.PlatformName(), "desktop");
    EXPECT_EQ(readyCalls.size(), 2u);
}

TEST_F(SDKBridgeTest, LoginInTheLoginFrameCallsBackWithTheDevicesGuestIdentity) {
    auto& flow = fake<game::GameFlow, fakes::Flow>();
    // The name of the current frame decides what a login result does: in "gf_login" it completes
    // the login, elsewhere it restarts the game.
    flow.frame = "gf_login";
    auto& bridge = startBridge();
    std::vector<bool> results;
    bridge.loginCallback = [&](bool ok) { results.push_back(ok); };

    bridge.LoginRequest("{\"userId\":\"typed\"}");
    // The typed user id is not passed on, as the call has no arguments. The identity that comes
    // back is the device's own identifier.
    EXPECT_TRUE(phone().callsOf("loginRequest").back().args.empty());
    frame();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(bridge.curLoginData().userId, engine::Device::main().uniqueIdentifier());
    EXPECT_EQ(bridge.curLoginData().loginType, "guest");
    EXPECT_TRUE(flow.calls.empty());

    // Outside the login frame a new login logs the social network out and restarts; the data stays.
    flow.frame = "gf_garage";
    // The values follow the member order userId, loginToken, ptName, loginPtName, email,
    // loginType, loginHistory, so "facebook" is the loginPtName.
    const SDKLoginData other{"fb-7", "tok", "gp", "facebook", "", "", ""};
    phone().sendMessage("QVSDKGameObject", "onLoginResult", other.toJson());
    frame();
    // The count stays at one: outside the login frame the login callback is not run, though the
    // new data is taken over.
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(flow.calls, std::vector<std::string>{"restartGame"});
    EXPECT_EQ(phone().callsOf("qvFBLogout").size(), 1u);
    EXPECT_EQ(bridge.curLoginData(), other);
}

TEST_F(SDKBridgeTest, EmptyOrUnreadableLoginResultKeepsTheDataAndCompletesTheWait) {
    fake<game::GameFlow, fakes::Flow>().frame = "gf_login";
    auto& bridge = startBridge();
    const SDKLoginData held{"u1", "t1", "gp", "gp", "e@x", "", ""};
    bridge.setCurLoginData(held);
    int calls = 0;
    bridge.loginCallback = [&](bool) { ++calls; };
    // Empty, not JSON, not an object, and a member of the wrong type. Each must leave the held
    // data untouched and still run the callback, or whoever waits for the login would wait for
    // ever.
    for (const char* text : {"", "not json", "[1,2]", "{\"userId\":5}"}) {
        bridge.onLoginResult(text);
        EXPECT_EQ(bridge.curLoginData(), held) << text;
    }
    EXPECT_EQ(calls, 4);
}

TEST_F(SDKBridgeTest, CallbacksThatClearThemselvesWhileAnsweringFinishSafely) {
    fake<game::GameFlow, fakes::Flow>().frame = "gf_login";
    auto& bridge = startBridge();
    // sdkShareRespond and sharecallback are reached through the derived type, so the cast holds
    // only while the loader creates that type.
    auto& sdk = static_cast<QVSDKAndroidGameObject&>(bridge);
    std::vector<std::string> heard;
    // Each one drops itself, then reads what it captured.
    const std::string tag(40, 'x');  // too long for the small-string buffer
    bridge.sdkReadyCallback = [&bridge, &heard, tag](bool) {
        // If the bridge called the function straight from this member, clearing it would destroy
        // the running closure together with tag, which the next line reads. The bridge therefore
        // has to call something that outlives the member's value.
        bridge.sdkReadyCallback = nullptr;
        heard.push_back("ready" + tag);
    };
    bridge.loginCallback = [&bridge, &heard, tag](bool) {
        bridge.loginCallback = nullptr;
        heard.push_back("login" + tag);
    };
    sdk.sdkShare("link", "", "", [&sdk, &heard, tag](const std::string&) {
        sdk.sharecallback = nullptr;
        heard.push_back("share" + tag);
    });
    bridge.onInitResult("");
    bridge.onLoginResult("");
    sdk.sdkShareRespond("ok");
    EXPECT_EQ(heard, (std::vector<std::string>{"ready" + tag, "login" + tag, "share" + tag}));
}

TEST_F(SDKBridgeTest, LoginDataJsonHasTheSevenMembersInOrder) {
    // Seven different letters, so two swapped members would show.
    const SDKLoginData data{"a", "b", "c", "d", "e", "f", "g"};
    EXPECT_EQ(
        data.toJson(),
        R"({"userId":"a","loginToken":"b","ptName":"c","loginPtName":"d","email":"e","loginType":"f","loginHistory":"g"})");
    EXPECT_EQ(SDKLoginData::fromJson(data.toJson()), data);
    // A missing member reads as empty text, unlike one of the wrong type, which makes the whole
    // login result unreadable.
    EXPECT_EQ(SDKLoginData::fromJson(R"({"userId":"only"})"), (SDKLoginData{"only", "", "", "", "", "", ""}));
}

TEST_F(SDKBridgeTest, GameLoginKeepsTheAccountWithoutItsTokenInTheClear) {
    auto& bridge = startBridge();
    bridge.setCurLoginData({"fb-1", "fbtoken", "gp", "facebook", "", "", ""});
    bridge.onGameLogin(false);
    // The fixture deletes the preferences first, so a key found here could come only from this
    // login.
    EXPECT_EQ(engine::PlayerPrefs::HasKey("SDKACCOUNT"), false);

    const SDKLoginData typed{"player", "hunter2-password", "gp", "gp", "p@x", "", ""};
    bridge.setCurLoginData(typed);
    bridge.onGameLogin(true);
    ASSERT_TRUE(engine::PlayerPrefs::HasKey("SDKACCOUNT"));
    const std::string stored = engine::PlayerPrefs::GetString("SDKACCOUNT");
    // The token must not be readable in the stored text, yet loadSavedAccount() below returns it
    // whole, so the stored form is reversible while the data key is set.
    EXPECT_EQ(stored.find("hunter2"), std::string::npos);
    const auto json = boost::json::parse(stored).as_object();
    // The saved object keeps the seven members and begins with userId, as toJson() does.
    ASSERT_EQ(json.size(), 7u);
    EXPECT_EQ(json.begin()->key(), "userId");
    EXPECT_EQ(json.at("userId"), "player");
    EXPECT_EQ(BaseSDKGameObject::loadSavedAccount(), typed);

    // Without a data key the token is left out rather than written in the clear.
    qvDataClearKey();
    bridge.onGameLogin(true);
    EXPECT_EQ(engine::PlayerPrefs::GetString("SDKACCOUNT").find("hunter2"), std::string::npos);
    // The account itself is still saved without a key, and loading it gives an empty token instead
    // of failing.
    EXPECT_EQ(BaseSDKGameObject::loadSavedAccount()->loginToken, "");
}

TEST_F(SDKBridgeTest, CallsReachTheSdkWithTheirArgumentsInOrder) {
    auto& bridge = startBridge();
    // Empty until the callback runs, so no answer can be told from an empty answer.
    std::optional<std::string> tips;
    bridge.sdkRegister("n", "p", "e", [&](std::string text) { tips = text; });
    bridge.onSwitchUser("gp", "x");
    bridge.CreateNewAccount("1");
    bridge.onUserLoginToServer("s1", "Server One", "2", "Nick", "1001", 7);
    bridge.sdkTrackEvent("lv5");
    // A message sent during delivery arrives one frame later, so two frames leave room for an
    // answer that takes two steps.
    frame();
    frame();
    // The desktop without an account server refuses; its record of the call keeps no password.
    EXPECT_EQ(tips, "registration is not offered");
    // The order differs from sdkRegister's: email first, then the blanked password, then the name.
    EXPECT_EQ(phone().callsOf("QVSDK_CustomReigster")[0].args, (std::vector<std::string>{"e", "", "n"}));
    EXPECT_EQ(phone().callsOf("loginSwitch")[0].args, (std::vector<std::string>{"gp", "x"}));
    EXPECT_EQ(phone().callsOf("QVSDK_CreateNewAccount")[0].args, std::vector<std::string>{"1"});
    // The six values travel as one JSON argument. The level stays a number while the ids are
    // texts.
    EXPECT_EQ(
        phone().callsOf("qvServerLoginSuccess")[0].args[0],
        R"({"ServerId":"s1","ServerName":"Server One","ServerType":"2","UserName":"Nick","UserId":"1001","UserLv":7})");
    EXPECT_EQ(phone().callsOf("qvTrackEvent")[0].args, std::vector<std::string>{"lv5"});
}

TEST_F(SDKBridgeTest, MenuStateReachesTheScriptsOnlyWhenItChanges) {
    std::vector<bool> shown;
    fake<game::ScriptMachine, fakes::Scripts>().answer = [&](std::string_view function,
                                                             const game::ScriptValues& args) {
        // Other script functions may be called through the same fake, so only this one is
        // recorded. std::get throws if the argument is not a bool.
        if (function == "GameHelper.GameMenuWindow") shown.push_back(std::get<bool>(args.at(0)));
        return game::ScriptValues{};
    };
    auto& bridge = startBridge();
    // The menu counts as hidden at the start, so this first false reaches no script; the repeated
    // true is dropped as well.
    bridge.sdkShowMenu(false);
    bridge.sdkShowMenu(true);
    bridge.sdkShowMenu(true);
    bridge.sdkShowMenu(false);
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}

TEST_F(SDKBridgeTest, FriendAnswerReachesTheKeptCallback) {
    auto& bridge = startBridge();
    struct Answer {
        bool ok;
        std::string user;
        // Keeps an answer without a list apart from one with an empty list.
        std::optional<std::size_t> friends;
    };
    std::vector<Answer> answers;
    // The callback is not used up by an answer: this one request hears three, the desktop's
    // refusal and the two messages sent below.
    bridge.sdkFBGetFriendsRequest([&](bool ok, const auto& user, const auto& friends) {
        answers.push_back({ok, user.guid, friends ? std::optional(friends->size()) : std::nullopt});
    });
    frame();  // the desktop has no social network
    // The second friend has nothing but a guid and still counts, so the list has two entries.
    phone().sendMessage(
        "QVSDKGameObject", "qvFBGetFriendRespond",
        R"({"friends":[{"guid":"f1","name":"A","pictureUrl":"","installed":true},{"guid":"f2"}],"user":{"guid":"me","name":"Me"},"result":true})");
    // Unreadable text is reported as a failure rather than swallowed, so the caller still gets an
    // answer.
    phone().sendMessage("QVSDKGameObject", "qvFBGetFriendRespond", "garbage");
    frame();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_FALSE(answers[0].ok);
    EXPECT_EQ(answers[0].user, "");
    EXPECT_FALSE(answers[0].friends.has_value());
    EXPECT_TRUE(answers[1].ok);
    EXPECT_EQ(answers[1].user, "me");
    EXPECT_EQ(answers[1].friends, 2u);
    EXPECT_FALSE(answers[2].ok);
}

TEST_F(SDKBridgeTest, SdkMessagesReachTheirHandlers) {
    auto& bridge = startBridge();
    std::vector<std::string> pops, custom;
    // Both callbacks are kept in named variables because the same ones are handed to
    // RemoveListener later.
    const game::Callback<std::string> onPop = [&](std::string text) { pops.push_back(text); };
    const game::Callback<std::string> onCustom = [&](std::string text) { custom.push_back(text); };
    game::Messenger::AddListener("EVT_UI_MESSAGE_POP", onPop);
    game::Messenger::AddListener("EVT_CUSTOM", onCustom);
    const auto& social = fake<game::SocialService, fakes::Social>();
    const auto& flow = fake<game::GameFlow, fakes::Flow>();
    std::vector<std::string> shares;
    bridge.sdkShare("Image", "link", "file://x.jpg", [&](const std::string& r) { shares.push_back(r); });
    bridge.sdkGetFBInvitableFriends("come play");
    bridge.sdkRequestExternalStorage();
    phone().sendMessage("QVSDKGameObject", "sdkInviteRespond", "");
    phone().sendMessage("QVSDKGameObject", "sdkMessengerBroadcost",
                        R"({"method":"EVT_CUSTOM","msg":"hello"})");
    // Without a msg the broadcast does not reach the text listener, so custom ends up with "hello"
    // alone.
    phone().sendMessage("QVSDKGameObject", "sdkMessengerBroadcost", R"({"method":"EVT_CUSTOM"})");
    phone().sendMessage("QVSDKGameObject", "onRestartGame", "");
    // Has to exist before the frame, since that is when the queued sdkLog message is delivered and
    // logged.
    engine::LogCapture log;
    phone().sendMessage("QVSDKGameObject", "sdkLog", "from the sdk");
    frame();
    // The Messenger is static and the listeners refer to local vectors, so they must be removed
    // before this test returns.
    game::Messenger::RemoveListener("EVT_UI_MESSAGE_POP", onPop);
    game::Messenger::RemoveListener("EVT_CUSTOM", onCustom);
    EXPECT_EQ(shares, std::vector<std::string>{"recorded"});
    EXPECT_EQ(phone().callsOf("platformShare")[0].args,
              (std::vector<std::string>{"Image", "link", "file://x.jpg"}));
    EXPECT_EQ(pops,
              std::vector<std::string>{"ui_friendinvite_button_hasinvite"});  // the empty answer adds nothing
    EXPECT_EQ(social.calls, std::vector<std::string>{"invite"});
    EXPECT_EQ(custom, std::vector<std::string>{"hello"});
    // The storage answer was queued before the restart message, and delivery keeps that order.
    EXPECT_EQ(flow.calls, (std::vector<std::string>{"externalStorageSuccess", "restartGame"}));
    EXPECT_TRUE(log.contains("[SDKLog] from the sdk"));
}

TEST_F(SDKBridgeTest, RequestLoginDataNeedsABridgeWithAToken) {
    // Filled beforehand so that the check below can see the outputs being blanked, not just left
    // alone.
    std::string name = "x", pt = "x", token = "x", email = "x";
    EXPECT_FALSE(game::ChannelManager::requestLoginData(name, pt, token, email));
    auto& bridge = startBridge();
    bridge.setCurLoginData({"u1", "", "gp", "gp", "e", "", ""});
    EXPECT_FALSE(game::ChannelManager::requestLoginData(name, pt, token, email));
    // A bridge without a token gives false and also clears all four outputs, so callers cannot
    // count on their old values surviving a failure.
    EXPECT_EQ(name + pt + token + email, "");
    bridge.setCurLoginData({"u1", "t1", "gp", "google", "", "", ""});
    EXPECT_TRUE(game::ChannelManager::requestLoginData(name, pt, token, email));
    EXPECT_EQ(name, "u1");
    // This is the loginPtName, "google", and not the ptName, "gp".
    EXPECT_EQ(pt, "google");
    EXPECT_EQ(token, "t1");
    EXPECT_EQ(email, "");
}

TEST_F(SDKBridgeTest, SdkTextsFallBackToEnglishThenToTheKey) {
    // Held by reference, so each assignment below changes the language the bridge sees.
    std::string& language = fake<game::HelperService, fakes::Helpers>().language;
    language = "de";
    // The path is process-wide and is put back at the end for later tests.
    const std::string shipped = engine::Application::streamingAssetsPath();
    std::filesystem::create_directories(folder / "Lang");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(folder / "Lang" / "lang_sdk.json")
        << R"({"en":{"hello":"Hello","bye":"Bye"},"de":{"hello":"Hallo"}})";
    engine::Application::setStreamingAssetsPath(folder.string());
    // Texts already loaded would hide the new file, so a reset has to follow each change of the
    // path.
    BaseSDKGameObject::resetSDKTexts();
    EXPECT_EQ(BaseSDKGameObject::GetSDKText("hello"), "Hallo");
    // The fallback to English is for a language with no table, not for a single missing text:
    // German has a table without "bye", so the key comes back, while French has none and gets
    // "Bye" below.
    EXPECT_EQ(BaseSDKGameObject::GetSDKText("bye"), "bye");
    language = "fr";
    EXPECT_EQ(BaseSDKGameObject::GetSDKText("bye"), "Bye");
    EXPECT_EQ(BaseSDKGameObject::GetSDKText("missing"), "missing");

    // The sample's shipped texts are read the same way.
    engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
    BaseSDKGameObject::resetSDKTexts();
    EXPECT_EQ(BaseSDKGameObject::GetSDKText("sdk_guest"), "Play as guest");
    engine::Application::setStreamingAssetsPath(shipped);
    BaseSDKGameObject::resetSDKTexts();
}

TEST_F(SDKBridgeTest, ChannelIdentityAndGettersFollowTheRuntimePlatform) {
    auto& channel = game::ChannelHelper::instance();
    channel.androidInfo.ptName = "gp";
    channel.androidInfo.chKey = "01";
    channel.androidInfo.crashreportKey = "crash";
    channel.androidInfo.startupmovietime = "2.5";
    channel.windowInfo.ptName = "pc";
    channel.windowInfo.crashreportKey = "pc-crash";
    channel.windowInfo.startupmovietime = "soon";

    // Until a runtime platform is chosen the getters answer with empty text and 0, although the
    // Android and Window data are already filled in.
    EXPECT_EQ(channel.ptName(), "");
    EXPECT_EQ(channel.crashreportKey(), "");
    EXPECT_EQ(channel.startupmovietime(), 0);
    channel.CurRuntimePlatform = game::ChannelHelper::CRuntimePlatform::Android;
    EXPECT_EQ(channel.crashreportKey(), "crash");
    EXPECT_EQ(channel.startupmovietime(), 2.5);
    auto& bridge = startBridge();
    // The bridge joins the channel's ptName and chKey with an underscore.
    EXPECT_EQ(bridge.getPtName(), "gp_01");
    channel.CurRuntimePlatform = game::ChannelHelper::CRuntimePlatform::Window;
    EXPECT_EQ(channel.ptName(), "pc");
    // The crash key is not given out on Window even though windowInfo holds one. The start-up time
    // is 0, its text "soon" being no number.
    EXPECT_EQ(channel.crashreportKey(), "");
    EXPECT_EQ(channel.startupmovietime(), 0);
}

}  // namespace
