/*
 * Links the social screens to the server. Request methods on the instance send a message; static
 * handlers take the raw bytes that come back, write the outcome into the fields below and announce
 * it with an event, after which screens read it through the getters. State has two homes: rankings
 * and notices belong to the instance, while mail, the watched player and the friend page counters
 * are static and shared by the whole class. Optional and pointer fields start without a value, so
 * a reader has to tell "nothing received yet" from "received but empty".
 */
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "net/GameMessage.h"
#include "net/PlayerModules.h"
#include "services/social/SocialUserData.h"

namespace game::protocol {
// The records are only declared here, so a source file that reads their fields has to include the
// matching protocol header itself, as SocialCasterMail.cpp does.
class Mail;
class GmNotice;
class Rank;
class LegionRank;
class User;
class Equip;
class Driver;
class Legion;
class Ulegion;
class Relation;
class ChangeData;
}  // namespace game::protocol

namespace game {

class GameNet;
struct SkinInfo;

// One cached ranking: its pages by number, in the order they were first stored, and the own row.
struct RankStruct {
    std::string ranktype;
    std::int32_t term = 0;
    std::int32_t place = 0;
    // Each page number sits beside its rows, so a page is found by scanning the numbers, not by
    // indexing: if page 3 was stored before page 1, datas[0] holds page 3.
    std::vector<std::pair<std::int32_t, Records<protocol::Rank>>> datas;
    std::int32_t totalPage = 0;
    // Null until a row is assigned, so check it before reading.
    std::shared_ptr<protocol::Rank> selfdata;
    std::int32_t myRankId = 0;
    std::string myRankValue;
    std::int32_t endTime = 0;
};

// The social module service of the logged-in player: follows and applications, the social-network
// binding, mail, game-master notices and one-time rewards, rankings, the watched player, profile edits,
// VIP gifts and problem reports. Most state is class-wide and outlives a login.
class SocialCaster {
public:
    // The platform friends who installed the game, as the friend screens fill them.
    std::vector<SocialUserData> installedSocialFriends;
    // Returns a reference to the live list, so a refill by a friend screen changes what the caller
    // sees and can invalidate iterators it kept.
    const std::vector<SocialUserData>& getfriendlist() const { return installedSocialFriends; }

    enum SocialInfoState { SIS_NONE = 0, SIS_REQUEST = 1, SIS_BIND = 2, SIS_UNBIND = 3, SIS_GETFRIENDS = 4 };
    // Both friend states below start at Login, which is thus the value a reader finds before
    // anything has set them.
    enum SocialFriendRefreshState { Login = 0, Dirty = 1, NoDirty = 2 };
    // LocalReadAll and UnReadMail are worked out from the mail held locally. NewMail comes from a
    // server push that arrives ahead of the mail itself, so a box can be in NewMail while
    // mailMaps_ has no such record yet.
    enum MailState { LocalReadAll = 0, UnReadMail = 1, NewMail = 2 };
    // These are box numbers for socGetMails, not the mtype of a mail: System (0) collects mtype 0
    // and 1, and Friend (1) collects mtype 2. Passing an mtype of 1 here would therefore select
    // the friend box.
    enum SocialMailType { System = 0, Friend = 1 };

    SocialCaster();
    ~SocialCaster();

    static void bind(GameNet& net);

    void socLogin(bool hasFirstLogin, const Records<protocol::Mail>& mails,
                  const std::vector<std::string>& rewardonce,
                  const std::shared_ptr<protocol::Relation>& relation);
    void socLogout();
    void socCheckSocialLogin() {}

    // Friend relations.
    void sevFocusListRequest();
    bool sevAttemptRequestFocusList();
    void sevFriendApplyRequest(std::int64_t guid);
    void sevFriendExamineRequest(const std::vector<std::int64_t>& guid, bool isaccept);
    void sevFriendRemoveRequest(std::int64_t guid);
    void sevFriendGiftRequest(const std::vector<std::int64_t>& sendRewardIds);
    void sevSomeUserRequest(const std::vector<std::int64_t>& guids, std::int32_t requestId);
    bool isFocusedFriend(std::int64_t guid) const;
    void SetAllFocusFriend(const Records<protocol::User>& focus, std::int32_t totalpage, std::int32_t page);

    // Social-network binding and platform friends.
    void sevCheckHadBindRequest(const std::string& platform, const std::string& accountid);
    void socBindFaceBookRequest(const std::string& accountid, const std::string& accesstoken,
                                const std::string& platform, const std::string& name,
                                const std::string& newpwd);
    void sevPlatFormInviteRequest();
    void sevPlatFormShareRequest();
    void sevGetPlayformFriendIdsRequest(const std::string& platform);
    void sevUpdatePlatformFriendRequest(const std::string& accId, const std::string& platform,
                                        const std::vector<std::string>& accountids);
    void sevPlatFormSynchroRequest(const std::string& platform, const std::string& name);
    void msgSocialPlatformLogin(std::string text, bool isSuccess);
    void msgBindFBAcc() {}

