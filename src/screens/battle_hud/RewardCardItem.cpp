/*
 * Choosing a card only sends a request; the card turns when EVT_ROOM_OVER_REWARD arrives with its
 * number. Every card listens to that same event from Awake to OnDestroy and picks out its own
 * answer, then fills in the player's name and the reward before the turning animation starts. The
 * ranking row at the end is independent of the cards: it is filled from one damage entry and looks
 * its player up among the room's members.
 */
#include "screens/battle_hud/RewardCardItem.h"

#include "battle/flow/DPSbeKilled.h"
#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/EquipInfo.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_user.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

// Seconds in a day, the point where a duration changes format: 86399 still goes to the hours,
// minutes and seconds text, 86400 to the one that starts with days.
constexpr int kDay = 86400;

// The icons of the currency-like rewards, by reward key.
const char* currencyIcon(const std::string& itemno) {
    // These keys are matched before the item and equipment tables are searched; null sends the
    // caller on to the tables.
    if (itemno == "exp") return "icon_exp";
    if (itemno == "crystal") return "ui_jewe";
    if (itemno == "medal") return "icon_4734";
    if (itemno == "chestkey") return "ui_chest_key";
    return nullptr;
}

std::int64_t ownId() {
    const Player* player = Player::current();
    return player && player->user ? player->user->id() : 0;
}

}  // namespace

// Bound once here, so that Awake and OnDestroy add and remove the same callback.
RewardCardItem::RewardCardItem()
    : turned_(decltype(turned_)::bind(this, &RewardCardItem::RewardCardResponse)) {}

void RewardCardItem::Awake() {
    listenGameEvent(true, GameEvents::EVT_ROOM_OVER_REWARD, turned_);
    listening_ = true;
    if (CardCostText) {
        const auto& rows = DataAccessor::instance().configGetData()->rows();
        // Without this config row the text keeps what it already shows.
        if (const auto cost = rows.find("battle.over.cost")) CardCostText->setText(cost->configValue());
    }
    if (UserNameText) UserNameText->gameObject()->SetActive(false);
}

void RewardCardItem::OnDestroy() {
    if (listening_) listenGameEvent(false, GameEvents::EVT_ROOM_OVER_REWARD, turned_);
    listening_ = false;
}

// Numbers outside 1 to 8 are dropped without a sound or a request. The card's look does not change
// here, since another player's choice has to turn it in the same way, through RewardCardResponse.
void RewardCardItem::ChooseCard() {
    if (RewardCardId < kFirstCard || RewardCardId > kLastCard) return;
    HelperGeneral::hlpPlyButtonSound();
    myId = RewardCardId;
    if (RoomCaster::instance) RoomCaster::instance->sevRoomOverRewardRequest(RewardCardId);
}

void RewardCardItem::selectBg() {
    // myId belongs to this card alone and takes its number in ChooseCard, so the background marks
    // a card chosen on this client, not one turned by someone else.
    if (bg2Icon) bg2Icon->gameObject()->SetActive(myId == RewardCardId);
}

// What `count` means depends on the table: for currencies and items it is an amount, so 5 shows as
// "5"; for equipment it is a time, so 3600 shows as one hour. A key found nowhere leaves icon and
// text untouched.
void RewardCardItem::showReward(const std::string& itemno, std::int32_t count) {
    auto icon = [this](const std::string& sprite) {
        if (!RewardIcon) return;
        RewardIcon->setSprite(sprite);
        RewardIcon->setEnabled(true);
    };
    if (const char* sprite = currencyIcon(itemno)) {
        icon(sprite);
        if (RewardDes) RewardDes->setText(std::to_string(count));
        return;
    }
    const auto& data = DataAccessor::instance();
    if (const auto item = data.itmGetData()->datGetItem(itemno)) {
        icon(data.itmGetData()->datGetItemIcon(itemno).value_or(""));
        if (RewardDes) RewardDes->setText(std::to_string(count));
    }
    // A number of both tables shows as the equipment, a duration in seconds (0: for ever).
    if (const auto equip = data.eqpGetData()->eqpGetEquip(itemno)) {
        // Runs after the item branch on purpose and without an else, so its icon and text replace
        // those just set.
        icon(equip->icon);
        if (RewardDes)
            RewardDes->setText(count == 0      ? Localization::Get(std::string_view("ui_item_right_forever"))
                               : count >= kDay ? HelperTimeTexts::hlpGetCountDownTimeStringDHM(count)
                                               : HelperTimeTexts::hlpGetCountDownTimeStringHMS(count, false));
    }
}

void RewardCardItem::RewardCardResponse(std::int32_t count, std::int64_t userid, std::int32_t rewardcardid,
                                        std::string itemno, std::string star) {
    // The event reaches all cards, so each has to drop the answers meant for the others.
    if (rewardcardid != RewardCardId) return;
    if (CardCostObj) CardCostObj->SetActive(false);
    if (UserNameText) {
        const auto member = RoomCaster::instance ? RoomCaster::instance->rmGetMember(userid) : nullptr;
        // A player's name is shown as it stands, never read as markup.
        UserNameText->setSupportRichText(false);
        if (member) UserNameText->setText(member->name());
        UserNameText->gameObject()->SetActive(true);
    }
    // An answer without a reward still shows the name and turns the card.
    if (!itemno.empty()) showReward(itemno, count);
    HelperGeneral::hlpPlyButtonSound();
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->Play("PokerAnima");
}

void RewardCardItem::describe(engine::TypeBuilder<RewardCardItem>& t) {
    t.field("RewardCardId", &RewardCardItem::RewardCardId)
        .field("CardCostText", &RewardCardItem::CardCostText)
        .field("CardCostObj", &RewardCardItem::CardCostObj)
        .field("UserNameText", &RewardCardItem::UserNameText)
        .field("RewardIcon", &RewardCardItem::RewardIcon)
        .field("RewardDes", &RewardCardItem::RewardDes)
        .field("bg2Icon", &RewardCardItem::bg2Icon)
        .method("ChooseCard", &RewardCardItem::ChooseCard)
        .method("selectBg", &RewardCardItem::selectBg);
}

// A tank whose player is not among the room's members, or a missing room service, gives a null
// rudata: the name is emptied, so a reused row keeps no earlier one, and the highlight goes off.
// The damage is shown either way.
void DpsItem::refreshBossRank(const DPSbeKilled& entry) {
    rudata = RoomCaster::instance ? RoomCaster::instance->rmGetMember(entry.tankid) : nullptr;
    if (UserNameText) {
        UserNameText->setSupportRichText(false);
        UserNameText->setText(rudata ? rudata->name() : std::string());
    }
    if (UserDPSText) UserDPSText->setText(std::to_string(entry.dps));
    if (SelfBg) SelfBg->gameObject()->SetActive(rudata && rudata->id() == ownId());
}

void DpsItem::describe(engine::TypeBuilder<DpsItem>& t) {
    t.field("RankID", &DpsItem::RankID)
        .field("UserNameText", &DpsItem::UserNameText)
        .field("UserDPSText", &DpsItem::UserDPSText)
        .field("SelfBg", &DpsItem::SelfBg);
}

}  // namespace game
