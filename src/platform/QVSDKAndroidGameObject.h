#pragma once
#include "platform/BaseSDKGameObject.h"

namespace game::QVChannelSDK {

// The bridge that the client creates: it calls the channel SDK's methods on the phone's current
// activity by name with text arguments and handles the SDK's answers.
class QVSDKAndroidGameObject : public BaseSDKGameObject {
public:
    // What the bridge tells the SDK once the player is in the game.
    struct SDKLoginInfo {
        std::string ServerId, ServerName, ServerType, UserName, UserId;
        int UserLv = 0;
        std::string toJson() const;
    };
    // The SDK's answer to a friend-list request. Throws MalformedInputError for a text it cannot read.
    struct SDK_GetFBFriendRespond {
        FriendList friends;
        QVSocialFriend::SocialFriendUserData user;
        bool result = false;
        static SDK_GetFBFriendRespond fromJson(const std::string& json);
    };

    static void describe(engine::TypeBuilder<QVSDKAndroidGameObject>& t);

    FriendCallback friendRequestCallback;
    QuickGameCallback quickGameCallback;
    RegisterCallback registerCallback;
    SDKCallback sharecallback;
    SDKCallback invitecallback;
    bool isShowMenu = false;

    void InitSDK(const std::string& channelKey) override;
    void TestRequest() override;
    void LoginRequest(const std::string& ext) override;
    void sdkQuickGame(const QuickGameCallback& callback) override;
    void sdkRegister(const std::string& name, const std::string& pw, const std::string& email,
                     const RegisterCallback& callback) override;
    void onSwitchUser(const std::string& platform, const std::string& ext) override;
    void BindAccount(const std::string& platform, const std::string& ext) override;
    void ShowCustomService() override;
    void CreateNewAccount(const std::string& roleId) override;
    void LogoutReuqest() override;
    void onGameLogin(bool isNewUser) override;
    void onLoginResult(const std::string& json) override;
    void onUserLoginToServer(const std::string& serverId, const std::string& serverName,
                             const std::string& serverType, const std::string& userName,
                             const std::string& userId, int userLv) override;
    void sdkFBLogout() override;
    bool sdkFBIsLogin() override;
    std::string sdkFBUID() override;
    void sdkFBGetFriendsRequest(FriendCallback cb) override;
    void sdkFBInviteFriend(const std::string& guid, const std::string& title, const std::string& message,
                           const std::string& data, SDKCallback cb) override;
    void sdkGetFBInvitableFriends(const std::string& message) override;
    void sdkShare(const std::string& type, const std::string& linkurl, const std::string& imagepath,
                  SDKCallback cb) override;
    void sdkChangeLang(const std::string& lang) override;
    void sdkTrackEvent(const std::string& eventName) override;
    void sdkShowMenu(bool show) override;
    void sdkRequestExternalStorage() override;

    // The SDK's answers to the friend and share requests.
    void qvFBGetFriendRespond(const std::string& json);
    void sdkShareRespond(const std::string& result);
    void qvFBInviteFriendRespond(const std::string& result);
    // The SDK's answers to the quick game (the uid) and to a registration (its refusal, empty when made).
    void onQuickGameResult(const std::string& uid);
    void onRegisterResult(const std::string& tips);
};

}  // namespace game::QVChannelSDK
