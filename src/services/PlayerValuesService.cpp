/*
 * Answers each amount by a fresh lookup in the current ModuleServices and keeps no state of its
 * own.
 */
#include "services/PlayerValuesService.h"

#include "protocol/account_items/item.h"
#include "services/ModuleServices.h"

namespace game {

std::int64_t PlayerValuesService::currency(const std::string& key) {
    const ModuleServices* s = ModuleServices::current();
    return s ? s->eccHandle.eccGetValue(key) : 0;
}

std::int64_t PlayerValuesService::itemCount(const std::string& itemno) {
    const ModuleServices* s = ModuleServices::current();
    const auto item = s ? s->itmHandle.itmGetItem(itemno) : nullptr;
    // An item whose total was never specified counts as 0 too.
    return item && item->totalSpecified() ? item->total() : 0;
}

}  // namespace game
