#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// What the client offers each legion job, and the checks of the texts players give a legion. A
// refusal is the text key the client shows; the server decides again whatever the client sends.
struct LegionRights {
    using Refusal = std::optional<std::string>;

    // The jobs the member list offers a viewer of `viewerJob` for a member of `memberJob`, raises first.
    static std::vector<std::int32_t> jobMoves(std::int32_t viewerJob, std::int32_t memberJob,
                                              bool secretaryPlaceFree);
    static bool mayExpel(std::int32_t viewerJob, std::int32_t memberJob);
    // Name, emblem, country, join type and notice.
    static bool mayEditSettings(std::int32_t job);
    static bool seesApplications(std::int32_t job);

    // A text the legion's members see (name, notice, chat line): a non-empty one where `emptyKey` is
    // given, no rich-text tag, and at most `limit` in weighted length.
    static Refusal checkText(std::string_view text, std::int64_t limit, const char* emptyKey);
    // A rich-text tag such as "<color=red>" or "</b>", which would restyle what the others see.
    static bool hasMarkup(std::string_view text);

    // A donation of `units` units of `unitCost` coins with `coins` held: at least one unit and no more
    // than the coins pay for.
    static Refusal checkDonateUnits(std::int64_t units, std::int64_t coins, std::int64_t unitCost);

    static constexpr const char* kNoRight = "ui_legion_no_right";
    static constexpr const char* kMarkup = "ui_legion_text_markup";
    static constexpr const char* kOverLimit = "ui_change_name_word_count_overmax";
    static constexpr const char* kNameEmpty = "ui_legion_notice_name_null";
};

}  // namespace game
