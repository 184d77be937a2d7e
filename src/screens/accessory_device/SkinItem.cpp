/*
 * Drives one cell of the skin list. itemRefresh takes the skin's row and shop entry, then
 * StateChange compares the player's record of the skin with server time and settles on a state
 * word in eventString; CheckCondition supplies the word for skins not held or run out.
 * ConditionOper turns it into the condition line and the action in beCb, which ButtonEvent runs.
 * Requests go out through skinHandle, and EVT_SKIN_UPDATE brings the cell back to StateChange. For
 * a timed skin CountDown also refreshes the time left each minute.
 */
#include "screens/accessory_device/SkinItem.h"

#include <cmath>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataMilitary.h"
#include "data/DataQuest.h"
#include "data/DataScore.h"
#include "data/DataShop.h"
#include "data/DataSkin.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "helpers/ShopFragments.h"
#include "net/Player.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/skin.h"
#include "protocol/account_items/user.h"
#include "screens/garage/EquipBuyGuard.h"
#include "screens/garage/EquipInfoView.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "services/ModuleServices.h"

namespace game {
namespace {

using namespace garage_ui;

// Server time in whole seconds, the unit lefttime() is compared in: 1500999 ms gives 1500. Without
// a player it is 0, so a record with a positive lefttime() then counts as still running.
int nowSeconds() {
    const Player* player = Player::current();
    return player ? static_cast<int>(player->plyGetCurSeverTime() / 1000) : 0;
}

int discountedPrice(const ShopItemInfo& row) {
    const auto prices = EquipInfoView::pricesOf(row.shopno);
    return prices.empty() ? 0 : prices.front().second.price;
}

// One skin request at a time per shop entry or record; the next skin update ends the wait.
std::string pendingKey(const std::string& what) {
    return "skin:" + what;
}

}  // namespace

// Both handlers are members because objDisable has to remove the same ones objEnable added. They
// capture this, so they are valid only as long as the cell is.
SkinItem::SkinItem()
    : skinsChanged_([this] { StateChange(); }), tried_([this](std::string id) { tryStateChange(id); }) {}

void SkinItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
    Messenger::AddListener(eventKey(GameEvents::EVT_SKIN_UPDATE), skinsChanged_);
    Messenger::AddListener(eventKey(GameEvents::EVT_TRY_SKIN), tried_);
}

void SkinItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    Messenger::RemoveListener(eventKey(GameEvents::EVT_SKIN_UPDATE), skinsChanged_);
    Messenger::RemoveListener(eventKey(GameEvents::EVT_TRY_SKIN), tried_);
}

void SkinItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<SkinItemData>(&value);
    if (!row || !row->skinData) return;
    itemdata = *row;
    skinInfoData = row->skinData;
    skinID = skinInfoData->skinID;
    shopInfoData = DataAccessor::instance().shopGetData()->getSkinItemInfo(skinID);
    frag_ = shopInfoData ? shopFragmentsOf(*shopInfoData, "skin " + skinID) : decltype(frag_){};
    setText(itemNameTx, Localization::Get(skinInfoData->skinName));
    iconName = skinInfoData->iconName;
    loadIcon(itemIconImg, "icon_skin", iconName);
    // A reused cell must not keep the state of the skin it showed before.
    eventString = "Buy";
    StateChange();
}

