#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace game::protocol {

class Mail;
class Active;

// How the client's lists of player-state records take the records of a change set.
struct SocialRecordMerge {
    // Mails, one by one in order: a mail whose id the list holds (searched from the end) replaces that
    // copy in place and is then dropped when its `extrstate` is 1; a mail of another id is appended,
    // whatever its `extrstate`.
    static void mails(std::vector<std::shared_ptr<Mail>>& list,
                      const std::vector<std::shared_ptr<Mail>>& changes);

    // The mailbox notice marks: a mail with `extrstate` 0 lights the system box for `mtype` 0 or 1 and the
    // friend box for `mtype` 2.
    struct MailMarks {
        bool system = false;
        bool friends = false;
    };
    static MailMarks mailMarks(const std::vector<std::shared_ptr<Mail>>& list);

    // Activities: an empty list takes the received list whole. Otherwise each received record replaces
    // every held record with the same `activeno`; one that matches none is appended only when the
    // activity table has a row for its id (`hasRow`). Records are never removed.
    using HasActivityRow = std::function<bool(std::string_view activeno)>;
    static void actives(std::vector<std::shared_ptr<Active>>& list,
                        const std::vector<std::shared_ptr<Active>>& received, const HasActivityRow& hasRow);
};

}  // namespace game::protocol
