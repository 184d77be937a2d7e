#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/GameMessage.h"
#include "net/PlayerModules.h"

namespace game::protocol {
class Legion;
class LegionMember;
class LegionEvent;
class LegionBattle;
class Ulegion;
}  // namespace game::protocol

namespace game {

class GameNet;

// One kind of legion list ("com" suggestions, "search" results) by page. A page stored as none is an
// empty search result.
struct LegionStruct {
    using Page = std::optional<Records<protocol::Legion>>;
    LegionStruct(std::string type, std::map<std::int32_t, Page> datas, std::int32_t totalPage,
                 std::int32_t rankId, std::int32_t end);

    std::string type;
    std::int32_t totalPage = 0;
    std::map<std::int32_t, Page> datas;
    std::int32_t rankId = 0;
    std::int32_t end = 0;
};

// The legion module service of the logged-in player: the own legion id and job, the one legion shown
// (the own one or another looked at) with its member, event and battle lists, the legion list pages and
// the join applications accepted. Membership changes only through the player's `Ulegion` record; the
// legion pushes change the shown legion, and while another legion is looked at they go to the own one.
class LegionCaster {
public:
    // Raised (without arguments) when the server refuses a legion request.
    static constexpr const char* kRefusedEvent = "LegionRequestRefused";

    LegionCaster();
    ~LegionCaster();
    LegionCaster(const LegionCaster&) = delete;
    LegionCaster& operator=(const LegionCaster&) = delete;

    static void bind(GameNet& net);

    // Lifecycle and merging.
    void init(bool Clear);
    void lhLogin(const std::shared_ptr<protocol::Ulegion>& leg);
    void lhLogout() { init(true); }
    void UpdateUlegionId(const std::shared_ptr<protocol::Ulegion>& leg, bool isCloseUI);
    void UpdateCurLegion(const std::shared_ptr<protocol::Legion>& leg, bool isOnly);
    void UpdateCurLegionMember(const std::shared_ptr<protocol::LegionMember>& legm, bool isSend);
    void UpdateLegionEvent(const std::shared_ptr<protocol::LegionEvent>& le, bool isSend);
    void UpdateLegionBattle(const std::shared_ptr<protocol::LegionBattle>& lb);
    void RemoveMember(std::int64_t guid);
    void rmlegionEvent(const std::string& id);
    void RecoveryLegion(bool islookover);
    void UpdateCurComLegionList(const std::string& listType, LegionStruct::Page cmlegList,
                                std::int32_t totalpage, std::int32_t page, std::int32_t myId,
                                std::int32_t end);
    void joinUpdate();

    // Queries.
    static bool HadHostLegionId() { return hostLegionId != 0; }
    static std::int64_t GetHostLegionId() { return hostLegionId; }
    static bool IsHostLegion(std::int64_t tmpLegionId) { return tmpLegionId == hostLegionId; }
    std::int64_t GetCurLegionId() const { return curlegionId; }
    bool isLooking() const { return curlegionId != hostLegionId; }
    const std::shared_ptr<protocol::Legion>& GetCurLegin() const { return curLegin; }
    // 0 while no legion is shown.
    std::int32_t GetCurLeginLv() const;
    std::shared_ptr<protocol::LegionMember> GetSelfLegionMemberData() const;
    Records<protocol::LegionMember>& GetLegionMemberList();
    // Sorted by creation time, oldest first.
    Records<protocol::LegionEvent>& GetLegionEventList();
    std::shared_ptr<protocol::LegionEvent> GetLastLegionChatEvent();
    std::shared_ptr<protocol::LegionEvent> GetLastSecondLegionChatEvent();
    Records<protocol::LegionBattle>& GetLegionBattleList();
    std::int32_t curSecondHostCount() const;
    std::int32_t curSecretaryCount() const;
    // The page of the current kind: a new empty list when the kind or the page has none, none for a page
    // stored as none.
    LegionStruct::Page GetComLegionList(std::int32_t page) const;
    // 0 before a page of the current kind was filed.
    std::int32_t GetComLegionTotalpage() const;
    std::shared_ptr<LegionStruct> GetLegionRankList(const std::string& type) const;
    bool attempRequestLegion();
    bool isLegionNotice() const { return _isLegionNotice; }
    void setIsLegionNotice(bool value);

    // Senders.
    void sevLegionCreateRequest(const std::string& name, const std::string& photo, const std::string& country,
                                std::int32_t jointype, const std::string& sign);
    void sevLegionJoinRequest(std::int64_t id);
    void sevLegionJoinExamineRequest(std::int64_t id, std::int32_t type);
    void sevLegionOutRequest(std::int64_t guid);
    void sevLegionBaseChangeRequest(const std::optional<std::string>& name,
                                    const std::optional<std::string>& photo,
                                    const std::optional<std::string>& country, std::int32_t jointype,
                                    const std::optional<std::string>& sign);
    void sevLegionSearchRequest(const std::string& id, std::int32_t page);
    void sevLegionJobChangeRequest(std::int64_t guid, std::int32_t jobtype);
    void sevLegionInfoRequest(std::int64_t id, bool isLook);
    void sevLegionSignChangeRequest(const std::string& sign);
    void sevLegionSuggestRequest();
    void sevLegionRankRequest(const std::string& type, std::int32_t term, std::int32_t place);
    void sevLegionChatRequest(const std::string& chat);
    void sevLegionDonateRequest(std::int32_t donate);

