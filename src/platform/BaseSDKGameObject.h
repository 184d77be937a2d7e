#pragma once
#include "core/Callback.h"
#include "engine/Component.h"
#include "platform/SDKLoginData.h"
#include "platform/SocialFriendUserData.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game::QVChannelSDK {

using SDKCallback = std::function<void(const std::string&)>;
using FriendList = std::vector<QVSocialFriend::SocialFriendUserData>;
// (success, the logged-in social user, the friends; none when the request failed)
using FriendCallback = QVSocialFriend::SFCallback<bool, const QVSocialFriend::SocialFriendUserData&,
                                                  const std::optional<FriendList>&>;

// The channel SDK bridge: the component of the one scene object through which the client reaches the
// channel SDK. The SDK answers with named messages (one text argument each) to the object
// "QVSDKGameObject". The base gives the default behaviour; the phone bridge (QVSDKAndroidGameObject)
// makes the calls.
class BaseSDKGameObject : public engine::Component {
public:
    static constexpr const char* SDKGameObjectName = "QVSDKGameObject";
    // The preference of the last channel account.
    static constexpr const char* AccountPreference = "SDKACCOUNT";
    // The shipped text asset of the SDK texts, one table per language code.
    static constexpr const char* SDKTextAsset = "Lang/lang_sdk";

    static void describe(engine::TypeBuilder<BaseSDKGameObject>& t);

    // Names its object and keeps it across level loads.
    void Awake() override;
    void OnDestroy() override { onFini(); }

    std::string curChannelKey;
    std::string curPtName;
    Callback<bool> loginCallback;
    Callback<bool> sdkReadyCallback;

    SDKLoginData curLoginData() const { return loginData_; }
    void setCurLoginData(const SDKLoginData& data) { loginData_ = data; }
    void sdkClean() { loginData_ = {}; }

    virtual std::string ChannelName() { return curChannelKey; }
    virtual bool isSDKLoginInGame() { return false; }
    // The quick game answers (uid, tips) and then the login result; a registration answers its tips,
    // empty when the account was made.
    using QuickGameCallback = Callback<std::string, std::string>;
    using RegisterCallback = Callback<std::string>;
    virtual void sdkQuickGame(const QuickGameCallback& callback) {}
    virtual void sdkRegister(const std::string& name, const std::string& pw, const std::string& email,
                             const RegisterCallback& callback) {}
    virtual std::string PlatformName() { return curPtName; }
    virtual void InitSDK(const std::string& channelKey) = 0;
    virtual void TestRequest() = 0;
    virtual void LoginRequest(const std::string& ext) = 0;
    virtual void onGameLogin(bool isNewUser) = 0;
    virtual void BindAccount(const std::string& platform, const std::string& ext) {}
    virtual void ShowCustomService() {}
    virtual void RoleInfoUpdate(const std::string& serverId, const std::string& serverName,
                                const std::string& roleId, const std::string& roleName,
                                const std::string& roleLevel, const std::string& vipLevel);
    virtual void SDKUserCenter(const std::string& parameter);
    virtual void CreateNewAccount(const std::string& roleId) {}
    virtual void LogoutReuqest() {}
    virtual void onFini() {}
    virtual void onLoginResult(const std::string& json) = 0;
    virtual void onInitResult(const std::string& platform);
    virtual void onUserLoginToServer(const std::string& serverId, const std::string& serverName,
                                     const std::string& serverType, const std::string& userName,
                                     const std::string& userId, int userLv) {}
    virtual void onSwitchUser(const std::string& platform, const std::string& ext) {}
    virtual void onLoginValid(const std::string& loginData) {}
    virtual void sdkFBLoginReuqest() {}
    virtual void sdkFBLogout() {}
    virtual bool sdkFBIsLogin() { return false; }
    virtual std::string sdkFBUID() { return {}; }
    virtual void sdkFBShareReuqest(const std::string& link, const std::string& picture,
                                   const std::string& name, const std::string& desc,
                                   const Callback<bool>& cb) {}
    virtual void sdkFBGetFriendsRequest(FriendCallback cb) {}
    virtual void sdkGetFBInvitableFriends(const std::string& message) {}
    // The network's invitation to one friend; `cb` hears a non-empty text when it went out.
    virtual void sdkFBInviteFriend(const std::string& guid, const std::string& title,
                                   const std::string& message, const std::string& data, SDKCallback cb) {}
    virtual void sdkChangeLang(const std::string& lang) {}
    virtual void sdkTrackEvent(const std::string& eventName) {}
    virtual void sdkShowMenu(bool show);
    virtual void sdkRequestExternalStorage() {}
    // "{platform name}_{channel key}" of the channel configuration: the channel identity of the login.
    virtual std::string getPtName();
    virtual void sdkShare(const std::string& type, const std::string& linkurl, const std::string& imagepath,
                          SDKCallback cb) {}

    // Messages of the SDK without an operation of their own.
    void sdkInviteRespond(const std::string& result);
    void sdkMessengerBroadcost(const std::string& json);
    void onRestartGame(const std::string& ignored);
    void ExternalStorageSuccess(const std::string& ignored);
    void sdkLog(const std::string& message);

    // A phrase of the SDK's own texts in the UI language ("en" when that language has no table);
    // the key itself when the table lacks it.
    static std::string GetSDKText(const std::string& key);
    static void resetSDKTexts();

    // The channel account kept in the preferences. The login token (a channel token, or a password the
    // player typed) is stored only in scrambled form: without a data key it is left out.
    static void saveAccount(const SDKLoginData& data);
    static std::optional<SDKLoginData> loadSavedAccount();

protected:
    SDKLoginData loginData_;
};

}  // namespace game::QVChannelSDK
