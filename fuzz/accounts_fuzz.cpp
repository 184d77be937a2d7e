// Any bytes are the dev server's accounts.json: it loads, or it is set aside whole. Loaded accounts
// survive a save and a second load unchanged.
#include <filesystem>

#include "AccountStore.h"
#include "FuzzFiles.h"
#include "FuzzTarget.h"

namespace {

bool sameAccounts(const devserver::AccountStore& a, const devserver::AccountStore& b) {
    if (a.all().size() != b.all().size()) return false;
    for (const auto& [id, x] : a.all()) {
        const auto* y = b.byId(id);
        if (!y || x.name != y->name || x.nickname != y->nickname || x.passwordHash != y->passwordHash ||
            x.deviceId != y->deviceId || x.named != y->named || x.inventory != y->inventory)
            return false;
    }
    return true;
}

}  // namespace

FUZZ_TARGET(accounts) {
    const auto folder = fuzzfiles::folder() / "state";
    std::filesystem::remove_all(folder);
    fuzzfiles::write("state/accounts.json", data, size);
    devserver::AccountStore first(folder.string());
    if (!first.setAside().empty() || first.all().empty()) return 0;
    // A change saves every account; the second store reads what the save wrote.
    const auto& [id, account] = *first.all().begin();
    first.setInventory(id, account.inventory);
    const devserver::AccountStore second(folder.string());
    if (!second.setAside().empty() || !sameAccounts(first, second)) __builtin_trap();
    return 0;
}