    // Mail.
    static std::optional<Records<protocol::Mail>> socGetMails(int type);
    // Merges records into the held mail, whereas sevMailListResponse replaces the whole list. Both
    // refresh the marks before they announce the update.
    void socMailUpdate(const Records<protocol::Mail>& mails);
    void sevMailListRequest();
    // What the player gains comes back in the change set of the reply, which
    // sevGetMailExtrResponse spreads over the services through applyRewardOrder.
    void sevGetMailExtrRequest(const std::vector<std::string>& mailids);
    void sevCleanupMailRequest();
    // Names no mail: the request goes out without parameters, and the change set of the reply
    // brings the mail records to merge.
    void sevReadMailRequest();

    // Game-master notices and one-time rewards.
    Records<protocol::GmNotice> getGmnotice() const { return sysnoticeList; }
    // The reply replaces the notice list. The broadcast handler calls this as well when an
    // important notice arrives.
    void sevGetGmNoticeListRequest(const std::string& language);
    // Pass the bare notice id; the method puts the "g_" prefix in front itself.
    void sevGetRewardJustOnceRequest(const std::string& noticeId);

    // Rankings.
    std::shared_ptr<RankStruct> socGetRanks(const std::string& key) const;
    std::int32_t socGetMyRankId(const std::string& key) const;
    void socSetRanks(const std::string& type, std::int32_t term, std::int32_t place, std::int32_t page,
                     const Records<protocol::Rank>& rows, std::int32_t totalPage, std::int32_t myRankId,
                     const std::string& myRankValue, std::int32_t endTime);
    // A legion ranking as one page of rank rows: the legion id, emblem (in the country), name, and the
    // value followed by "." and the level.
    void UpdateRankLegion(const std::string& type, std::int32_t term, std::int32_t place,
                          const Records<protocol::LegionRank>& legions, std::int32_t myRankId,
                          const std::string& myRankValue, std::int32_t endTime);
    void CheckAgainRequest(const std::string& key, const std::string& type);
    // A legion ranking (flag not 0) is asked through the legion service.
    void CheckLastTermData(const std::string& type, int legion);
    void ClearAllRankUpdateState();
    void ClearFriendRankUpdateState();
    void ClearCostRankUpdateState();
    void ClearLegionRankUpdateState();
    void sevScoreRankRequest(const std::string& type, std::int32_t term, std::int32_t place,
                             std::int32_t page);
    void sevFriendRankRequest();

    // Watched player and profile edits.
    void sevWatchUserRequest(std::int64_t target, const std::string& name, bool changeTank, bool openVisit);
    void sevChangeSignInfoRequest(const std::string& sign);
    void sevChangeNameRequest(const std::string& name, const std::string& country);
    void sevChangePhotoRequest(const std::string& photo);
    // This getter and the others that return references hand out the class-wide slot itself. When
    // another player is watched, a kept reference shows the new value; copy the pointer to go on
    // using the earlier record.
    static const std::shared_ptr<protocol::User>& socGetWatchUser() { return watchUser_; }
    static const std::shared_ptr<protocol::Legion>& socGetWatchUserLegion() { return watchUserLegion_; }
    static const std::shared_ptr<protocol::Ulegion>& socGetWatchUserULegion() { return watchUserULegion; }
    static const std::shared_ptr<SkinInfo>& socGetWatchUserSkin() { return watchUserSkin; }
    // No value means no driver list has been stored, which differs from a stored list that is
    // empty.
    static const std::optional<Records<protocol::Driver>>& socGetWatchDriver() { return _watchDriver; }
    static const Records<protocol::Equip>& socGetWatchUserEquips() { return watchUserEquips_; }
    static std::int32_t socGetWatchUserTankCount() { return watchUserTankcount_; }
    static std::int32_t socGetWatchUserTankAllFight() { return watchUserTankAllfight_; }
    // Chassis, turret and coating in use; none before a watch with equipment.
    static std::optional<std::array<std::shared_ptr<protocol::Equip>, 3>> socGetWatchUserUsingEquip();

    // VIP gifts and problem reports.
    void sevGetVipRewardRequest(std::int32_t level);
    void socUploadBugRequest(const std::string& content);