// Recomputes the state from the player's record of the skin. lefttime() is an end time in server
// seconds, or -1 for a skin held for good: with lefttime() 5000 at server time 4400, secondstmp is
// 600. Without a record the shop conditions decide; a held skin gives "Disboard" when in use and
// "Equip" when not, unless its time is up.
void SkinItem::StateChange() {
    EquipBuyGuard::end();
    auto* services = ModuleServices::current();
    sk = services ? services->skinHandle.getSkin(skinID) : nullptr;
    auto* mark = equipImg.get();
    const auto inUse = [&](bool on) {
        if (mark) mark->gameObject()->SetActive(on);
    };
    if (!sk) {
        inUse(false);
        setActive(usefulObj, false);
        CheckCondition();
        ConditionOper();
        return;
    }
    secondstmp = sk->lefttime() - nowSeconds();
    // Has to come before the tests on secondstmp: -1 less the current time is negative and would
    // read as run out. No countdown is started, as this time text does not change.
    if (sk->lefttime() == -1) {
        inUse(sk->used() == 1);
        eventString = sk->used() == 1 ? "Disboard" : "Equip";
        ConditionOper();
        UsefulTimeChange();
        return;
    }
    if (sk->used() == 1) {
        inUse(true);
        eventString = "Disboard";
    } else {
        inUse(false);
        if (secondstmp < 1)
            CheckCondition();
        else
            eventString = "Equip";
    }
    ConditionOper();
    // The earlier countdown is stopped first, so repeated updates do not leave several running on
    // one cell. When time is left, the first pass of CountDown writes the time text, which is not
    // done here.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(CountDown());
}

// Picks the condition to show. The first limit that is not neutral (1 for the level, 0 for the
// numeric ones after it) decides, and the rest are not looked at. With userLvlimit 10 and viplimit
// 3, a level 8 player gets "Lv", while a level 12 player keeps the word already in eventString,
// "Buy" after a fresh fill.
void SkinItem::CheckCondition() {
    const auto* row = shopInfoData.get();
    if (!row) return;
    if (row->userLvlimit != 1) {
        const Player* player = Player::current();
        if (player && player->user && player->user->lv() < row->userLvlimit) eventString = "Lv";
        return;
    }
    const Player* player = Player::current();
    if (row->viplimit != 0) {
        if (row->viplimit >= 1) eventString = "Vip";
        return;
    }
    if (row->usertermlv != 0) {
        if (player && player->user && player->user->termlv() >= 1) eventString = "Termscore";
        return;
    }
    if (HelperUtils::hlpObjectToInt(row->militaryid) != 0) {
        eventString = "Militay";
        return;
    }
    if (row->goldcuplimit != 0) {
        if (row->goldcuplimit >= 1) eventString = "Goldcup";
        return;
    }
    if (row->legionlimit != 0) {
        if (row->legionlimit >= 1) eventString = "Legion";
        return;
    }
    if (!row->achievement.empty()) {
        eventString = "Achievement";
        return;
    }
    eventString = row->activedesp.empty() ? "Buy" : "active";
}

// 5 at 70 percent is 350 / 100 = 3.5, shown as 4. An integer division would drop the fraction
// before ceil could round it up.
int SkinItem::exchangeCount(int count, int percent) {
    return static_cast<int>(std::ceil(static_cast<float>(count * percent) / 100.0f));
}

