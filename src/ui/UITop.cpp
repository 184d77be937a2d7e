/*
 * Keeps a strip of player values up to date and plays a notice for each currency change. Start
 * subscribes to the player events and fills the labels once; from then on the handlers read the
 * current value again from the player or the value service, and use the event's amount for little
 * more than the notice. A delayed notice waits in cndList, and its label shows the balance without
 * the waiting changes until InvokeShow plays it. The click handlers open windows through UIManager
 * or Lua.
 */
#include "ui/UITop.h"

#include <fmt/format.h>

#include <functional>

#include "base/Services.h"
#include "core/Callback.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/MemberListener.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataMilitary.h"
#include "data/HelperService.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lua/LuaHelper.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "ui/UIManager.h"
#include "ui/UiPlayerValues.h"
#include "ui/Window.h"

namespace game {
namespace {

using E = GameEvents;

// Reads the balance at the moment of the call; the keys used here are "crystal", "dollar", "medal"
// and "chestkey".
std::int64_t amountOf(const std::string& key) {
    return Services::current().get<UiPlayerValues>().currency(key);
}

// A label that is not assigned or no longer exists is passed over, so callers need no check of
// their own.
void show(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->setText(text);
}

void show(const engine::Ref<engine::ui::Text>& label, std::int64_t value) {
    show(label, std::to_string(value));
}

// Fetches `name` from the icon bundle `bundle` and sets it on `image` (enabled) when it arrives, if the
// image still exists then; `arrived` runs on the answer either way.
void loadIcon(const engine::Ref<engine::ui::Image>& image, const std::string& bundle, const std::string& name,
              std::function<void()> arrived) {
    // The callback holds its own copy of the reference, since the answer may come after loadIcon
    // has returned.
    Services::current().get<HelperService>().loadSprite(
        bundle, name, [image, arrived = std::move(arrived)](const std::string& sprite) {
            // An empty name means the bundle had no such picture; the image then keeps its present
            // sprite and enabled state.
            if (auto* shown = image.get(); shown && !sprite.empty()) {
                shown->setSprite(sprite);
                shown->setEnabled(true);
            }
            arrived();
        });
}

}  // namespace

void UITop::describe(engine::TypeBuilder<UITop>& t) {
    t.field("UserNameLabel", &UITop::UserNameLabel)
        .field("DD", &UITop::DD)
        .field("Coin", &UITop::Coin)
        .field("UserContry", &UITop::UserContry)
        .field("UserLvLabel", &UITop::UserLvLabel)
        .field("UserLv2Count", &UITop::UserLv2Count)
        .field("UserLvCount", &UITop::UserLvCount)
        .field("UserLvImg", &UITop::UserLvImg)
        .field("UserExp", &UITop::UserExp)
        .field("VipIcon", &UITop::VipIcon)
        .field("VipLable", &UITop::VipLable)
        .field("windowObj", &UITop::windowObj)
        .field("roomCostAni", &UITop::roomCostAni)
        .field("roomCostTx", &UITop::roomCostTx)
        .field("TankCard", &UITop::TankCard)
        .field("ChipText", &UITop::ChipText)
        .field("MedalText", &UITop::MedalText)
        .field("ChestKeyText", &UITop::ChestKeyText)
        .field("CostNotice", &UITop::CostNotice)
        .field("DDPartTrans", &UITop::DDPartTrans)
        .field("EdalPartTrans", &UITop::EdalPartTrans)
        .field("CoinPartTrans", &UITop::CoinPartTrans)
        .field("ChestKeyPartTrans", &UITop::ChestKeyPartTrans)
        .method("InvokeShow", &UITop::InvokeShow)
        .method("ShowOpenVipMaxWindow", &UITop::ShowOpenVipMaxWindow)
        .method("OpenBuyPowerWindow", &UITop::OpenBuyPowerWindow)
        .method("OpenUserInforWindow", &UITop::OpenUserInforWindow)
        .method("OpenLvHelpWindow", &UITop::OpenLvHelpWindow)
        .method("OnClickBuyDD", &UITop::OnClickBuyDD)
        .method("OnClickBuyCoin", &UITop::OnClickBuyCoin);
}

// One list serves both adding and removing, so a listener entered here is also taken off in
// OnDestroy.
void UITop::subscribe(bool add) {
    listenMember<>(add, gameEventName(E::EVT_PLY_NICKNAME_UPDATE), this, &UITop::onName);
    listenMember<std::int64_t>(add, gameEventName(E::EVT_PLY_DD_UPDATE), this, &UITop::onCrystal);
    listenMember<std::int64_t>(add, gameEventName(E::EVT_PLY_COIN_UPDATE), this, &UITop::onDollar);
    listenMember<std::int64_t>(add, gameEventName(E::EVT_PLY_EDAL_UPDATE), this, &UITop::onMedal);
    listenMember<std::int64_t>(add, gameEventName(E::EVT_PLY_CHESTKEY_UPDATE), this, &UITop::onChestKey);
    listenMember<std::int64_t, std::string, float>(add, gameEventName(E::EVT_PLY_ECC_UPDATE), this,
                                                   &UITop::onCostNotice);
    listenMember<>(add, gameEventName(E::EVT_USER_VIP_UPDATE), this, &UITop::onVip);
    listenMember<>(add, gameEventName(E::EVT_USER_SCORE_UPDATE), this, &UITop::onLevel);
    listenMember<>(add, gameEventName(E::EVT_ITM_UPDATE), this, &UITop::onItems);
}

// Fills the strip through the event handlers themselves. The amount 0 stands for "no change", so
// the currency handlers just write their labels.
void UITop::Start() {
    subscribe(true);
    onLevel();
    onCrystal(0);
    onDollar(0);
    onMedal(0);
    onName();
    onChestKey(0);
    onVip();
    onItems();
}

void UITop::OnDestroy() {
    subscribe(false);
}

// Fallback for anchors the prefab leaves unassigned. It covers the crystal and coin anchors only;
// without EdalPartTrans a medal change gets no notice.
void UITop::findAnchors() {
    if (!DDPartTrans) DDPartTrans = transform()->Find("UserInfoPart/JewePart");
    if (!CoinPartTrans) CoinPartTrans = transform()->Find("UserInfoPart/CoinPart");
}

// Notices left hanging under the anchors from before the strip was disabled go back to the pool.
void UITop::OnEnable() {
    findAnchors();
    clearNotices(DDPartTrans.get());
    clearNotices(CoinPartTrans.get());
}

void UITop::clearNotices(engine::Transform* anchor) {
    auto* pool = ObjectCachePool::instance();
    if (!anchor || !pool) return;
    // Counts down so that the indexes still to visit stay right if storing a notice takes it off
    // the anchor. Children without an ObjectCache belong to the layout and stay.
    for (int i = anchor->childCount() - 1; i >= 0; --i) {
        auto* cache = anchor->GetChild(i)->gameObject()->GetComponent<ObjectCache>();
        if (!cache) continue;
        Logger::LogWarning("costNotice", "yellow");
        pool->Store(engine::Ref<ObjectCache>(cache), false);
    }
}

// Fills the rank from the military table and the level from the user's data; the rank is skipped
// when its table or row is absent, the level is not. At level 7 with 150 of 600 experience the
// labels read "LV.7" and "8", and the bar stands at 0.25.
void UITop::onLevel() {
    Player* player = Player::current();
    if (!player || !player->user) return;
    const auto& user = *player->user;
    auto& data = DataAccessor::instance();
    if (auto military = data.mltGetData()) {
        const std::string id = military->MilitaryIdSelect(user.militaryrank());
        if (auto row = military->MilitaryGet(id)) {
            show(UserLvLabel, Localization::Get(row->militaryName));
            // The rank's picture lives in the military icon bundle.
            if (auto* img = UserLvImg.get(); img && img->gameObject()->activeInHierarchy())
                loadIcon(UserLvImg, "icon_military", row->militaryIcon, [] {});
        }
    }
    show(UserLvCount, fmt::format("LV.{0}", user.lv()));
    const auto config = data.configGetData();
    const int maxLv = config ? config->dtcGetUserMaxLevel() : 0;
    // Without a config maxLv is 0, which no level of zero or more is below, so config can be
    // dereferenced inside this branch.
    if (user.lv() < maxLv) {
        if (auto* t = UserLv2Count.get()) t->gameObject()->SetActive(true);
        show(UserLv2Count, std::to_string(user.lv() + 1));
        if (auto* s = UserExp.get()) {
            s->gameObject()->SetActive(true);
            // A level that needs no experience shows a full bar rather than dividing by zero.
            const auto need = static_cast<float>(config->dtcGetUserLevelUpExp(user.lv()));
            s->setValue(need > 0 ? static_cast<float>(user.exp()) / need : 1.0f);
        }
    } else {
        show(UserLv2Count, std::to_string(maxLv));
        if (auto* t = UserLv2Count.get()) t->setEnabled(false);
        if (auto* s = UserExp.get()) s->gameObject()->SetActive(false);
    }
}

// The label takes the balance from the value service; the amount only decides whether missing
// anchors are looked up again.
void UITop::onCrystal(std::int64_t change) {
    show(DD, amountOf("crystal"));
    if (change != 0) findAnchors();
}

void UITop::onDollar(std::int64_t change) {
    show(Coin, amountOf("dollar"));
    if (change != 0) findAnchors();
}

void UITop::onMedal(std::int64_t) {
    show(MedalText, amountOf("medal"));
}

// Shows holding and limit together, such as "3/10"; without a logged-in user the limit is 0.
void UITop::onChestKey(std::int64_t) {
    Player* player = Player::current();
    const int limit = player && player->user ? player->user->chestkeylimit() : 0;
    show(ChestKeyText, fmt::format("{0}/{1}", amountOf("chestkey"), limit));
}

// The flag is requested again along with the name; nothing else in the strip asks for it.
void UITop::onName() {
    Player* player = Player::current();
    if (player) show(UserNameLabel, player->plyGetName());
    loadFlag();
}

void UITop::loadFlag() {
    Player* player = Player::current();
    if (!UserContry || !player || !player->user) return;
    // The flag may arrive after the strip is gone; the weak reference then finds nothing.
    engine::Ref<engine::ui::Image> target = UserContry;
    Services::current().get<HelperService>().loadFlag(player->user->country(),
                                                      [target](const std::string& sprite) {
                                                          if (auto* img = target.get())
                                                              img->setSprite(sprite);
                                                      });
}

void UITop::onVip() {
    Player* player = Player::current();
    if (auto* icon = VipIcon.get(); icon && player && player->user) {
        icon->setSprite(Services::current().get<HelperService>().vipIconSprite(player->user->vip()));
        // White leaves the sprite's own colours untinted.
        icon->setColor(glm::vec4(1.0f));
    }
    // The label is blanked whether or not there is a player: the icon alone shows the level.
    show(VipLable, "");
}

void UITop::onItems() {
    auto& values = Services::current().get<UiPlayerValues>();
    show(TankCard, values.itemCount("4020"));
    show(ChipText, values.itemCount("4735"));
}

// Picks anchor and label by currency, takes a notice from the pool and, once its picture has
// arrived, plays or queues it. Keys other than the three handled here are ignored, and so is a
// change of 0. Nothing is shown either without an anchor, a notice template or the pool.
void UITop::onCostNotice(std::int64_t change, std::string key, float delay) {
    engine::Transform* anchor = nullptr;
    engine::Ref<Text> label;
    if (key == "dollar") {
        anchor = CoinPartTrans.get();
        label = Coin;
    } else if (key == "crystal") {
        anchor = DDPartTrans.get();
        label = DD;
    } else if (key == "medal" && EdalPartTrans) {
        // The medal label counts with its notice; ChipText shows an item count, not medals.
        anchor = EdalPartTrans.get();
        label = MedalText;
    } else {
        return;
    }
    // Taken now and carried into the callback, so the label later shows the balance that belongs
    // to this change, whatever happens while the picture loads.
    const std::int64_t value = amountOf(key);
    auto* pool = ObjectCachePool::instance();
    if (change == 0 || !anchor || !CostNotice || !pool) return;
    const char* icon = key == "dollar" ? "ui_coin" : key == "medal" ? "icon_4734" : "ui_jewe";
    ObjectCache* notice = pool->ocpNewDefault(CostNotice->name(), CostNotice.get(), anchor, glm::vec3(0.0f));
    // A pooled notice may come back with the scale its last use left.
    notice->transform()->setLocalScale({1, 1, 1});
    // The strip and the notice may both be gone when the picture arrives; the callback checks
    // these references instead of holding raw pointers.
    engine::Ref<ObjectCache> cell(notice);
    engine::Ref<UITop> self(this);
    auto* img = notice->GetComponentInChildren<engine::ui::Image>();
    if (img) img->setEnabled(false);  // a reused notice may still hold another currency's picture
    // The currency's picture comes from the item icons' bundle, as every item icon does; the notice plays
    // once it has arrived (a picture the bundle lacks leaves the notice without one).
    loadIcon(engine::Ref<engine::ui::Image>(img), "icon_item", icon,
             [self, cell, change, key, label, delay, value] {
                 auto* top = self.get();
                 auto* shown = cell.get();
                 if (!top || !shown) return;
                 if (auto* tx = shown->GetComponentInChildren<Text>()) tx->setText(costNoticeText(change));
                 // Without a delay nothing is queued: the notice plays at once and the label jumps
                 // to the new balance.
                 if (delay == 0) {
                     if (auto* ani = shown->GetComponentInChildren<engine::Animator>())
                         ani->Play("ScenceTopAnimat");
                     show(label, value);
                     return;
                 }
                 // Queued before the label is written below, so that this change is itself among
                 // those held back from the label until InvokeShow plays its notice.
                 top->cndList.push_back({cell, change, key, label});
                 // The method is called by name; the string has to stay equal to the one
                 // registered in describe.
                 top->Invoke("InvokeShow", delay);
                 show(label, balanceBeforeQueued(value, key, top->cndList));
             });
}

// Runs once for each queued notice and takes the oldest. The entry leaves the queue before the
// label is computed, which is what lets its amount appear now. An empty queue is ignored.
void UITop::InvokeShow() {
    if (cndList.empty()) return;
    // A copy, because the erase on the following line destroys the element.
    const CostNoticeData first = cndList.front();
    cndList.erase(cndList.begin());
    // Only the queued changes of the same currency are still to come for this label.
    show(first.txt, balanceBeforeQueued(amountOf(first.type), first.type, cndList));
    // The notice may be gone by now; the label has been brought up to date regardless.
    if (auto* notice = first.cn.get())
        if (auto* ani = notice->GetComponentInChildren<engine::Animator>()) ani->Play("ScenceTopAnimat");
}

// Common to the strip's own window buttons: click sound, zoom tween, no parameters. Only
// pointwhere differs between them.
void UITop::openWindow(const std::string& name, bool pointwhere) {
    LuaHelper::playUISound("ui_button_click");
    UIManager::ShowRequest request;
    request.tweenType = TweenType::ZOOM;
    request.pointwhere = pointwhere;
    UIManager::UIMShowWindow(name, nullptr, request);
}

void UITop::ShowOpenVipMaxWindow() {
    openWindow("OpenVipMaxWindow", true);
}

void UITop::OpenBuyPowerWindow() {
    openWindow("BuyPowerMaxWindow", false);
}

void UITop::OpenUserInforWindow() {
    openWindow("UserInfoMaxWindow", true);
}

// Recharging is opened by the Lua window manager rather than UIManager; tabKey travels in a table
// and tells the window which tab is meant.
void UITop::openRecharge(const char* tabKey) {
    LuaHelper::playUISound("ui_button_click");
    Util::CallMethodP("LuaUIManager.Open", "RechargeWindow", Util::NewTextTable({{"tabKey", tabKey}}), {}, {},
                      1);
}

// The tab is called "dd" here, while amountOf knows the same currency as "crystal"; the two names
// cannot be swapped.
void UITop::OnClickBuyDD() {
    openRecharge("dd");
}

void UITop::OnClickBuyCoin() {
    openRecharge("dollar");
}

}  // namespace game
