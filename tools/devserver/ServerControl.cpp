#include "ServerControl.h"

#include <charconv>
#include <vector>

namespace devserver {
namespace {

std::vector<std::string> fieldsOf(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        fields.emplace_back(line.substr(start, end - start));
        at = end;
    }
    return fields;
}

bool intOf(const std::string& text, std::int32_t& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

std::string ServerControl::run(DevServer& server, std::string_view line) {
    const auto fields = fieldsOf(line);
    if (fields.empty()) return "control error empty command";
    const std::string& command = fields[0];
    if (command == "gm-notice") {
        std::int32_t important = 0;
        std::int32_t id = 0;
        if (fields.size() != 7 || !intOf(fields[3], important) || (important != 0 && important != 1) ||
            !intOf(fields[4], id) || id <= 0)
            return "control error usage: gm-notice PTFROM LANG IMPORTANT(0|1) ID TITLE CONTENT";
        if (!social_.postNotice(server, {fields[1], fields[2], important, id, fields[5], fields[6]}))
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
        social_.broadcastGameNotice(server, fields[1], {fields.begin() + 2, fields.end()});
        return "control ok game-notice to " + std::to_string(social_.onlineCount());
    }
    if (command == "applications") {
        std::int32_t seed = 0;
        if (fields.size() != 2 || !intOf(fields[1], seed)) return "control error usage: applications SEED";
        std::string ids;
        for (const auto id : social_.seedApplications(seed))
            ids += (ids.empty() ? "" : ",") + std::to_string(id);
        return "control ok applications " + fields[1] + ": " + ids;
    }
    return "control error unknown command " + command;
}

}  // namespace devserver