// Starts from the locked look, with no action, the button image and shadow off and a white label.
// Only "Buy", "Disboard" and "Equip" call activeButton; in the other states a click finds beCb
// empty. Unlike showTxStr, priceIconNameStr is not cleared here and keeps its last value until a
// branch sets it, which must happen before showPriceIconTx reads it.
void SkinItem::ConditionOper() {
    beCb = nullptr;
    auto* button = buyBtnImg.get();
    if (button) button->setEnabled(false);
    auto* label = buyBtnTx.get();
    auto* shadow = label ? label->gameObject()->GetComponent<engine::ui::Shadow>() : nullptr;
    if (label) label->setColor({1, 1, 1, 1});
    if (shadow) shadow->setEnabled(false);
    const auto activeButton = [&] {
        if (button) button->setEnabled(true);
        if (shadow) shadow->setEnabled(true);
        if (label) label->setColor(defalutBuyTxColor);
    };
    const auto* row = shopInfoData.get();
    const auto& data = DataAccessor::instance();
    showTxStr.reset();
    const std::string key = eventString;
    if (key == "Buy") {
        activeButton();
        if (!row) {
            priceIconNameStr.reset();
            showPriceIconTx(std::nullopt);
            return;
        }
        if (frag_.empty()) {
            const int type = row->shopPrices.empty() ? 0 : row->shopPrices[0].priceType;
            const std::string shopno = row->shopno;
            const int validTime = row->shopPrices.empty() ? 0 : row->shopPrices[0].validTime;
            const int price = discountedPrice(*row);
            // Holds copies of the entry number and period, so the request is for the offer shown
            // when the button was set up. The entry is marked pending before the request goes out,
            // and the check in beCb then turns further clicks away until StateChange ends the
            // wait.
            const auto purchase = [shopno, validTime] {
                if (auto* s = ModuleServices::current()) {
                    EquipBuyGuard::begin(pendingKey(shopno));
                    s->skinHandle.sevBuySkinRequest(shopno, validTime);
                }
            };
            if (type == 2) {
                priceIconNameStr = "ui_jewe";
                beCb = [price, purchase, this] {
                    if (!EquipBuyGuard::pending(pendingKey(shopInfoData ? shopInfoData->shopno : "")))
                        HelperUtils::hlpBuyDDLimit(price, purchase, isTur, nullptr);
                };
            } else if (type == 1) {
                priceIconNameStr = "ui_coin";
                beCb = [price, purchase, this] {
                    if (!EquipBuyGuard::pending(pendingKey(shopInfoData ? shopInfoData->shopno : "")))
                        HelperUtils::hlpBuyCoinLimit(price, purchase, isTur, nullptr, nullptr);
                };
            }
            showTxStr = std::to_string(price);
            showPriceIconTx(std::string("icon_item"));
            return;
        }
        std::string bundle = "icon_item";
        const int percent = HelperUtils::hlpGetDisCount(row->shopno);
        // The line shows one cost entry: each pass overwrites the icon, action and count of the
        // one before, so the last entry stays. The count on display is scaled by the discount
        // percentage, while exchange gets the full count.
        for (const auto& [itemid, count] : frag_) {
            std::optional<std::string> icon, des;
            HelperUtils::GetUnKnowIdResourceAndDes(itemid, count, count, bundle, icon, des);
            priceIconNameStr = icon;
            const std::string id = itemid;
            const int needed = count;
            beCb = [this, id, needed] { exchange(id, needed); };
            showTxStr = std::to_string(exchangeCount(count, percent));
        }
        showPriceIconTx(bundle);
        return;
    }
    if (key == "Disboard" || key == "Equip") {
        activeButton();
        priceIconNameStr.reset();
        showTxStr = Localization::Get(key == "Disboard" ? "ui_accessory_equiped" : "ui_equip_puton_button");
        // The record's own id, not skinID, goes to the server and also serves as the pending key.
        // Both words send the same request; here they differ only in the label.
        const std::string id = sk ? sk->id().value_or("") : std::string();
        beCb = [id] {
            auto* s = ModuleServices::current();
            if (!s || id.empty() || EquipBuyGuard::pending(pendingKey(id))) return;
            EquipBuyGuard::begin(pendingKey(id));
            s->skinHandle.sevUseSkinRequest(id);
        };
        showPriceIconTx(std::nullopt);
        return;
    }
    if (!row) return;
    if (key == "Lv") {
        priceIconNameStr.reset();
        showTxStr = formatComposite("LV {0}", {std::to_string(row->userLvlimit)});
        showPriceIconTx(std::nullopt);
    } else if (key == "Vip") {
        priceIconNameStr.reset();
        // With no icon name set this call hides the image, so the VIP picture has to be switched
        // on after it, not before.
        showPriceIconTx(std::nullopt);
        if (auto* image = conditionObj1Img.get()) {
            image->gameObject()->SetActive(true);
            if (const auto sprite = HelperUtils::GetVipIconSprite(row->viplimit)) {
                image->setSprite(sprite->name);
                image->setEnabled(true);
            }
        }
    } else if (key == "Termscore") {
        const auto score = data.scoGetData()->ScoreGet(HelperUtils::scoreIdGet(row->usertermlv));
        priceIconNameStr = score ? std::optional<std::string>(score->scoreIcon) : std::nullopt;
        showPriceIconTx(std::string("icon_score"));
    } else if (key == "Militay") {
        const auto rank = data.mltGetData()->MilitaryGet(row->militaryid);
        priceIconNameStr = rank ? std::optional<std::string>(rank->militaryIcon) : std::nullopt;
        showTxStr = rank ? Localization::Get(rank->militaryName) : std::string();
        if (auto* image = conditionObj1Img.get())
            if (auto* layout = image->gameObject()->GetComponent<engine::ui::LayoutElement>())
                layout->preferredWidth = 0;
        showPriceIconTx(std::string("icon_military"));
    } else if (key == "Goldcup") {
        priceIconNameStr = "ui_goldcup";
        showTxStr = std::to_string(row->goldcuplimit);
        showPriceIconTx(std::string("icon_item"));
    } else if (key == "Legion") {
        priceIconNameStr.reset();
        showTxStr =
            formatComposite(Localization::Get("ui_skin_item_add_legion"), {std::to_string(row->legionlimit)});
        showPriceIconTx(std::nullopt);
    } else if (key == "Achievement") {
        priceIconNameStr.reset();
        std::string quest;
        try {
            quest = Localization::Get(data.questGetData()->getQuestName(row->achievement));
        } catch (const std::exception&) {
            engine::Debug::LogWarning("skin " + skinID + ": no quest " + row->achievement);
        }
        showTxStr = formatComposite(Localization::Get("ui_skin_item_finsh_quest"), {quest});
        showPriceIconTx(std::nullopt);
    } else if (key == "active") {
        priceIconNameStr.reset();
        showTxStr = Localization::Get(row->activedesp);
        showPriceIconTx(std::nullopt);
    }
}

