/*
 * Distributes the common parts of a server reply: the time goes to Player, the change and delete
 * sets go to the player's modules, and gains go to the got-items window. The change and delete
 * sets are applied only while a user record is held, so replies arriving after logout have no
 * effect through them. A caller that handles some part itself names its key in the specials list,
 * and that part is then passed over.
 */
#include "net/NetResponseBase.h"

#include <algorithm>

#include "base/Services.h"
#include "core/HelperConversions.h"
#include "data/HelperService.h"
#include "net/Player.h"
#include "protocol/codec/change_sets.h"
#include "protocol/codec/envelopes.h"
#include "protocol/social_activity/social_records.h"

namespace game {
namespace {

// A null list means that nothing is skipped. Keys are compared as exact text.
bool skipped(const NetResponseBase::Specials* specials, const char* key) {
    return specials && std::find(specials->begin(), specials->end(), key) != specials->end();
}

// The logged-in player, or null: a late reply must not make a Player of its own.
Player* loggedIn() {
    Player* player = Player::current();
    return player && player->user ? player : nullptr;
}

}  // namespace

void NetResponseBase::nrbResponseBase(std::int64_t serverTime) {
    Player& player = Player::instance();
    // The server time is stored together with the local clock at the same moment;
    // plyGetCurSeverTime adds the local time elapsed since then, so the two fields must be written
    // as a pair.
    player.severTime = serverTime;
    player.severTimeUpdateTime = HelperConversions::hlpGetMilliseconds();
}

void NetResponseBase::nrbResponseBase(const protocol::ResponseBase& responseBase) {
    if (responseBase.timeSpecified()) nrbResponseBase(responseBase.time());
}

// Each part is handed over only when the set carries it and its key is not in specials; mail is
// the one exception. With specials {"item"}, new items are left to the caller while user,
// equipment and the rest are still applied.
void NetResponseBase::nrbResponseBaseChange(const protocol::ChangeData* change, const Specials* specials) {
    Player* player = loggedIn();
    if (!change || !player) return;
    PlayerModules& m = player->modules();
    if (!change->item().empty() && !skipped(specials, "item")) m.itmUpdate(change->item());
    if (const auto& user = change->user(); user && !skipped(specials, "user")) {
        player->plyUpdateUser(user, 0);
        // plyUpdateUser forwards power only when it differs from the held record, whereas this
        // call hands it over with every user record. Skipping "user" skips both.
        m.porUpdate(user->power(), user->powertime(), user->buypower());
    }
    if (!change->equip().empty() && !skipped(specials, "equip")) m.eqcUpdate(change->equip());
    if (!change->skin().empty() && !skipped(specials, "skin")) m.skinlUpdate(change->skin());
    if (!change->accessory().empty() && !skipped(specials, "accessory"))
        m.AccessoryChange(change->accessory());
    if (!change->driver().empty() && !skipped(specials, "driver")) m.drcUpdate(change->driver());
    if (change->quest() && !skipped(specials, "quest")) m.QuestUpdate(change->quest());
    if (!change->active().empty() && !skipped(specials, "active")) m.ActiveUpdate(change->active());
    // An empty mail list is handed over too: it is how the mail box learns that nothing is left.
    if (!skipped(specials, "mail")) m.socMailUpdate(change->mail());
    if (change->ulegion() && !skipped(specials, "ulegion")) m.UpdateUlegionId(change->ulegion(), true);
    if (const auto& relation = change->relation(); relation && !skipped(specials, "relation"))
        m.sendRewardUpdate(relation->hassend(), relation->sendnum());
    if (!change->chest().empty() && !skipped(specials, "chest")) m.chestUpdate(change->chest());
}

void NetResponseBase::nrbResponseBasedelet(const protocol::DeleteData* delet, const Specials* specials) {
    Player* player = loggedIn();
    if (!delet || !player || skipped(specials, "accessory")) return;
    const auto& record = delet->accessoryIds();
    // Accessories are the only deletions applied here, and an absent or empty id list leaves the
    // module untouched.
    if (record && !record->ids().empty()) player->modules().AccDelAccessorysByIds(record->ids());
}

void NetResponseBase::nrbGetItems(const protocol::ChangeData& change, std::function<void()> method,
                                  bool isTur, const std::optional<std::string>& title, bool isshowexp) {
    GetItemsType gits;
    // Without a user record the totals keep the defaults of GetItemsType. The values shown are the
    // new totals from the reply, not the amounts gained.
    if (const auto& user = change.user()) {
        gits.dollar = user->dollar();
        gits.crystal = user->crystal();
        gits.power = user->power();
        gits.termscore = user->termscore();
        gits.viptime = user->viptime();
        gits.vipexp = user->vipexp();
        gits.goldcup = user->goldcup();
        gits.lgoldcup = user->lgoldcup();
        gits.medal = user->medal();
        gits.chestkey = user->chestkey();
        gits.exp = user->exp();
        gits.lv = user->lv();
    }
    gits.items = change.item();
    gits.equips = change.equip();
    gits.skins = change.skin();
    Services::current().get<HelperService>().showGetItem(gits, std::move(method), isTur, title, isshowexp);
}

}  // namespace game
