#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/GameMessage.h"
#include "services/social/ChatData.h"

namespace game::protocol {
class Chat;
}

namespace game {

class GameNet;

// One private-chat partner: id, name and military rank (-2: learnt only from the player's own message,
// -1: no rank).
struct PtpPlayerItemData {
    std::int64_t guid = 0;
    std::string name;
    std::int64_t militray = -1;
};

using ChatList = std::vector<std::shared_ptr<ChatData>>;

// The chat module service of the logged-in player: the entries of the world, team, legion and private
// channels, the private partners with their unread marks, the chat send (1511) and report (1513), and
// the chat pushes (1502, 1512) and notice broadcasts (1509, 1510). The lists are class-wide.
class ChatCaster {
public:
    static void bind(GameNet& net);

    void gameLogin() {}
    void gameLogout();
    void CleanChatData();
    void ClearChatWorldData();
    void ClearChatTeamData() { chatDataTeam.clear(); }
    void ClearChatLegionData() { chatDataLegion.clear(); }
    void ClearChatPTPData() { chatDataPTP.clear(); }
    void ClearChatPTPID() { ptpIdList.clear(); }
    void ClearChatPTPNoticeID() { ptpNoticeIdList.clear(); }

    static std::int64_t PtpGuid() { return _curPtpGuid; }
    static void setPtpGuid(std::int64_t guid);

    void chadIdxAdd() { ++chatIdx; }
    void UpdateChatData(const std::shared_ptr<protocol::Chat>& chat);
    static ChatList& GetWorldChatData() { return chatDataWorld; }
    static ChatList& GetTeamChatData() { return chatDataTeam; }
    static ChatList& GetLegionChatData() { return chatDataLegion; }
    static ChatList* GetPTPChatData(std::int64_t partner);
    std::vector<PtpPlayerItemData> GetPTPIdList() const { return ptpIdList; }
    void AddToPTPIdList(const PtpPlayerItemData& partner);
    void AddPTPNoticeID(std::int64_t guid);
    void RemovePTPNoticeID(std::int64_t guid);
    bool IsPTPNoticeID(std::int64_t guid) const;
    bool IsPTPNotice() const { return !ptpNoticeIdList.empty(); }
    static std::shared_ptr<ChatData> getLastWorldChatData();
    static std::shared_ptr<ChatData> getLastSecondWorldChatData();
    std::string Lang();
    void UpdateTranslateData(const std::shared_ptr<ChatData>& entry);
    void UpdateLegionTranslateData(const std::string& eventId, const TranslateData& translation) {
        legionTranslateDataDic[eventId] = translation;
    }

    void sevChatChannelRequest(const std::string& message, std::int32_t channel,
                               const std::optional<std::string>& extra);
    void sevChatReportRequest(std::int64_t target, std::int32_t reason, const std::string& content);
    static void sevChatReceiveResponse(const std::optional<Bytes>& data);
    // A report is answered only when refused: the refusal's text takes the place of the thanks.
    static void sevChatReportResponse(const std::optional<Bytes>& data);
    static void sevPlatformNoticeBroadcast(const std::optional<Bytes>& data);
    static void sevGameNoticeBroadcast(const std::optional<Bytes>& data);

    static constexpr std::size_t kWorldLimit = 20;

    static inline float chatTime = 0;
    static inline float reportTime = 0;
    static inline ChatList chatDataWorld;
    static inline ChatList chatDataTeam;
    static inline ChatList chatDataLegion;
    static inline std::map<std::int64_t, ChatList> chatDataPTP;
    static inline bool isInvited = false;

    std::int32_t chatIdx = 0;
    std::vector<PtpPlayerItemData> ptpIdList;
    std::vector<std::int64_t> ptpNoticeIdList;
    std::map<std::string, TranslateData> legionTranslateDataDic;
    std::string m_Lang;

private:
    static inline std::int64_t _curPtpGuid = 0;
};

}  // namespace game