// Draws priceIconNameStr and showTxStr and hides the one without a value. bundle says where the
// icon is loaded from; a name without a bundle leaves the image object active with its picture
// off. Text is left-aligned beside an icon and centred when alone.
void SkinItem::showPriceIconTx(const std::optional<std::string>& bundle) {
    if (auto* image = conditionObj1Img.get()) {
        image->gameObject()->SetActive(priceIconNameStr.has_value());
        if (priceIconNameStr) {
            if (bundle)
                loadIcon(conditionObj1Img, *bundle, *priceIconNameStr);
            else
                image->setEnabled(false);
        }
    }
    if (auto* text = conditionObj1Txt.get()) {
        text->gameObject()->SetActive(showTxStr.has_value());
        if (showTxStr) text->setText(*showTxStr);
        text->setAlignment(priceIconNameStr && showTxStr ? engine::ui::TextAnchor::MiddleLeft
                                                         : engine::ui::TextAnchor::MiddleCenter);
    }
}

// Works the time out afresh from server time instead of subtracting, so a late tick causes no
// drift. Once the time is up, the shop condition takes over the line, and the secondstmp below 1
// left behind is what ends CountDown.
void SkinItem::UsefulTimeChange() {
    if (!sk) {
        setActive(usefulObj, false);
        return;
    }
    setActive(usefulObj, true);
    if (sk->lefttime() == -1) {
        setText(usefulTimeTx, Localization::Get("ui_item_right_forever"));
        return;
    }
    secondstmp = sk->lefttime() - nowSeconds();
    if (secondstmp < 1) {
        setActive(usefulObj, false);
        CheckCondition();
        ConditionOper();
        return;
    }
    if (auto* t = usefulTimeTx.get()) t->setEnabled(true);
    // 86400 seconds, one whole day, is the first value written by hlpGetCountDownTimeStringDH;
    // 86399 still goes to hlpGetCountDownTimeStringHM.
    setText(usefulTimeTx, secondstmp > 86399 ? HelperUtils::hlpGetCountDownTimeStringDH(secondstmp, false)
                                             : HelperUtils::hlpGetCountDownTimeStringHM(secondstmp, false));
}

