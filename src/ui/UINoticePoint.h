#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The red-dot table: notice keys on or off, registered under group names. Announces every first
// registration (EVT_NOTICE_INIT) and every change of state (EVT_NOTICE_UPDATE). Lives for the process.
class UINoticePoint {
public:
    static void NoticeMapUpdate(const std::string& key, bool ison, const std::string& group);
    static bool GetNoticeState(const std::string& key);
    // True when a key of the group is on; `showkey` is then the first such key in registration order.
    static bool GetGroupNoticeState(const std::string& group, std::optional<std::string>& showkey);

    static inline std::map<std::string, std::vector<std::string>> groupkeys;
    static inline std::map<std::string, bool> key_boolMap;
};

// The notice keys the compiled code uses.
struct UINoticeConfig {
    static constexpr const char* SystemNotice = "systemnotice";
    static constexpr const char* MailNotice = "mailnotice";
    static constexpr const char* FriendMailNotice = "friendmailnotice";
    static constexpr const char* UnReadSystemNotice = "unreadsystemnotice";
    static constexpr const char* ApplyFriendNotice = "applyfriendnotice";
    static constexpr const char* ActiveSignInDayNotice = "activesignindaynotice";
    static constexpr const char* ActiveSignInNotice = "activesigninnotice";
    static constexpr const char* ActiveLvUpNotice = "activelvupnotice";
    static constexpr const char* ActivecollectNotice = "activecollectnotice";
    static constexpr const char* ActiveweekcardNotice = "activeweekcardnotice";
    static constexpr const char* ActiveonlineNotice = "activeonlinenotice";
    static constexpr const char* ActivecostNotice = "activecostnotice";
    static constexpr const char* QuestNotice = "questnotice";
    static constexpr const char* AchieveNotice = "achievenotice";
};

// A static inbox of announcement texts for scripts.
class NoticeHolder {
public:
    static void nthPushNotice(const std::string& text) { noticesList_.push_back(text); }
    static std::vector<std::string> nthPopNotice() {
        std::vector<std::string> all;
        all.swap(noticesList_);
        return all;
    }

private:
    static inline std::vector<std::string> noticesList_;
};

}  // namespace game
