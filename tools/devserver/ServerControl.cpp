/*
 * Turns one line of operator text into an action on the running server and answers with a text
 * that starts with "control ok" or "control error". The line is split into blank-separated fields,
 * the first field picks the command, and the command's arguments are checked before anything is
 * sent or changed. The work itself is done by the social, legion, room and login objects the
 * control holds; this code only parses, delegates and words the answer. A refusal by one of them
 * comes back as an error text too.
 */
#include "ServerControl.h"

#include <charconv>
#include <vector>

#include "protocol/social_activity/SocialRecordTexts.h"

namespace devserver {
namespace {

// There is no quoting, so a field cannot hold a blank: a notice's title and content are one word
// each, and an extra word shifts the fields after it. Runs of blanks give no empty fields, and a
// trailing carriage return is dropped.
std::vector<std::string> fieldsOf(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        // The last field has no blank after it; the search then gives npos, which min cuts to the
        // line's length.
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        fields.emplace_back(line.substr(start, end - start));
        at = end;
    }
    return fields;
}

// The whole text must be the number: "12abc", "+5", an empty text and a value too large for T all
// fail. After "12abc" `out` already holds 12, so a caller must not use it after a false.
template <class T>
bool intOf(const std::string& text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

// An attachment text the clients can read: reward ids to "count_star_seconds".
bool validAttachment(const std::string& text) {
    // Text the parser throws on counts as invalid, so a mistyped reward gets the usage answer
    // instead of an exception leaving run().
    try {
        return !game::protocol::SocialRecordTexts::attachments(text).empty();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::string ServerControl::run(DevServer& server, std::string_view line) {
    const auto fields = fieldsOf(line);
    if (fields.empty()) return "control error empty command";
    const std::string& command = fields[0];
    if (command == "gm-notice") {
        std::int32_t important = 0;
        std::int32_t id = 0;
        // The field count is tested first because the later tests index up to fields[7]; the short
        // circuit keeps them inside the vector.
        if ((fields.size() != 7 && fields.size() != 8) || !intOf(fields[3], important) ||
            (important != 0 && important != 1) || !intOf(fields[4], id) || id <= 0 ||
            (fields.size() == 8 && !validAttachment(fields[7])))
            return "control error usage: gm-notice PTFROM LANG IMPORTANT(0|1) ID TITLE CONTENT [REWARDS]";
        const std::string rewards = fields.size() == 8 ? fields[7] : std::string();
        if (!social_.postNotice(server, {fields[1], fields[2], important, id, fields[5], fields[6], rewards}))
            return "control error notice " + fields[4] + " exists";
        return "control ok gm-notice " + fields[4] + " to " + std::to_string(social_.onlineCount());
    }
    if (command == "platform-notice") {
        if (fields.size() != 2) return "control error usage: platform-notice KEY";
        social_.broadcastPlatformNotice(server, fields[1]);
        return "control ok platform-notice to " + std::to_string(social_.onlineCount());
    }
    if (command == "game-notice") {
        if (fields.size() < 2) return "control error usage: game-notice NOTICEID [ARG ...]";
        // With only the notice id given, begin() + 2 is the end and the argument list is empty.
        social_.broadcastGameNotice(server, fields[1], {fields.begin() + 2, fields.end()});
        return "control ok game-notice to " + std::to_string(social_.onlineCount());
    }
    if (command == "legion-report") {
        std::int64_t a = 0, b = 0;
        std::int32_t killsA = 0, killsB = 0;
        if (fields.size() != 5 || !intOf(fields[1], a) || !intOf(fields[2], b) || !intOf(fields[3], killsA) ||
            !intOf(fields[4], killsB) || killsA < 0 || killsB < 0)
            return "control error usage: legion-report LEGION_A LEGION_B KILLS_A KILLS_B";
        if (!legions_.fileReport(server, a, b, killsA, killsB))
            return "control error no legions " + fields[1] + " and " + fields[2];
        return "control ok legion-report " + fields[1] + " " + fields[2];
    }
    if (command == "applications") {
        std::int32_t seed = 0;
        if (fields.size() != 2 || !intOf(fields[1], seed)) return "control error usage: applications SEED";
        std::string ids;
        for (const auto id : social_.seedApplications(seed))
            ids += (ids.empty() ? "" : ",") + std::to_string(id);
        return "control ok applications " + fields[1] + ": " + ids;
    }
    if (command == "blackout") return blackout(server, fields);
    if (command == "room-end") {
        if (fields.size() != 2) return "control error usage: room-end ROOM";
        if (!rooms_.endNow(server, fields[1])) return "control error no running room " + fields[1];
        return "control ok room-end " + fields[1];
    }
    return "control error unknown command " + command;
}

std::string ServerControl::blackout(DevServer& server, const std::vector<std::string>& fields) {
    std::int32_t seconds = 0;
    if (fields.size() != 4 || (fields[2] != "room" && fields[2] != "logic" && fields[2] != "all") ||
        !intOf(fields[3], seconds) || seconds <= 0 || seconds > 3600)
        return "control error usage: blackout PLAYER room|logic|all SECONDS(1-3600)";
    std::int64_t account = 0;
    // An id is tried before a name, so a name made of digits is found only when no account has
    // that number.
    if (!intOf(fields[1], account) || !logins_.account(account)) {
        // The failed attempt may have left a number here, such as 12 from "12abc" or an unknown
        // id; without the reset it would pass for a found player below.
        account = 0;
        for (const auto& [id, known] : logins_.accounts())
            if (known.name == fields[1]) account = id;
    }
    if (account == 0) return "control error no player " + fields[1];
    std::vector<std::int64_t> links;
    // Each test excludes the other kind, so "all" passes both and takes both connections.
    if (fields[2] != "room") links.push_back(logins_.logicSessionOf(account));
    if (fields[2] != "logic") links.push_back(rooms_.roomSessionOf(account));
    int silenced = 0;
    for (const std::int64_t link : links)
        if (link != 0 && server.blackout(link, seconds * 1000)) ++silenced;
    if (silenced == 0) return "control error player " + fields[1] + " has no " + fields[2] + " connection";
    return "control ok blackout " + std::to_string(account) + " " + fields[2] + " " + fields[3] +
           " s: " + std::to_string(silenced) + " connection" + (silenced == 1 ? "" : "s");
}

}  // namespace devserver
