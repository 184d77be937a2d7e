/*
 * Lists, in order of first provision, the services whose current implementation is marked absent.
 */
#include "base/Services.h"

namespace game {

// Replacing an absent implementation with a real one drops its name, because provide() sets the
// flag anew.
std::vector<std::string> Services::absentNames() const {
    std::vector<std::string> names;
    for (std::size_t type : order_) {
        const Slot& slot = slots_[type];
        if (slot.absent) names.push_back(slot.name);
    }
    return names;
}

}  // namespace game
