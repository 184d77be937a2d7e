/*
 * Merges pushed legion updates into a legion object held by the caller, changing it in place.
 * Field updates go through GAME_TAKE_PRESENT, while emblem and score have rules of their own.
 * Member, event and battle lists are edited through two shared helpers, one trimming from the
 * front and one erasing by predicate.
 */
#include "protocol/legion/LegionMerge.h"

#include <algorithm>
#include <vector>

#include "protocol/legion/legion_records.h"
#include "protocol/room/PartialUpdate.h"

namespace game::protocol {
namespace {

template <class T>
void keepLast(std::vector<std::shared_ptr<T>>& list, std::size_t limit) {
    // New entries are appended, so the front holds the earliest: five entries with a limit of 3
    // lose the first two, and a limit of 0 empties the list.
    if (list.size() > limit) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(limit));
}

template <class T, class Match>
std::size_t removeWhere(std::vector<std::shared_ptr<T>>& list, Match match) {
    const auto before = list.size();
    // Null entries never match; they stay in the list and do not count as removed.
    std::erase_if(list, [&](const auto& item) { return item && match(*item); });
    return before - list.size();
}

void fixEmblem(Legion& legion) {
    // An absent photo stays absent, since setting it here would make it look specified.
    if (legion.photoSpecified()) legion.set_photo(LegionMerge::emblem(legion.photo()));
}

}  // namespace

// The result is true when the take of at least one of dactive, active, weekactive and
// weeklegionscore reported true; the other fields do not affect it.
bool LegionMerge::data(Legion& current, const Legion& pushed) {
    GAME_TAKE_PRESENT(current, pushed, name);
    if (pushed.photoSpecified()) current.set_photo(emblem(pushed.photo()));
    GAME_TAKE_PRESENT(current, pushed, jointype);
    GAME_TAKE_PRESENT(current, pushed, sign);
    GAME_TAKE_PRESENT(current, pushed, country);
    bool stale = GAME_TAKE_PRESENT(current, pushed, dactive);
    // The take stands left of the || so that it runs even when stale is already true; the other
    // way round, short-circuiting would skip the field.
    stale = GAME_TAKE_PRESENT(current, pushed, active) || stale;
    stale = GAME_TAKE_PRESENT(current, pushed, weekactive) || stale;
    stale = GAME_TAKE_PRESENT(current, pushed, weeklegionscore) || stale;
    GAME_TAKE_PRESENT(current, pushed, money);
    GAME_TAKE_PRESENT(current, pushed, lv);
    // The score never goes down here: with 500 held, a pushed 450 is ignored and a pushed 520 is
    // stored.
    if (pushed.scoreSpecified() && pushed.score() >= current.score()) current.set_score(pushed.score());
    return stale;
}

// Returns true only when the member was added; an update of a held one, or a null push, gives
// false.
bool LegionMerge::member(Legion& current, const std::shared_ptr<LegionMember>& pushed) {
    if (!pushed) return false;
    bool found = false;
    for (const auto& held : current.member()) {
        // The loop does not stop at the first match, so every held entry with this id is updated.
        if (!held || held->id() != pushed->id()) continue;
        found = true;
        LegionMember& m = *held;
        const LegionMember& p = *pushed;
        GAME_TAKE_PRESENT(m, p, nickname);
        GAME_TAKE_PRESENT(m, p, country);
        GAME_TAKE_PRESENT(m, p, militaryrank);
        GAME_TAKE_PRESENT(m, p, lv);
        GAME_TAKE_PRESENT(m, p, job);
        GAME_TAKE_PRESENT(m, p, termscore);
        GAME_TAKE_PRESENT(m, p, weekdonate);
        GAME_TAKE_PRESENT(m, p, donate);
        GAME_TAKE_PRESENT(m, p, state);
        GAME_TAKE_PRESENT(m, p, score);
        GAME_TAKE_PRESENT(m, p, active);
        GAME_TAKE_PRESENT(m, p, dactive);
        GAME_TAKE_PRESENT(m, p, wactive);
        GAME_TAKE_PRESENT(m, p, weeklegionscore);
    }
    // The list shares the pushed object with the caller, so later merges for this id write into
    // that same object.
    if (!found) current.member().push_back(pushed);
    return !found;
}

std::size_t LegionMerge::removeMember(Legion& current, std::int64_t guid) {
    return removeWhere(current.member(), [&](const LegionMember& m) { return m.id() == guid; });
}

// Ids are not compared on adding, so one id can occur several times, and removeEvents then erases
// all of them.
void LegionMerge::addEvent(Legion& current, const std::shared_ptr<LegionEvent>& event, std::size_t limit) {
    if (!event) return;
    current.event().push_back(event);
    keepLast(current.event(), limit);
}

std::size_t LegionMerge::removeEvents(Legion& current, const std::string& id) {
    return removeWhere(current.event(), [&](const LegionEvent& e) { return e.id() == id; });
}

void LegionMerge::addBattle(Legion& current, const std::shared_ptr<LegionBattle>& battle, std::size_t limit) {
    if (!battle) return;
    current.battle().push_back(battle);
    keepLast(current.battle(), limit);
}

// Applies the list limits and the emblem conversion to a complete legion; the member list is left
// untouched.
void LegionMerge::whole(Legion& legion, std::size_t eventLimit, std::size_t battleLimit) {
    keepLast(legion.event(), eventLimit);
    keepLast(legion.battle(), battleLimit);
    fixEmblem(legion);
}

}  // namespace game::protocol
