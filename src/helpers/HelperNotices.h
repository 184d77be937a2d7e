#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::protocol {
class RoomType;
}

namespace game {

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

    static bool hlpGetIsADActiveOver(std::string_view activeno);
    static clickinfo GetAdClickInfo(std::string_view adid);
};

}  // namespace game
