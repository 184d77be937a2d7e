/*
 * Keeps the labels of the currency bar equal to the player's amounts and plays floating notices
 * for delayed changes. Start() subscribes to the change events and fills the labels once; after
 * that the handlers read the amounts again from UiPlayerValues and don't add up the changes they
 * receive. A delayed change takes another path: msgPlayerECCChanged() places a pooled notice,
 * queues it in `cndList` and schedules InvokeShow(), which takes it off the queue and plays it.
 * While entries are queued, the label shows an amount worked out from the live balance and the
 * queue.
 */
#include "screens/shop/UIUserInfo.h"

#include <fmt/format.h>

#include "base/Services.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/MemberListener.h"
#include "core/ObjectCachePool.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/TankUtils.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "screens/battle_hud/MessageNotice.h"
#include "screens/shop/ShopIcons.h"
#include "ui/CostNotice.h"
#include "ui/UIManager.h"
#include "ui/UiPlayerValues.h"

namespace game {
namespace {

using E = GameEvents;

std::int64_t amountOf(const std::string& key) {
    return Services::current().get<UiPlayerValues>().currency(key);
}

void show(const engine::Ref<engine::ui::Text>& label, std::int64_t value) {
    if (auto* t = label.get()) t->setText(std::to_string(value));
}

// Looks a part up only while the Ref is empty, so a part set by the template or found earlier wins
// and the search isn't repeated.
void find(engine::Ref<engine::Transform>& part, engine::Transform* self, const char* path) {
    if (!part) part = self->Find(path);
}

}  // namespace

// The registered method name "InvokeShow" must stay the same as the string that
// msgPlayerECCChanged() passes to Invoke.
void UIUserInfo::describe(engine::TypeBuilder<UIUserInfo>& t) {
    t.field("DD", &UIUserInfo::DD)
        .field("Coin", &UIUserInfo::Coin)
        .field("TankCard", &UIUserInfo::TankCard)
        .field("ChipText", &UIUserInfo::ChipText)
        .field("MedalText", &UIUserInfo::MedalText)
        .field("ChestKeyText", &UIUserInfo::ChestKeyText)
        .field("MoneyCount", &UIUserInfo::MoneyCount)
        .field("DDPartTrans", &UIUserInfo::DDPartTrans)
        .field("EdalPartTrans", &UIUserInfo::EdalPartTrans)
        .field("CoinPartTrans", &UIUserInfo::CoinPartTrans)
        .field("ChestKeyPartTrans", &UIUserInfo::ChestKeyPartTrans)
        .method("InvokeShow", &UIUserInfo::InvokeShow)
        .method("ClearCostNotice", &UIUserInfo::ClearCostNotice);
}

// One list serves both adding and removing, so a handler added here is also removed in
// OnDestroy(). The template arguments must match the handler's parameters.
void UIUserInfo::subscribe(bool add) {
    listenMember<std::int64_t>(add, gameEventName(E::EVT_PLY_DD_UPDATE), this,
                               &UIUserInfo::msgPlayerDDChanged);
    listenMember<std::int64_t>(add, gameEventName(E::EVT_PLY_COIN_UPDATE), this,
                               &UIUserInfo::msgPlayerCoinChanged);
    listenMember<std::int64_t>(add, gameEventName(E::EVT_PLY_EDAL_UPDATE), this,
                               &UIUserInfo::msgPlayerEdalChanged);
    listenMember<std::int64_t>(add, gameEventName(E::EVT_PLY_CHESTKEY_UPDATE), this,
                               &UIUserInfo::msgPlayerChestKeyChanged);
    listenMember<std::int64_t, std::string, float>(add, gameEventName(E::EVT_PLY_ECC_UPDATE), this,
                                                   &UIUserInfo::msgPlayerECCChanged);
    listenMember<>(add, gameEventName(E::EVT_ITM_UPDATE), this, &UIUserInfo::ItemUpdate);
}

void UIUserInfo::Start() {
    // Subscribing comes before the first fill, so a change can't slip in between them unseen. The
    // zeros mean that nothing changed: the labels are filled, but the parts aren't looked up.
    subscribe(true);
    msgPlayerDDChanged(0);
    msgPlayerCoinChanged(0);
    msgPlayerEdalChanged(0);
    msgPlayerChestKeyChanged(0);
    ItemUpdate();
}

void UIUserInfo::OnDestroy() {
    subscribe(false);
}

void UIUserInfo::OnEnable() {
    // Runs each time the bar is enabled, so notices left under the crystal and coin parts from an
    // earlier showing go back to the pool.
    ClearCostNotice();
}

// Shows the current balance; `change` only decides whether the place for notices is looked up.
void UIUserInfo::msgPlayerDDChanged(std::int64_t change) {
    show(DD, amountOf("crystal"));
    if (change != 0) find(DDPartTrans, transform(), "UserInfoPart/JewePart");
}

void UIUserInfo::msgPlayerCoinChanged(std::int64_t change) {
    show(Coin, amountOf("dollar"));
    if (change != 0) find(CoinPartTrans, transform(), "UserInfoPart/CoinPart");
}

void UIUserInfo::msgPlayerEdalChanged(std::int64_t) {
    show(MedalText, amountOf("medal"));
}

void UIUserInfo::msgPlayerChestKeyChanged(std::int64_t) {
    Player* player = Player::current();
    // Without a player or user record the limit is 0, so the label still gets a text: 3 keys read
    // "3/10" with a limit of 10 and "3/0" without a record.
    const int limit = player && player->user ? player->user->chestkeylimit() : 0;
    if (auto* t = ChestKeyText.get()) t->setText(fmt::format("{0}/{1}", amountOf("chestkey"), limit));
}

void UIUserInfo::ItemUpdate() {
    auto& values = Services::current().get<UiPlayerValues>();
    show(TankCard, values.itemCount("4020"));
    show(ChipText, values.itemCount("4735"));
    show(MoneyCount, values.itemCount("4101"));
}

// Passes `ownTemplate_` along with this component's transform, so the template comes from the
// shared MessageNotice helper and not from a lookup here.
engine::GameObject* UIUserInfo::noticeTemplate() {
    return MessageNotice::costNoticeTemplate(ownTemplate_, transform());
}

// Queues one floating notice for a delayed change. The type picks both the part under which the
// notice is placed and the label whose amount is held back; `isDelay` is the wait before
// InvokeShow() runs.
void UIUserInfo::msgPlayerECCChanged(std::int64_t changedVal, std::string type, float isDelay) {
    engine::Transform* part = nullptr;
    engine::Ref<Text> label;
    if (type == "dollar") {
        find(CoinPartTrans, transform(), "UserInfoPart/CoinPart");
        part = CoinPartTrans.get();
        label = Coin;
    } else if (type == "crystal") {
        find(DDPartTrans, transform(), "UserInfoPart/JewePart");
        part = DDPartTrans.get();
        label = DD;
    } else if (type == "medal" && EdalPartTrans) {
        // A medal notice moves the medal amount; the chip text counts an item.
        part = EdalPartTrans.get();
        label = MedalText;
    } else {
        // Besides other types, a medal change ends here when `EdalPartTrans` isn't set, because
        // that part has no path to search for.
        return;
    }
    auto* pool = ObjectCachePool::instance();
    auto* templ = noticeTemplate();
    // All of this is checked before a notice is taken from the pool, so an early return leaves
    // neither an object nor a queue entry behind.
    if (changedVal == 0 || !pool || !templ || !label) return;
    auto* cn = pool->ocpNew<CostNotice>(templ->name(), templ, part, glm::vec3(0.0f));
    if (!cn) return;
    cn->transform()->setLocalScale({1, 1, 1});
    if (auto* tx = cn->costTx.get()) tx->setText(costNoticeText(changedVal));
    // A pooled notice may still carry the icon of its last use, so the image stays hidden until
    // the sprite for this currency has been set.
    if (auto* img = cn->costImg.get()) img->setEnabled(false);
    // The sprite callback may run later than this call, so it captures a Ref to the image and
    // tests it again before use.
    engine::Ref<engine::ui::Image> image = cn->costImg;
    TankUtils::tkuGetSpriteHolderRes(
        "icon_item", currencyIcon(type),
        [image](const TankUtils::SpritePtr& sprite) {
            if (auto* img = image.get(); img && sprite) {
                img->setSprite(sprite->name);
                img->setEnabled(true);
            }
        },
        false);
    // The entry must be queued before the label is drawn below, so that this change is among those
    // held back from the shown amount.
    cndList.push_back({engine::Ref<ObjectCache>(cn), changedVal, type, label});
    Invoke("InvokeShow", isDelay);
    show(label, balanceBeforeQueued(amountOf(type), type, cndList));
}

// Plays the oldest queued notice. Entries leave in the order they were queued, whichever scheduled
// call is running, and a call that finds the queue empty does nothing.
void UIUserInfo::InvokeShow() {
    if (cndList.empty()) return;
    // A copy, because erasing the front would leave a reference dangling. The entry is erased
    // before the label is drawn, so its change no longer counts as queued and the amount moves
    // now.
    const CostNoticeData first = cndList.front();
    cndList.erase(cndList.begin());
    show(first.txt, balanceBeforeQueued(amountOf(first.type), first.type, cndList));
    // The queue holds the general ObjectCache type, so the cast checks that the object is a
    // CostNotice before its animation is used.
    if (auto* cn = dynamic_cast<CostNotice*>(first.cn.get()))
        if (auto* ani = cn->costAni.get()) ani->Play("ScenceTopAnimat");
}

void UIUserInfo::ClearCostNotice() {
    find(DDPartTrans, transform(), "JewePart");
    find(CoinPartTrans, transform(), "CoinPart");
    auto* pool = ObjectCachePool::instance();
    if (!pool) return;
    for (engine::Transform* part : {DDPartTrans.get(), CoinPartTrans.get()}) {
        if (!part) continue;
        // Goes from the last child to the first, so that a child leaving the part when it is
        // stored doesn't shift the indices still to be visited. Children without a CostNotice are
        // left alone.
        for (int i = part->childCount() - 1; i >= 0; --i) {
            auto* notice = part->GetChild(i)->gameObject()->GetComponent<CostNotice>();
            if (!notice) continue;
            Logger::LogWarning("costNotice", "yellow");
            pool->Store(engine::Ref<ObjectCache>(notice), false);
        }
    }
}

}  // namespace game
