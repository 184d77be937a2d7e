#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace game::protocol {

class Legion;
class LegionMember;
class LegionEvent;
class LegionBattle;

// How the current legion takes the legion pushes (the records carry only what changed).
struct LegionMerge {
    // The emblem shown for a key: "0" stands for emblem "1".
    static std::string emblem(std::string_view key) { return key == "0" ? "1" : std::string(key); }

    // A legion data push: present `name`, `photo` (emblem "0" taken as "1"), `jointype`, `sign`,
    // `country`, `dactive`, `active`, `weekactive`, `weeklegionscore`, `money`, `lv`, and `score` unless
    // it is below the current score. The pushed `id`, lists and other fields are ignored. Returns whether
    // an activity or weekly score was taken, which makes the stored legion rankings stale.
    static bool data(Legion& current, const Legion& pushed);

    // A member push: every member with the pushed id takes the present `nickname`, `country`,
    // `militaryrank`, `lv`, `job`, `termscore`, `weekdonate`, `donate`, `state`, `score`, `active`,
    // `dactive`, `wactive` and `weeklegionscore`; when no member has that id the record is appended whole.
    // `membernum` is not changed. Returns whether the member was appended.
    static bool member(Legion& current, const std::shared_ptr<LegionMember>& pushed);

    // Removes every member with this id; returns how many.
    static std::size_t removeMember(Legion& current, std::int64_t guid);

    // Appends an event (without looking for one of the same id) and drops the first ones while the list
    // holds more than `limit`.
    static void addEvent(Legion& current, const std::shared_ptr<LegionEvent>& event, std::size_t limit);
    // Removes every event whose id equals `id` exactly; returns how many.
    static std::size_t removeEvents(Legion& current, const std::string& id);
    // Appends a battle report and drops the first ones while the list holds more than `limit`.
    static void addBattle(Legion& current, const std::shared_ptr<LegionBattle>& battle, std::size_t limit);

    // A whole legion of an information or join reply made current: only the last `eventLimit` events and
    // `battleLimit` battle reports in list order stay, and emblem "0" becomes "1".
    static void whole(Legion& legion, std::size_t eventLimit, std::size_t battleLimit);
};

}  // namespace game::protocol
