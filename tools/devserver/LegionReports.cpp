/*
 * Turns the kill counts of two legions into one battle report, adds it to both legions' histories
 * and broadcasts it to the members of each. The histories are trimmed to a configured length as
 * they grow.
 */
#include <algorithm>

#include "LegionServer.h"
#include "Replies.h"
#include "protocol/codec/commands.h"
#include "protocol/legion/legion_broadcasts.h"
#include "protocol/legion/legion_records.h"

namespace devserver {

using namespace game::protocol;

bool LegionServer::fileReport(DevServer& server, std::int64_t a, std::int64_t b, std::int32_t killsA,
                              std::int32_t killsB) {
    const auto sideA = legion(a), sideB = legion(b);
    // Refused before the event counter or a history changes.
    if (!sideA || !sideB || a == b) return false;
    auto report = std::make_shared<LegionBattle>();
    // The counter keeps repeated battles of one pair apart: legions 12 and 34 at event 7 give
    // "12-34-r7".
    report->set_id(std::to_string(a) + "-" + std::to_string(b) + "-r" + std::to_string(nextEvent_++));
    report->set_rtype(std::string("legion"));
    report->set_aid(a);
    report->set_aname(sideA->name());
    report->set_aphoto(sideA->photo());
    report->set_akill(killsA);
    report->set_ascore(0);
    report->set_bid(b);
    report->set_bname(sideB->name());
    report->set_bphoto(sideB->photo());
    report->set_bkill(killsB);
    report->set_bscore(0);
    report->set_time(static_cast<std::int32_t>(nowSeconds()));
    // The floor of 1 keeps a zero or negative setting from wrapping in the unsigned cast.
    const auto limit =
        static_cast<std::size_t>(std::max<std::int64_t>(1, data_.configInt("legion.report.num", 30)));
    LegionBattleBroadcast message;
    message.set_battle(report);
    const std::string body = ProtocolSerializerTable::SerializeData(message);
    for (const auto& side : {sideA, sideB}) {
        // Both histories share this one record, so a later edit would show in both.
        side->battle().push_back(report);
        // Drops from the oldest end: 31 reports under a limit of 30 lose one, and a lowered limit
        // removes several at once.
        if (side->battle().size() > limit)
            side->battle().erase(side->battle().begin(),
                                 side->battle().end() - static_cast<std::ptrdiff_t>(limit));
        toMembers(server, *side, Commands::MSG_LEGION_BATTLE_BROADCAST, body);
    }
    logLine("legion report " + std::to_string(a) + " " + std::to_string(killsA) + ":" +
            std::to_string(killsB) + " " + std::to_string(b));
    return true;
}

}  // namespace devserver
