#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataRewardBase.h"

namespace boost::json {
class object;
class value;
}  // namespace boost::json

namespace game::protocol {
class RoomType;
}

namespace game {

struct WindowInfo;

// Which system notices the player has read, the quests the quest screens hide, whether timed matches
// are open and what an activity advert's tap does.
struct HelperNotices {
    // The preference holding the read notice ids joined by '_'.
    static constexpr const char* kReadGMNoticeKey = "ReadGMNotice";

    struct clickinfo {
        std::optional<std::string> clicktype;
        std::optional<std::string> clickextr;
    };

    // Keeps only the read ids that are still current.
    static void hlpInitReadGMNotce(const std::vector<std::string>& allgmnoticeid);
    static std::vector<std::string> hlpGetReadGMNotce();
    static bool hlpIsGMNoticeRead(std::string_view GMNoticeId);
    static void hlpAddReadGMNotice(const std::string& GMNoticeId);
    static bool hlpIsAllReadGMNotice();
    static std::string hlpGetCurPtfrom();

    static std::vector<std::string> hlpGetHidQuest();

    // Whether the timed match `roomno` has not opened yet or has closed.
    static bool hlpIsMatchActiveOverTime(std::string_view roomno);
    static bool GetMatchIsOpen();
    // The advertised match that opens next; none when none is coming.
    static std::shared_ptr<protocol::RoomType> GetWillOpenMatch();

    // The largest player count of the room's scenes ("random": of every room of the kind); 0 for none.
    static std::int32_t GetMaxTeamPeople(std::string_view roomid, std::string_view roomtype);

    static bool hlpGetIsADActiveOver(std::string_view activeno);
    static clickinfo GetAdClickInfo(std::string_view adid);
    // The reward ids that the first rank-score advert's activity lists.
    static std::vector<std::string> AdGetScoreRankReward();
    // What tapping the advert of type `adtype` for the activity does: open its window; none when the
    // advert names no window.
    static std::function<void()> hlpGetActiveGoToMethod(std::string_view activeno, std::int32_t adtype);
    // What a click on an advert of click type "openwindow" does, from its payload text: a JSON array of
    // the window id and an optional object whose first member is one more window parameter; none for
    // another payload or a window the table lacks. A window named "battle" opens through the battle
    // entry check.
    static std::function<void()> hlpWindowClickMethod(std::string_view payload);
    static std::function<void()> windowClickMethod(const boost::json::value& windowId,
                                                   const boost::json::object* extra);
    // Opens the window of the window table's row: a script window through "LuaUIManager.Open" with the
    // name and the parameters (the name alone without them), any other as a zooming window.
    static void hlpOpenTableWindow(
        const WindowInfo& window,
        const std::optional<std::vector<std::pair<std::string, std::string>>>& params);
    // Invite count to the rewards of the social invite activity.
    static std::map<std::int32_t, std::vector<RewardBaseData>> GetFriendFacebookInviteMap();
    // The garage tank dressed in the watched player's chassis, turret and coating; nothing without both
    // the chassis and the turret.
    static void changetankbywatchuser();
};

}  // namespace game
