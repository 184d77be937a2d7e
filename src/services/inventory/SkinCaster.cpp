/*
 * Keeps the list of skins the player holds, tells which one is in use and how long a skin lasts,
 * and shows the icon. Records come in through skinlUpdate, which merges them by skin number and
 * then announces the change and the skin in use. Use and time left are worked out afresh on each
 * call by DriverSkinRules from the list and the server clock, so neither is stored here. Requests
 * change nothing locally; the change set in the reply does.
 */
#include "services/inventory/SkinCaster.h"

#include <fmt/format.h>

#include <set>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataSkin.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "helpers/TankUtils.h"
#include "net/Player.h"
#include "protocol/account_items/DriverSkinRules.h"
#include "protocol/account_items/skin.h"
#include "protocol/account_items/skin_messages.h"
#include "protocol/codec/change_sets.h"
#include "services/ModuleServices.h"
#include "services/inventory/InventoryNet.h"

namespace game {
namespace {

using C = protocol::Commands;
using P = ChangePart;

// The server clock is divided down from milliseconds, so 12500 becomes 12. Without a player the
// time is 0.
std::int64_t nowSeconds() {
    const Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() / 1000 : 0;
}

}  // namespace

void SkinCaster::gameLogin(const Records<protocol::Skin>& loginData) {
    // Cleared first so that login takes the given list as it is, instead of merging it into skins
    // left from before.
    skinList_.clear();
    skinlUpdate(loginData);
}

// Adds and replaces but never removes: a held skin missing from the list stays. The update event
// is raised even for an empty list.
void SkinCaster::skinlUpdate(const Records<protocol::Skin>& skinList) {
    if (skinList_.empty()) {
        skinList_.insert(skinList_.end(), skinList.begin(), skinList.end());
    } else {
        std::set<std::string> owned;
        for (const auto& s : skinList_)
            if (s) owned.insert(inventory::str(s->skinno()));
        for (const auto& record : skinList) {
            if (!record) continue;
            if (owned.count(inventory::str(record->skinno()))) {
                // Every held record with this number is replaced, not just the first.
                for (auto& held : skinList_)
                    if (held && held->skinno() == record->skinno()) held = record;
            } else {
                skinList_.push_back(record);
            }
        }
    }
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_SKIN_UPDATE), false);
    // Asked after the merge, so the event names the skin in use under the new records.
    if (const auto inUse = getSkinCurUsing())
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_TRY_SKIN), inventory::str(inUse->skinno()), false);
}

std::shared_ptr<protocol::Skin> SkinCaster::getSkin(const std::string& skinId) const {
    for (const auto& s : skinList_)
        if (s && s->skinno() == skinId) return s;
    return nullptr;
}

int SkinCaster::skinGetLeftTime(const std::string& skinno) const {
    return static_cast<int>(protocol::DriverSkinRules::skinSecondsLeft(skinList_, skinno, nowSeconds()));
}

// With iswatch the icon comes from the given info, otherwise from the player's skin in use. The
// image is hidden while its sprite is fetched, and stays hidden when there is no info or no skin
// in use.
void SkinCaster::skinImageUpdate(engine::ui::Image* img, const std::shared_ptr<SkinInfo>& skifo2,
                                 bool iswatch) const {
    if (!img) return;
    std::string icon;
    if (iswatch) {
        img->gameObject()->SetActive(false);
        if (!skifo2) return;
        icon = skifo2->iconName;
    } else {
        const auto using_ = getSkinCurUsing();
        if (!using_) {
            img->gameObject()->SetActive(false);
            return;
        }
        const auto row = DataAccessor::instance().skinGetData()->skinGet(using_->skinno().value_or(""));
        if (!row) return;
        img->gameObject()->SetActive(false);
        icon = row->iconName;
    }
    // The sprite may arrive after the image is gone, so the callback holds a Ref and tests it
    // before touching the image.
    engine::Ref<engine::ui::Image> image(img);
    TankUtils::tkuGetSpriteHolderRes(
        "icon_skin", icon,
        [image](const TankUtils::SpritePtr& sprite) {
            if (!image || !sprite) return;
            image->setSprite(sprite->name);
            image->gameObject()->SetActive(true);
        },
        false);
}

std::shared_ptr<protocol::Skin> SkinCaster::getSkinCurUsing() const {
    return protocol::DriverSkinRules::skinInUse(skinList_, nowSeconds());
}

void SkinCaster::sevBuySkinRequest(const std::string& shopid, int buytype) {
    // The request name includes the shop id: for id 7 it is sevBuySkinRequest7.
    auto out = inventory::prepare<protocol::BuySkinRequest>(C::MSG_SKIN_BUY,
                                                            fmt::format("sevBuySkinRequest{0}", shopid));
    if (!out) return;
    out->params().set_productid(shopid);
    out->params().set_buytype(buytype);
    inventory::post(C::MSG_SKIN_BUY, *out);
}

void SkinCaster::sevUseSkinRequest(const std::string& sequence) {
    // Unlike the purchase above, a use request first needs a hold, asked for with this value; the
    // same value then goes out as the skin id.
    if (!GameNet::TakeRequestHold(C::MSG_SKIN_USE, sequence)) return;
    auto out = inventory::prepare<protocol::UseSkinRequest>(C::MSG_SKIN_USE, "sevUseSkinRequest");
    if (!out) return;
    out->params().set_skinid(sequence);
    inventory::post(C::MSG_SKIN_USE, *out);
}

void SkinCaster::sevBuySkinResponse(const std::optional<Bytes>& datas) {
    auto* services = ModuleServices::loggedIn();
    if (!services) return;
    inventory::handleReply<protocol::BuySkinResponse>(
        datas, "sevBuySkinResponse", [&](const auto&, const protocol::ResponseBase& base) {
            const auto& change = base.change();
            if (!change) return;
            // Runs before apply, because the gains are measured against what is still held.
            NetResponseBase::nrbGetItems(*change, inventory::closeSignIn("SignInBigWindow"), false,
                                         std::nullopt, false);
            services->apply(
                *change, {P::item, P::user, P::equip, P::skin, P::accessory, P::driver, P::quest, P::active});
        });
}

void SkinCaster::sevUseSkinResponse(const std::optional<Bytes>& datas) {
    auto* services = ModuleServices::loggedIn();
    if (!services) return;
    inventory::handleReply<protocol::UseSkinResponse>(datas, "sevUseSkinResponse",
                                                      [&](const auto&, const protocol::ResponseBase& base) {
                                                          // Only the skin part of the change is applied;
                                                          // putting on a skin opens no window.
                                                          if (const auto& change = base.change())
                                                              services->apply(*change, {P::skin});
                                                      });
}

}  // namespace game
