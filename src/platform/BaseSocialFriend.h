/*
 * Declares a social account with its friend list, and an implementation that reaches its network
 * through the channel SDK bridge. Operations such as login and sharing have empty defaults, so a
 * network overrides those it supports. The friends request fills the public user and friends,
 * which the lookups and filters then read.
 */
#pragma once
#include "core/Callback.h"
#include "engine/Routine.h"
#include "platform/SocialFriendUserData.h"

#include <string>
#include <vector>

namespace game::QVSocialFriend {

// The player's social-network account and friend list.
class BaseSocialFriend {
public:
    // Virtual, so a network can be deleted through a pointer to this base.
    virtual ~BaseSocialFriend() = default;

    SocialFriendUserData user;
    std::vector<SocialFriendUserData> friends;
    // Tells an empty friend list from one that has not been received: FacebookSocial sets it on a
    // successful friends request and clears it in sfInit.
    bool isFriendDataReady = false;

    virtual bool isLogin() const { return isLogin_; }
    // The stored flag feeds only the default isLogin; FacebookSocial overrides that and asks the
    // bridge, so its answer does not depend on this setter.
    virtual void setIsLogin(bool value) { isLogin_ = value; }
    virtual std::string getUserToken() { return {}; }
    virtual void sfInit() {}
    // The default never calls back, so code that waits for a result needs a network that overrides
    // it.
    virtual void sfLogin(const Callback<SFResult>& callback) {}
    virtual void sfLogout() {}
    // A routine the owner starts on its object.
    virtual engine::Routine sfLoadDatas(Callback<bool> callback) = 0;
    virtual void sfInviteFriendRequest(const std::string& guid, const std::string& title,
                                       const std::string& message, const std::string& data,
                                       const Callback<bool>& callback) {}
    virtual std::vector<SocialFriendUserData> sfGetFriendsWithInstalled() { return {}; }
    virtual std::vector<SocialFriendUserData> sfGetFriendInvitableFriends() { return {}; }
    virtual void saveDatasToLocal() {}
    virtual void loadDatasFromCache() {}
    virtual void sfShare(const std::string& type, const std::string& linkurl, const std::string& imagepath,
                         const Callback<bool>& callback) {}
    virtual std::string sfPlatformName() = 0;
    virtual void sfReuqestFriends(const Callback<bool>& callback) {}

    bool sfHasFriend(const std::string& guid) const;
    // The friend with this id (the last one when several match).
    bool sfGetFriend(const std::string& guid, SocialFriendUserData& result) const;

private:
    bool isLogin_ = false;
};

// The social network reached through the channel SDK bridge.
class FacebookSocial : public BaseSocialFriend {
public:
    // Social ids that are not offered for invitation.
    std::vector<std::string> _hasInvitedId;

    // True only while a bridge is active and reports a login.
    bool isLogin() const override;
    std::string sfPlatformName() override { return "facebook"; }
    // Resets only the flag; the user and the friends already held stay.
    void sfInit() override { isFriendDataReady = false; }
    void sfLogin(const Callback<SFResult>& callback) override;
    // On success user and friends are both replaced. On failure user keeps its former value and
    // friends is left empty.
    void sfReuqestFriends(const Callback<bool>& callback) override;
    void sfLogout() override;
    void sfShare(const std::string& type, const std::string& linkurl, const std::string& imagepath,
                 const Callback<bool>& callback) override;
    // An invited friend is not offered again.
    void sfInviteFriendRequest(const std::string& guid, const std::string& title, const std::string& message,
                               const std::string& data, const Callback<bool>& callback) override;
    engine::Routine sfLoadDatas(Callback<bool> callback) override;
    // This and the next method return copies, so later changes to friends do not reach a list
    // already handed out.
    std::vector<SocialFriendUserData> sfGetFriendsWithInstalled() override;
    // A friend who is not installed but was already invited appears in neither of the two lists.
    std::vector<SocialFriendUserData> sfGetFriendInvitableFriends() override;
    void OnInitComplete() {}
    void OnGameVisibility(bool isGameShown);
};

}  // namespace game::QVSocialFriend