// UsefulTimeChange renews secondstmp on each pass, and the second test saves a last wait once it
// has run out. Clearing countdown_ at the end keeps StateChange from stopping a routine that is
// already over.
engine::Routine SkinItem::CountDown() {
    while (secondstmp > 0) {
        UsefulTimeChange();
        if (secondstmp <= 0) break;
        co_await engine::WaitForSeconds{60.0};
    }
    countdown_ = {};
}

// Asks for the exchange, or broadcasts a message naming the item the player is short of. -1 goes
// where a money purchase passes its valid time.
void SkinItem::exchange(const std::string& itemid, int count) {
    auto* services = ModuleServices::current();
    if (!services || !shopInfoData) return;
    const auto held = services->itmHandle.itmGetItem(itemid);
    // Enough is what the server takes: the full count of the cost entry.
    if (held && held->total() >= count) {
        const std::string key = pendingKey(shopInfoData->shopno);
        if (EquipBuyGuard::pending(key)) return;
        EquipBuyGuard::begin(key);
        services->skinHandle.sevBuySkinRequest(shopInfoData->shopno, -1);
        return;
    }
    std::optional<std::string> name;
    HelperUtils::GetTypeName(itemid, name);
    Messenger::Broadcast(
        gameEventKey(GameEvents::EVT_UI_MESSAGE_POP),
        formatComposite(Localization::Get("ui_not_enough"), {Localization::Get(name.value_or(""))}), false);
}

// Each listening cell gets the id, so the one showing the tried skin turns its mark on and the
// others turn theirs off. The sound depends on the match, or one choice would play it once per
// cell.
void SkinItem::tryStateChange(const std::string& skinid) {
    const bool mine = !skinid.empty() && skinid == skinID;
    if (mine) HelperUtils::playUISound("ui_select_tank", std::nullopt);
    if (auto* mark = tryImg.get()) mark->gameObject()->SetActive(mine);
}

void SkinItem::ButtonEvent() {
    HelperUtils::playUISound("ui_form_item2", std::nullopt);
    if (beCb) beCb();
}

// The cell does not mark itself: the broadcast comes back to its own tryStateChange, and it also
// reaches SkinWindow, which changes the background picture.
void SkinItem::ButtonEvent2() {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_TRY_SKIN), skinID, false);
}

// Sets the mark without a broadcast, so no sound plays and the marks of other cells stay as they
// are.
void SkinItem::defautItem() {
    if (auto* mark = tryImg.get()) mark->gameObject()->SetActive(true);
}

void SkinItem::describe(engine::TypeBuilder<SkinItem>& t) {
    t.field("itemNameTx", &SkinItem::itemNameTx)
        .field("itemIconImg", &SkinItem::itemIconImg)
        .field("usefulObj", &SkinItem::usefulObj)
        .field("usefulTimeTx", &SkinItem::usefulTimeTx)
        .field("equipImg", &SkinItem::equipImg)
        .field("tryImg", &SkinItem::tryImg)
        .field("conditionObj1", &SkinItem::conditionObj1)
        .field("conditionObj1Img", &SkinItem::conditionObj1Img)
        .field("conditionObj1Txt", &SkinItem::conditionObj1Txt)
        .field("buyBtnImg", &SkinItem::buyBtnImg)
        .field("buyBtnTx", &SkinItem::buyBtnTx)
        .field("isTur", &SkinItem::isTur)
        .method("ButtonEvent", &SkinItem::ButtonEvent)
        .method("ButtonEvent2", &SkinItem::ButtonEvent2);
}

}  // namespace game