    // The requests of the legion screens, checked as the client checks them: a refusal shows its text
    // and sends nothing (the server's own checks still apply). True when the request went out.
    bool legionCreate(const std::string& name, const std::string& photo, const std::string& country,
                      std::int32_t jointype, const std::string& sign);
    // Joining or applying to a legion of a list, with the record shown there.
    bool legionJoin(const protocol::Legion& legion);
    bool legionLeave();
    bool legionExpel(std::int64_t guid);
    bool legionChangeJob(std::int64_t guid, std::int32_t jobtype);
    bool legionDonate(std::int32_t units);
    bool legionRename(const std::string& name);
    bool legionChangeSign(const std::string& sign);
    bool legionChat(const std::string& chat);

    // Handlers.
    static void sevLegionCreateResponse(const std::optional<Bytes>& data);
    static void sevLegionJoinResponse(const std::optional<Bytes>& data);
    static void sevLegionJoinExamineResponse(const std::optional<Bytes>& data);
    static void sevLegionOutResponse(const std::optional<Bytes>& data);
    static void sevLegionBaseChangeResponse(const std::optional<Bytes>& data);
    static void sevLegionSearchResponse(const std::optional<Bytes>& data);
    static void sevLegionJobChangeResponse(const std::optional<Bytes>& data);
    static void sevLegionInfoResponse(const std::optional<Bytes>& data);
    static void sevLegionSignChangeResponse(const std::optional<Bytes>& data);
    static void sevLegionSuggestResponse(const std::optional<Bytes>& data);
    static void sevLegionRankResponse(const std::optional<Bytes>& data);
    static void sevLegionChatResponse(const std::optional<Bytes>& data);
    static void sevLegionDonateResponse(const std::optional<Bytes>& data);
    static void sevLegionDataBroadcast(const std::optional<Bytes>& data);
    static void sevLegionMemberBroadcast(const std::optional<Bytes>& data);
    static void sevLegionMemberRemoveBroadcast(const std::optional<Bytes>& data);
    static void sevLegionEventBroadcast(const std::optional<Bytes>& data);
    static void sevLegionEventRemoveBroadcast(const std::optional<Bytes>& data);
    static void sevLegionBattleBroadcast(const std::optional<Bytes>& data);

    // The pushes of the own legion. While another legion is shown they change the own legion's stored
    // record quietly; without an own legion, or with its record not loaded, they reach nothing.
    void dataPush(const std::shared_ptr<protocol::Legion>& leg);
    void memberPush(const std::shared_ptr<protocol::LegionMember>& legm);
    void memberRemovePush(std::int64_t guid);
    void eventPush(const std::shared_ptr<protocol::LegionEvent>& le);
    void eventRemovePush(const std::string& id);
    void battlePush(const std::shared_ptr<protocol::LegionBattle>& lb);

    // Instance state.
    std::int32_t ulegionOTime = 0;
    std::int32_t hostlegionJob = 0;
    std::int64_t joinLegionId = 0;
    std::int32_t joinLegionCurTime = 0;
    std::int32_t totalPage = 1;
    std::shared_ptr<protocol::Legion> hostLegion;
    bool isLook = false;
    bool isReq = false;
    std::int64_t curlegionId = 0;
    std::shared_ptr<protocol::Legion> curLegin;
    std::map<std::string, std::shared_ptr<LegionStruct>> comlegionList;
    std::map<std::int64_t, std::int32_t> joinState;
    float curClearTime = 0;
    float lastClearTime = 0;
    bool fristReq = true;

    // Class-wide state.
    static inline std::int64_t hostLegionId = 0;
    static inline std::int32_t reqpage = 1;
    static inline std::string legRanktype;
    static inline bool IsFirstLegionEvent = true;

private:
    // Where a push of the own legion goes: the record its data changes, the lists its members, events and
    // reports change, and whether that is the legion on screen.
    struct PushTarget {
        protocol::Legion* record = nullptr;
        protocol::Legion* lists = nullptr;
        bool shown = false;
    };
    PushTarget pushTarget();
    // The own legion's record while the player leads it; otherwise the refusal is shown and it is null.
    const protocol::Legion* ledLegion(std::string_view what);
    void rebuildLists(const protocol::Legion& from);
    void mergeMember(protocol::Legion& lists, const std::shared_ptr<protocol::LegionMember>& legm, bool shown,
                     bool isSend);
    void addEvent(protocol::Legion& lists, const std::shared_ptr<protocol::LegionEvent>& le, bool isSend);

    // The working lists of the shown legion (its member, event and battle lists).
    std::unique_ptr<protocol::Legion> shown_;
    bool _isLegionNotice = false;
};

}  // namespace game