    // Handlers.
    static void sevFocusListResponse(const std::optional<Bytes>& data);
    static void sevFriendApplyResponse(const std::optional<Bytes>& data);
    static void sevDealFriendApplyResponse(const std::optional<Bytes>& data);
    static void sevFriendAddResponse(const std::optional<Bytes>& data);
    static void sevFriendExamineResponse(const std::optional<Bytes>& data);
    static void sevFriendRemoveResponse(const std::optional<Bytes>& data);
    static void sevFriendGiftResponse(const std::optional<Bytes>& data);
    static void sevFriendExamineNotice(const std::optional<Bytes>& data);
    static void sevSomeUserResponse(const std::optional<Bytes>& data);
    static void sevCheckHadBindResponse(const std::optional<Bytes>& data);
    static void socBindFaceBookResponse(const std::optional<Bytes>& data);
    static void sevPlatFormInviteResponse(const std::optional<Bytes>& data);
    static void sevPlatFormShareResponse(const std::optional<Bytes>& data);
    static void sevGetPlayformFriendIdsResponse(const std::optional<Bytes>& data);
    static void sevUpdatePlatformFriendResponse(const std::optional<Bytes>& data);
    // The mail, notice, gift and report handlers first look up the logged-in service and drop the
    // data when there is none, so a reply that arrives after logout changes nothing.
    static void sevMailListResponse(const std::optional<Bytes>& data);
    static void sevGetMailExtrResponse(const std::optional<Bytes>& data);
    static void sevCleanupMailResponse(const std::optional<Bytes>& data);
    static void sevReadMailResponse(const std::optional<Bytes>& data);
    // Reads just the mail type and raises the state and notice point of that box; the mail records
    // have to be fetched separately.
    static void sevNewMailResponse(const std::optional<Bytes>& data);
    static void sevGetGmNoticeListResponse(const std::optional<Bytes>& data);
    static void sevNewGmNoticeBroadcast(const std::optional<Bytes>& data);
    static void sevGetRewardJustOnceResponse(const std::optional<Bytes>& data);
    static void sevScoreRankResponse(const std::optional<Bytes>& data);
    static void sevFriendRankResponse(const std::optional<Bytes>& data);
    static void sevWatchUserResponse(const std::optional<Bytes>& data);
    static void sevChangeSignInfoResponse(const std::optional<Bytes>& data);
    static void sevChangeNameResponse(const std::optional<Bytes>& data);
    static void sevChangePhotoResponse(const std::optional<Bytes>& data);
    static void sevGetVipRewardResponse(const std::optional<Bytes>& data);
    static void socUploadBugResponse(const std::optional<Bytes>& data);

    // Instance state.
    std::vector<std::string> rewardonceMaps;
    // Sorted newest first by the list reply and emptied by a matching new-notice broadcast, so it
    // can be empty until the next list reply arrives.
    Records<protocol::GmNotice> sysnoticeList;
    bool socialIsRequire_ = true;
    // Handed to nrbGetItems by the mail claim reply; the cleanup, notice and VIP gift replies pass
    // false in that place.
    bool isTur = false;
    bool isneedchangetank = true;
    bool isneedopenvisit = false;
    float curClearTime = 0;
    float lastClearTime = 0;
    std::map<std::string, float> rankClearTimeMap;
    // The rankings are shared pointers: a caller still holding one keeps it alive after its entry
    // is erased here, but no longer sees later pages stored under that key.
    std::map<std::string, std::shared_ptr<RankStruct>> rankDic;
    std::shared_ptr<protocol::Rank> curSelfRankData;

    // Class-wide state.
    static inline std::optional<Records<protocol::Mail>> mailMaps_;
    static inline std::shared_ptr<protocol::User> watchUser_;
    static inline std::shared_ptr<protocol::Legion> watchUserLegion_;
    static inline std::shared_ptr<protocol::Ulegion> watchUserULegion;
    static inline std::shared_ptr<SkinInfo> watchUserSkin;
    static inline std::optional<Records<protocol::Driver>> _watchDriver;
    static inline Records<protocol::Equip> watchUserEquips_;
    static inline bool watchedEquips_ = false;
    static inline std::int32_t watchUserTankcount_ = 0;
    static inline std::int32_t watchUserTankAllfight_ = 0;
    // Written in two ways: recomputeMailBoxes derives it from mailMaps_, and sevNewMailResponse
    // sets NewMail directly. The next recomputation overwrites NewMail with one of the other two
    // values.
    static inline MailState SocSysMailState = LocalReadAll;
    // Follows the same rules as the system box, for mail of mtype 2.
    static inline MailState SocFriendMailState = LocalReadAll;
    static inline SocialFriendRefreshState SocFriendState = Login;
    static inline SocialFriendRefreshState SocFriendAcceptState = Login;
    static inline SocialInfoState curSocialBindInfoState = SIS_NONE;
    static inline SocialInfoState curSocialFriendsInfoState = SIS_NONE;
    static inline std::int32_t friendRequestPageCount = 0;
    static inline std::int32_t curFriendPageCount = 0;
    static inline std::int32_t maxFriendRequestPageCount = 999;
    static inline std::int32_t curFocusFriendPageCount = 0;
    static inline std::int32_t maxFocusFriendRequestPageCount = 999;

    // The relation step of the friend replies.
    static void relationUpdate(const protocol::ChangeData* change, bool acceptDirty);

private:
    // Has to run after each change to mailMaps_ and before the update event, or listeners would
    // read states and notice points that belong to the earlier mail.
    static void recomputeMailBoxes();
    // Applies a change set's parts in the mail service's reward order.
    static void applyRewardOrder(const protocol::ChangeData& change);
    // The filter is a plain function pointer, so a lambda passed here cannot capture; whatever it
    // decides on must come from the key.
    void removeRanks(bool (*drop)(const std::string& key));

    // Has the argument types of msgSocialPlatformLogin: the text and the success flag.
    Callback<std::string, bool> loginListener_;
    Callback<> bindListener_;
};

}  // namespace game
