#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace game::protocol {
class User;
}

namespace game::QVSocialFriend {
class BaseSocialFriend;
}

namespace game {

// The kind of player list a screen shows; EVT_FRIEND_LIST carries one.
enum class SocialPlayerType {
    Facebook = 0,
    Friend = 1,
    RoundRandom = 2,
    Reward = 3,
    Legion = 4,
    Accept = 5,
    Apply = 6
};

// The friend cache of the whole process: the game users the social lists show with their online state,
// the followed and applicant ids, the gift list, the network ids of the friends and the social-network
// connector. One live component, kept across level loads.
class SocialManager : public engine::Component {
public:
    enum SocialOnlineState { SOS_OFFLINE = 0, SOS_ONLINE = 1, SOS_BATTLE = 2 };
    struct SocialAcceptInfo {
        std::string acceptid;
        std::int32_t accepttime = 0;
    };
    struct SocialUserInfo {
        std::shared_ptr<protocol::User> user;
        SocialOnlineState onlineState = SOS_OFFLINE;
    };

    static SocialManager* instance() { return instance_; }

    void Awake() override;
    void OnDestroy() override;

    void onLogin(bool isSocialBind);
    void onLogout();

    void focusIdsChanged(const std::optional<std::vector<std::string>>& newFocusIds, bool isDirty);
    void acceptIdsChanged(const std::optional<std::vector<SocialAcceptInfo>>& newacceptinfos, bool isDirty);
    void sendRewardUpdate(const std::vector<std::string>& sendrewardids, std::int32_t sendcount);
    void onSetFocusId(const std::string& guid, bool isAdd);

    void setCacheUser(const std::shared_ptr<protocol::User>& user);
    void setCacheUsers(const std::vector<std::shared_ptr<protocol::User>>& users);
    bool setFocusFriends(const std::vector<std::shared_ptr<protocol::User>>& newFocusFriends,
                         bool autoRequestUser);
    bool setAccetpFriends(const std::vector<std::shared_ptr<protocol::User>>& newAcceptFriends,
                          bool autoRequestUser);
    bool onPushSocialUsers(const std::vector<std::shared_ptr<protocol::User>>& users, bool isAutoRequestUser);
    // The network friends who play, as the friend cache knows their game users, into the social
    // service's installed-friends list.
    void fillInstalledFriends();
    bool isInCacheFriend(const std::string& guid) const { return cacheUserMap.count(guid) != 0; }
    void updateUserOnlineState(const std::string& guid, std::int32_t state);

    std::vector<SocialUserInfo> getFocusFriends() const;
    std::vector<SocialUserInfo> getAcceptFriends() const;
    SocialUserInfo getSocialUser(const std::string& gameUserId) const;

    bool isLogin() const;
    void FBLogin();
    void somFBLogout();
    bool isRequestFriend();
    void somCheckShareRequest();
    void onInitSocialGameUsers();

    // The connector; tests put a double in its place.
    QVSocialFriend::BaseSocialFriend* curActive() const { return curActive_.get(); }
    void setConnector(std::shared_ptr<QVSocialFriend::BaseSocialFriend> connector);

    std::map<std::string, std::shared_ptr<protocol::User>> cacheUserMap;
    std::map<std::string, SocialOnlineState> cacheUserOnlineStateMap;
    bool isFocusDirty = false;
    bool isAcceptFriendsDirty = false;
    bool isApplyFriendsDirty = false;
    std::optional<std::vector<std::string>> curFocusFriendsId;
    std::vector<std::string> curAccetpFriendsId;
    std::map<std::string, std::int32_t> curacceptidtimemap;
    std::map<std::string, std::int32_t> curapplyidtimemap;
    std::vector<std::int64_t> curSendRewardFriendsId;
    std::int32_t curFriendSendRewardCount = 0;
    std::map<std::string, std::string> gameIdToSocialUIDMap;
    bool isGetSocialLoginReward = false;
    std::vector<std::int64_t> ApplyFriendList;
    bool requestFriend = false;

private:
    std::vector<SocialUserInfo> usersOf(const std::vector<std::string>& ids) const;
    bool setListFriends(const std::vector<std::shared_ptr<protocol::User>>& users, bool autoRequestUser,
                        const std::vector<std::string>& ids, std::int32_t requestId, bool& dirty,
                        bool accept);

    static inline SocialManager* instance_ = nullptr;
    std::shared_ptr<QVSocialFriend::BaseSocialFriend> curActive_;
};

}  // namespace game
