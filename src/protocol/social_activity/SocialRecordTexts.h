#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game::protocol {

// Readers of the JSON texts that the player-state records carry. A text that is not of the stated form
// raises FormatError; an empty text reads as nothing.
struct SocialRecordTexts {
    // `Relation.apply`: applicant id (member name) and application time, in member order. A time that
    // does not read as a 32-bit integer (JSON number or numeric text) counts as 0.
    struct Application {
        std::string applicantId;
        std::int32_t time = 0;
    };
    static std::vector<Application> applications(std::string_view applyJson);

    // `Mail.extr` (and the reward texts in its form): reward id and "count_star_seconds", each value a
    // text of three decimal integers (a bare JSON number is not accepted).
    struct Attachment {
        std::string rewardId;
        std::int32_t count = 0;
        std::int32_t star = 0;
        std::int32_t seconds = 0;  // 0 or less: permanent
    };
    static std::vector<Attachment> attachments(std::string_view extrJson);

    // `Quest.schedule`: quest number and progress, in member order; progress is a whole number given as
    // a JSON number or numeric text.
    struct Progress {
        std::string questNo;
        std::int32_t count = 0;
    };
    static std::vector<Progress> questProgress(std::string_view scheduleJson);

    // `Quest.completed`: the quest numbers of the JSON array (strings or numbers), as text.
    static std::vector<std::string> completedQuests(std::string_view completedJson);
};

// The schedule bounds of `ClientActive`, seconds since 1970 compared with the server clock in
// milliseconds; a bound of 0 is no bound.
struct ActivitySchedule {
    // Started once the clock reaches start x 1000.
    static bool hasStarted(std::int32_t start, std::int64_t serverMs) {
        return start == 0 || serverMs >= std::int64_t{start} * 1000;
    }
    // Ended once the clock passes endtime x 1000.
    static bool hasEnded(std::int32_t endtime, std::int64_t serverMs) {
        return endtime != 0 && serverMs > std::int64_t{endtime} * 1000;
    }
    // The end pass's test, which runs when the end's timer fires: ended once the clock reaches
    // endtime x 1000; a bound below 1 is none.
    static bool endReached(std::int32_t endtime, std::int64_t serverMs) {
        return endtime > 0 && std::int64_t{endtime} * 1000 <= serverMs;
    }
    // Playing: no start bound (below 1), or started and not ended (an end below 1 is none).
    static bool isPlaying(std::int32_t start, std::int32_t endtime, std::int64_t serverMs) {
        return start < 1 || (serverMs >= std::int64_t{start} * 1000 &&
                             (endtime < 1 || serverMs <= std::int64_t{endtime} * 1000));
    }
};

}  // namespace game::protocol
