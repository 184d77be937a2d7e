/*
 * Merges received records into the client's mail and activity lists and works out the mailbox
 * marks from a mail list. Both merges store the received shared pointers themselves, so the list
 * and the change set then refer to the same objects.
 */
#include "protocol/social_activity/SocialRecordMerge.h"

#include "protocol/social_activity/social_records.h"

namespace game::protocol {

void SocialRecordMerge::mails(std::vector<std::shared_ptr<Mail>>& list,
                              const std::vector<std::shared_ptr<Mail>>& changes) {
    for (const auto& mail : changes) {
        // Each change sees the effect of those before it: a new mail appended here is removed
        // again by a later change with the same id and `extrstate` 1.
        if (!mail) continue;
        auto held = list.rbegin();
        while (held != list.rend() && !(*held && (*held)->id() == mail->id())) ++held;
        if (held == list.rend()) {
            list.push_back(mail);
        } else if (mail->extrstate() == 1) {
            // A reverse iterator's base() lies one element further on, so it is advanced once to
            // name the held mail itself.
            list.erase(std::next(held).base());
        } else {
            *held = mail;
        }
    }
}

SocialRecordMerge::MailMarks SocialRecordMerge::mailMarks(const std::vector<std::shared_ptr<Mail>>& list) {
    MailMarks marks;
    for (const auto& mail : list) {
        if (!mail || mail->extrstate() != 0) continue;
        if (mail->mtype() == 0 || mail->mtype() == 1) marks.system = true;
        if (mail->mtype() == 2) marks.friends = true;
    }
    return marks;
}

void SocialRecordMerge::actives(std::vector<std::shared_ptr<Active>>& list,
                                const std::vector<std::shared_ptr<Active>>& received,
                                const HasActivityRow& hasRow) {
    if (list.empty()) {
        // Taken as it is, null entries included, and without asking hasRow.
        list = received;
        return;
    }
    for (const auto& active : received) {
        if (!active) continue;
        bool matched = false;
        for (auto& held : list) {
            if (held && held->activeno() == active->activeno()) {
                held = active;
                matched = true;
            }
        }
        if (!matched && hasRow && hasRow(active->activeno().value_or(""))) list.push_back(active);
    }
}

}  // namespace game::protocol
