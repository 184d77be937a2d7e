/*
 * Decides from job numbers what a viewer may do in a legion, and checks texts and donations before
 * they are sent. The methods keep no state and depend only on their arguments. The checks return
 * the text key of the first rule broken, or nothing when the input passes.
 */
#include "services/social/LegionRights.h"

#include <cctype>

#include "core/ClientConfig.h"
#include "protocol/account_items/ProfileText.h"

namespace game {
namespace {

// mayEditSettings and seesApplications compare with >=, so these values must rise with the rank.
constexpr std::int32_t kMember = ClientConfig::LEGION_JOB_PEOPLE;
constexpr std::int32_t kElite = ClientConfig::LEGION_JOB_ELITE;
constexpr std::int32_t kSecretary = ClientConfig::LEGION_JOB_SECRETARY;
constexpr std::int32_t kAdjutant = ClientConfig::LEGION_JOB_ADJUTANT;
constexpr std::int32_t kLeader = ClientConfig::LEGION_JOB_LEGIONHOST;

}  // namespace

std::vector<std::int32_t> LegionRights::jobMoves(std::int32_t viewerJob, std::int32_t memberJob,
                                                 bool secretaryPlaceFree) {
    if (viewerJob == kLeader) {
        switch (memberJob) {
            case kMember:
                return {kElite};
            case kElite:
                // With the secretary place taken, the raise skips to adjutant.
                return {secretaryPlaceFree ? kSecretary : kAdjutant, kMember};
            case kSecretary:
                return {kAdjutant, kElite};
            case kAdjutant:
                return {kLeader, secretaryPlaceFree ? kSecretary : kElite};
            default:
                return {};
        }
    }
    // An adjutant can neither appoint adjutants nor move one, nor the leader.
    if (viewerJob == kAdjutant) {
        switch (memberJob) {
            case kMember:
                return {kElite};
            case kElite:
                if (secretaryPlaceFree) return {kSecretary, kMember};
                return {kMember};
            case kSecretary:
                return {kElite};
            default:
                return {};
        }
    }
    return {};
}

bool LegionRights::mayExpel(std::int32_t viewerJob, std::int32_t memberJob) {
    // Only plain members can be expelled; others must first be lowered.
    return (viewerJob == kLeader || viewerJob == kAdjutant) && memberJob == kMember;
}

bool LegionRights::mayEditSettings(std::int32_t job) {
    return job >= kLeader;
}

bool LegionRights::seesApplications(std::int32_t job) {
    return job >= kSecretary;
}

bool LegionRights::hasMarkup(std::string_view text) {
    for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
        std::size_t at = open + 1;
        if (at < text.size() && text[at] == '/') ++at;
        // Skips "a < b" and "<3"; the cast keeps isalpha defined for non-ASCII bytes.
        if (at >= text.size() || !std::isalpha(static_cast<unsigned char>(text[at]))) continue;
        const std::size_t close = text.find('>', at);
        // Without a later ">" no further "<" can close either.
        if (close == std::string_view::npos) return false;
        // A tag name runs up to "=", a blank or the closing bracket.
        std::size_t end = at;
        while (end < close && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        // "<color=red>" stops at "=" and counts; "<b1>" stops at "1" and does not.
        if (end == close || text[end] == '=' || text[end] == ' ') return true;
    }
    return false;
}

LegionRights::Refusal LegionRights::checkText(std::string_view text, std::int64_t limit,
                                              const char* emptyKey) {
    // A null emptyKey means the text may be empty.
    if (text.empty()) return emptyKey ? Refusal(emptyKey) : std::nullopt;
    if (hasMarkup(text)) return kMarkup;
    // The limit is inclusive.
    if (static_cast<std::int64_t>(protocol::ProfileText::weightedLength(text)) > limit) return kOverLimit;
    return std::nullopt;
}

LegionRights::Refusal LegionRights::checkDonateUnits(std::int64_t units, std::int64_t coins,
                                                     std::int64_t unitCost) {
    if (units < 1) return "ui_legion_donate_notice1";
    // Dividing avoids overflow in units * unitCost, and the cost check prevents division by zero.
    // With 250 coins at 100 each, 2 units pass and 3 are refused.
    if (unitCost <= 0 || units > coins / unitCost) return "ui_legion_donate_notice2";
    return std::nullopt;
}

}  // namespace game
