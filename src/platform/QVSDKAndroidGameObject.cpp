/*
 * Turns requests of the game into calls by name on the phone's current activity, and turns the
 * texts that come back into C++ callbacks. A request with a callback stores it before making the
 * call and the matching handler picks it up later, so each kind of request has one slot that holds
 * the latest callback. Login results take their own path: they update the inherited login data,
 * then either continue the login frame or restart the game.
 */
#include "platform/QVSDKAndroidGameObject.h"

#include "base/Errors.h"
#include "base/Services.h"
#include "core/ScriptBridge.h"
#include "data/HelperService.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Phone.h"
#include "platform/AndroidUtil.h"
#include "platform/DeviceInterface.h"
#include "platform/GameFlow.h"

#include <boost/json.hpp>

namespace game::QVChannelSDK {
namespace {

engine::Phone& activity() {
    return AndroidUtil::Activity();
}

std::string uiLanguage() {
    return Services::current().get<HelperService>().uiLanguage();
}

// The user itself must be an object, but its members are optional: a text that is missing or of
// another type becomes empty, and installed is true only for a JSON true. For example
// {"guid":"7","name":5} gives guid "7", an empty name and installed false.
QVSocialFriend::SocialFriendUserData readUser(const boost::json::value& value) {
    const auto* object = value.if_object();
    if (!object) throw MalformedInputError("friend list: a user is not an object");
    QVSocialFriend::SocialFriendUserData user;
    const auto text = [&](const char* name) {
        const auto* member = object->if_contains(name);
        return member && member->is_string() ? std::string(member->as_string()) : std::string();
    };
    user.guid = text("guid");
    user.name = text("name");
    user.pictureUrl = text("pictureUrl");
    const auto* installed = object->if_contains("installed");
    user.installed = installed && installed->is_bool() && installed->as_bool();
    return user;
}

}  // namespace

// Adds the answer handlers to what the base type describes. The quoted names are separate from the
// C++ names, so renaming a method must leave its text unchanged.
void QVSDKAndroidGameObject::describe(engine::TypeBuilder<QVSDKAndroidGameObject>& t) {
    t.inherit<BaseSDKGameObject>()
        .method("qvFBGetFriendRespond", &QVSDKAndroidGameObject::qvFBGetFriendRespond)
        .method("sdkShareRespond", &QVSDKAndroidGameObject::sdkShareRespond)
        .method("qvFBInviteFriendRespond", &QVSDKAndroidGameObject::qvFBInviteFriendRespond)
        .method("onQuickGameResult", &QVSDKAndroidGameObject::onQuickGameResult)
        .method("onRegisterResult", &QVSDKAndroidGameObject::onRegisterResult);
}

std::string QVSDKAndroidGameObject::SDKLoginInfo::toJson() const {
    boost::json::object out;
    out["ServerId"] = ServerId;
    out["ServerName"] = ServerName;
    out["ServerType"] = ServerType;
    out["UserName"] = UserName;
    out["UserId"] = UserId;
    out["UserLv"] = UserLv;
    return boost::json::serialize(out);
}

// Parses with an error code, so that bad text surfaces as MalformedInputError and not as a Boost
// exception. An absent or null user or friends member is accepted: {"result":true,"friends":null}
// is a success with a default user and no friends.
QVSDKAndroidGameObject::SDK_GetFBFriendRespond QVSDKAndroidGameObject::SDK_GetFBFriendRespond::fromJson(
    const std::string& json) {
    boost::system::error_code ec;
    const auto value = boost::json::parse(json, ec);
    if (ec || !value.is_object()) throw MalformedInputError("friend list is not a JSON object");
    const auto& object = value.as_object();
    SDK_GetFBFriendRespond out;
    if (const auto* result = object.if_contains("result"))
        out.result = result->is_bool() && result->as_bool();
    if (const auto* user = object.if_contains("user"); user && !user->is_null()) out.user = readUser(*user);
    if (const auto* friends = object.if_contains("friends"); friends && !friends->is_null()) {
        if (!friends->is_array()) throw MalformedInputError("friend list: friends is not an array");
        // One entry that is not an object makes readUser throw, which rejects the whole answer; no
        // partial list is returned.
        for (const auto& entry : friends->as_array()) out.friends.push_back(readUser(entry));
    }
    return out;
}

// Passes the object name under which SDKLoader creates the bridge, together with the current
// interface language. The channel key is only stored here, not sent.
void QVSDKAndroidGameObject::InitSDK(const std::string& channelKey) {
    curChannelKey = channelKey;
    activity().call("QVSDKInit", {SDKGameObjectName, uiLanguage()});
}

void QVSDKAndroidGameObject::TestRequest() {
    activity().call("sdkTest");
}

// The SDK opens its own login; the extra text is not passed on.
void QVSDKAndroidGameObject::LoginRequest(const std::string& ext) {
    activity().call("loginRequest");
}

void QVSDKAndroidGameObject::sdkQuickGame(const QuickGameCallback& callback) {
    // Stored before the call, so that an answer arriving during the call already finds it. A
    // second request before the answer replaces the first callback.
    quickGameCallback = callback;
    activity().call("qvQuickGame");
}

void QVSDKAndroidGameObject::sdkRegister(const std::string& name, const std::string& pw,
                                         const std::string& email, const RegisterCallback& callback) {
    registerCallback = callback;
    // The activity takes email, password and name, which is not the order of this method's
    // parameters. The method is found by its text, so the spelling is part of the call.
    activity().call("QVSDK_CustomReigster", {email, pw, name});
}

// Runs a copy, so the callback may start another quick game and overwrite the member while it is
// running. The member stays set afterwards, and a further answer would call it again.
void QVSDKAndroidGameObject::onQuickGameResult(const std::string& uid) {
    if (auto callback = quickGameCallback) callback(uid, "");
}

void QVSDKAndroidGameObject::onRegisterResult(const std::string& tips) {
    if (auto callback = registerCallback) callback(tips);
}

void QVSDKAndroidGameObject::onSwitchUser(const std::string& platform, const std::string& ext) {
    activity().call("loginSwitch", {platform, ext});
}

void QVSDKAndroidGameObject::BindAccount(const std::string& platform, const std::string& ext) {
    activity().call("QVSDK_BindAccount", {platform, ext});
}

void QVSDKAndroidGameObject::ShowCustomService() {
    activity().call("QVSDK_ShowCustomService");
}

void QVSDKAndroidGameObject::CreateNewAccount(const std::string& roleId) {
    activity().call("QVSDK_CreateNewAccount", {roleId});
}

void QVSDKAndroidGameObject::LogoutReuqest() {
    activity().call("qvLogout");
}

void QVSDKAndroidGameObject::onGameLogin(bool isNewUser) {
    engine::Debug::Log(std::string("sdk --> onGameLogin isNewUser = ") + (isNewUser ? "True" : "False"));
    // Login data without a user id is not saved, and neither is an account whose loginPtName is
    // "facebook".
    if (loginData_.loginPtName != "facebook" && !loginData_.userId.empty()) saveAccount(loginData_);
}

// An empty text leaves the stored login data as it is, and the frame check below still follows.
void QVSDKAndroidGameObject::onLoginResult(const std::string& json) {
    if (!json.empty()) {
        try {
            loginData_ = SDKLoginData::fromJson(json);
        } catch (const MalformedInputError& e) {
            // Unreadable login data counts as none: the stored data stays.
            engine::Debug::LogError(std::string("onLoginResult: ") + e.what());
        }
    }
    // On the login frame the waiting callback carries the login on. On any other frame the
    // callback is not used: Facebook is logged out first, then the game restarts.
    if (Services::current().get<GameFlow>().currentFrameName() == "gf_login") {
        // Called from a copy: the callback may replace or clear itself while it runs.
        if (auto callback = loginCallback) callback(true);
        return;
    }
    sdkFBLogout();
    Services::current().get<GameFlow>().restartGame();
}

void QVSDKAndroidGameObject::onUserLoginToServer(const std::string& serverId, const std::string& serverName,
                                                 const std::string& serverType, const std::string& userName,
                                                 const std::string& userId, int userLv) {
    // The values are matched to the members by position. Swapping two of the five texts would
    // still compile but send them under the wrong JSON names.
    const SDKLoginInfo info{serverId, serverName, serverType, userName, userId, userLv};
    activity().call("qvServerLoginSuccess", {info.toJson()});
}

void QVSDKAndroidGameObject::sdkFBLogout() {
    activity().call("qvFBLogout");
}

// The answer is the return value of the call itself, so no callback or handler is involved; the
// same holds for sdkFBUID.
bool QVSDKAndroidGameObject::sdkFBIsLogin() {
    return activity().callBool("qvIsLoginFB");
}

std::string QVSDKAndroidGameObject::sdkFBUID() {
    return activity().callString("qvFBUID");
}

void QVSDKAndroidGameObject::sdkFBGetFriendsRequest(FriendCallback cb) {
    friendRequestCallback = std::move(cb);
    activity().call("getFriends");
}

void QVSDKAndroidGameObject::sdkGetFBInvitableFriends(const std::string& message) {
    activity().call("getInvitableFriends", {message});
}

void QVSDKAndroidGameObject::sdkFBInviteFriend(const std::string& guid, const std::string& title,
                                               const std::string& message, const std::string& data,
                                               SDKCallback cb) {
    invitecallback = std::move(cb);
    activity().call("inviteFriend", {guid, title, message, data});
}

void QVSDKAndroidGameObject::sdkShare(const std::string& type, const std::string& linkurl,
                                      const std::string& imagepath, SDKCallback cb) {
    sharecallback = std::move(cb);
    activity().call("platformShare", {type, linkurl, imagepath});
}

void QVSDKAndroidGameObject::sdkChangeLang(const std::string& lang) {
    activity().call("qvSwitchSDKLang", {lang});
}

void QVSDKAndroidGameObject::sdkTrackEvent(const std::string& eventName) {
    activity().call("qvTrackEvent", {eventName});
}

// Passes on changes only: as isShowMenu starts false, a first call with false does nothing, and
// two calls with true reach the script once. The flag is set before the script runs, so a nested
// call with the same value returns at once.
void QVSDKAndroidGameObject::sdkShowMenu(bool show) {
    if (show == isShowMenu) return;
    isShowMenu = show;
    ScriptBridge::call("GameHelper.GameMenuWindow", {show});
}

void QVSDKAndroidGameObject::sdkRequestExternalStorage() {
    activity().call("requestExternalStorage");
}

void QVSDKAndroidGameObject::qvFBGetFriendRespond(const std::string& json) {
    if (!friendRequestCallback) return;
    // result starts false and stays so when parsing throws, because the assignment is then
    // skipped; the failure branch below handles that case too.
    SDK_GetFBFriendRespond respond;
    try {
        respond = SDK_GetFBFriendRespond::fromJson(json);
    } catch (const MalformedInputError& e) {
        // An unreadable answer is a failed request.
        engine::Debug::LogError(std::string("qvFBGetFriendRespond: ") + e.what());
    }
    auto callback = friendRequestCallback;
    // On failure the list is nullopt, which lets the receiver tell a failed request from a
    // successful one with an empty list.
    if (respond.result)
        callback(true, respond.user, respond.friends);
    else
        callback(false, {}, std::nullopt);
}

void QVSDKAndroidGameObject::sdkShareRespond(const std::string& result) {
    if (auto callback = sharecallback) callback(result);
}

// The callback is taken out before it runs, so it answers one request at most, and an invitation
// sent from inside it can store a new callback that survives. The explicit nullptr empties the
// member without relying on the state a move leaves behind.
void QVSDKAndroidGameObject::qvFBInviteFriendRespond(const std::string& result) {
    auto callback = std::move(invitecallback);
    invitecallback = nullptr;
    if (callback) callback(result);
}

}  // namespace game::QVChannelSDK
