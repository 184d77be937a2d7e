/*
 * Drives one pooled row of an invitation list. itemRefresh takes the player's data, chkInviteTime
 * restores or clears the invitation lock, and fill writes the texts, images and button. A click on
 * the button announces the invitation time, starts the ReduceTime countdown and sends the request.
 * isBegan means the countdown runs and invited means the player has joined meanwhile; the
 * countdown reads both and clears them at its end. Events are matched by guid, since each row
 * hears those of all players.
 */
#include "screens/team_match/PlayerItem.h"

#include <cmath>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataScore.h"
#include "data/HelperTimeTexts.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/HelperStanding.h"
#include "helpers/TankUtils.h"
#include "protocol/account_items/user.h"
#include "protocol/legion/legion_records.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/room_team/RoomTeam.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

using namespace team_match;

constexpr glm::vec4 kButtonGrey{0.17254902f, 0.17254902f, 0.17254902f, 1}, kWhite{1, 1, 1, 1},
    kFaded{1, 1, 1, 0.5f}, kFadedLevel{0.5803922f, 0.772549f, 0.9921569f, 0.5f};

// Works for both texts and images; a reference that is not set is skipped.
template <class G>
void tint(const engine::Ref<G>& graphic, glm::vec4 c) {
    if (auto* g = graphic.get()) g->setColor(c);
}

// Counterpart of the broadcast in inviteBtn that carries the guid and the invitation time. Sent
// when a refill finds no running lock, when a countdown ends and when SuccessInvite matches this
// row.
void broadcastRemove(std::int64_t id) {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_REMOVE_TIME), id, true);
}

}  // namespace

PlayerItem::PlayerItem()
    : joined_(Callback<std::int64_t>([this](std::int64_t id) { SuccessInvite(id); })),
      sent_(Callback<std::int64_t>([this](std::int64_t id) { SendInviteRes(id); })),
      left_(Callback<std::int64_t>([this](std::int64_t id) { MemberLeave(id); })) {}

// Fractions are cut off: 12.9 gives 12. Invitation times are compared with this value, so both
// sides must come from this same clock.
std::int32_t PlayerItem::engineSeconds() {
    return static_cast<std::int32_t>(engine::Engine::currentClock().time());
}

void PlayerItem::listen(bool on) {
    // Keeps a repeated enable or disable of a pooled row from registering or removing the
    // callbacks twice.
    if (listening_ == on) return;
    listening_ = on;
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_FOUCE_INVITE_PLAYER), joined_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_FOUCE_SEND_INVITE_PLAYER), sent_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_MEMBER_LEAVE), left_);
}

void PlayerItem::objEnable() {
    ObjectCache::objEnable();
    listen(true);
    // A pooled row may come back under another parent with a changed scale, so it is set to full
    // size each time.
    transform()->setLocalScale({1, 1, 1});
}

// A row in the pool must not react to events for the guid it still holds, so it unsubscribes, and
// its button goes back to the invitable look for the next use.
void PlayerItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    listen(false);
    UnInvitedSuccessBtnState();
}

// The room service's list outlives the row, so a player who has joined is recognised even after
// the row was refilled. Without a room service the answer is false.
bool PlayerItem::inSuccessList() const {
    const RoomTeam* rt = roomTeam();
    return rt && std::count(rt->team.successlist.begin(), rt->team.successlist.end(), guid) > 0;
}

// Changes only the look of the button, not isBegan or invited; callers that end a lock clear those
// themselves.
void PlayerItem::UnInvitedSuccessBtnState() {
    if (auto* countdown = reduceTimeTx.get()) countdown->gameObject()->SetActive(false);
    if (auto* button = inviteBtnObj.get()) {
        button->setInteractable(true);
        if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>()) {
            image->setSprite(EnableSprite);
            image->setEnabled(true);
        }
    }
    tint(ButtonText, kButtonGrey);
    if (auto* shadow = ButtonShadow.get()) shadow->setEnabled(true);
    setText(ButtonText, text("ui_team_player_invite_button"));
}

// Both cases disable the button and show the same caption. With isInvited false the seconds stay
// visible beside it, with true they are hidden because nothing is left to wait for.
void PlayerItem::UnInvitingSuccessBtnState(bool isInvited) {
    if (auto* countdown = reduceTimeTx.get()) countdown->gameObject()->SetActive(!isInvited);
    if (auto* button = inviteBtnObj.get()) {
        button->setInteractable(false);
        if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>())
            image->setSprite(UnableSprite);
    }
    tint(ButtonText, kWhite);
    if (auto* shadow = ButtonShadow.get()) shadow->setEnabled(false);
    setText(ButtonText, text("ui_friendinvite_button_hasinvite"));
}

void PlayerItem::itemRefresh(const std::any& value) {
    // The pointer form of any_cast gives null for another type, so a foreign value leaves the row
    // unchanged instead of throwing.
    const auto* data = std::any_cast<PlayerItemData>(&value);
    if (!data) return;
    guid = data->guid;
    // The row may still count down for its previous player. Left running, that routine would write
    // its seconds into the new row and at its end broadcast the removal for the new guid.
    if (isBegan) {
        StopCoroutine(countdown_);
        UnInvitedSuccessBtnState();
        isBegan = false;
    }
    // Must come before fill, which reads isBegan to choose the button's state.
    chkInviteTime(data->inviteTime);
    itemdata0 = *data;
    itemType = data->type;
    onLineState = data->onLineS;
    // Social and player records carry a termlv that becomes a rank id here; legion members carry a
    // termscore and go through ScoreSelect instead.
    const auto rankOf = [](std::int32_t termlv) { return HelperStanding::scoreIdGet(termlv); };
    if (itemType == "FaceBook" && data->fbdata && data->fbdata->user) {
        const auto& u = *data->fbdata->user;
        fill(u.nickname().value_or(""), u.lv(), u.country().value_or(""), rankOf(u.termlv()), u.calllv());
    } else if (itemType == "Friend" && data->fdata) {
        const auto& u = *data->fdata;
        fill(u.nickname().value_or(""), u.lv(), u.country().value_or(""), rankOf(u.termlv()), 0);
    } else if (itemType == "Player" && data->udata) {
        const auto& u = *data->udata;
        fill(u.nickname().value_or(""), u.lv(), u.country().value_or(""), rankOf(u.termlv()), 0);
    } else if (itemType == "Legion" && data->ledata) {
        const auto& m = *data->ledata;
        fill(m.nickname(), m.lv(), m.country(),
             DataAccessor::instance().scoGetData()->ScoreSelect(m.termscore()), 0);
    }
}

// Resumes a lock from the stored invitation time, where 0 means not invited. With reduceTime 60, t
// 100 and now 130, 30 seconds have passed and the countdown restarts at 60 + 100 - 130 = 30. At
// now 160 the difference is 60, no longer below the limit, and the lock is over.
void PlayerItem::chkInviteTime(std::int32_t t) {
    const std::int32_t now = engineSeconds();
    if (t != 0 && now - t < reduceTime) {
        isBegan = true;
        UnInvitingSuccessBtnState(false);
        countdown_ = StartCoroutine(ReduceTime(reduceTime + t - now));
        return;
    }
    // A player on the success list is left alone here; fill gives that row its invited look.
    if (!inSuccessList()) UnInvitedSuccessBtnState();
    broadcastRemove(guid);
}

void PlayerItem::fill(const std::string& name, std::int32_t level, const std::string& country,
                      const std::string& rankId, std::int32_t calllv) {
    // Names are chosen by players, so markup characters in them are escaped and show as plain
    // text.
    setText(playerName, escapeMarkup(name));
    setText(playerLv, formatComposite("Lv{0}", {std::to_string(level)}));
    loadFlag(countryImg, country);
    const auto band = DataAccessor::instance().scoGetData()->ScoreGet(rankId);
    if (band) loadSprite(militaryImg, "icon_score", band->scoreIcon);
    setText(rankText, band ? text(band->scoreName) : std::string());
    // A running lock comes first, then a player who has already joined; only a row with neither
    // gets the invite caption.
    if (isBegan)
        UnInvitingSuccessBtnState(false);
    else if (inSuccessList())
        UnInvitingSuccessBtnState(true);
    else
        setText(ButtonText, text("ui_team_friend_invite_button"));

    const bool listed = itemType == "FaceBook" || itemType == "Friend";
    if (auto* position = rankIdTx.get()) {
        position->gameObject()->SetActive(listed);
        const std::string& rowName = Component::name();
        const auto amp = rowName.find(ItemPanel::itemSlotName);
        // The position comes from the number in the row object's name, after the slot name, and is
        // shown one higher: a parsed 0 appears as 1.
        if (listed && amp != std::string::npos)
            position->setText(std::to_string(std::atoi(rowName.c_str() + amp + 5) + 1));
    }
    // Has to follow the rank icon above, since it replaces that icon in the same image.
    if (itemType == "FaceBook" && calllv != 0) loadSprite(militaryImg, "icon_item", "ui_goldcup");

    // Rows of type Player count as online whatever their state says; the others need SOS_ONLINE.
    // Offline rows are faded, lose the invite button and show a state text instead.
    const bool online = itemType == "Player" || onLineState == SocialManager::SOS_ONLINE;
    const glm::vec4 c = online ? kWhite : kFaded;
    tint(rankIdTx, c);
    tint(playerName, c);
    tint(playerLv, !online && itemType == "FaceBook" ? kFadedLevel : c);
    tint(countryImg, c);
    tint(rankText, c);
    tint(militaryImg, c);
    if (auto* button = inviteBtnObj.get()) button->gameObject()->SetActive(online);
    if (auto* state = OnlineTx.get()) {
        state->gameObject()->SetActive(!online);
        if (!online)
            state->setText(text(onLineState == SocialManager::SOS_BATTLE ? "ui_player_item_battling"
                                                                         : "ui_button_label_unline"));
    }
}

void PlayerItem::inviteBtn() {
    // Locked while the last invitation's minute runs: nothing is sent again.
    if (isBegan || invited) return;
    // Sends the start second along with the guid, so that a later refill can pass it back as
    // inviteTime and resume the lock.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_RUDUCE_TIME), guid, engineSeconds(), true);
    isBegan = true;
    UnInvitingSuccessBtnState(false);
    countdown_ = StartCoroutine(ReduceTime(reduceTime));
    if (RoomTeam* rt = roomTeam()) rt->team.sevInviteTeamRequest(guid);
}

// Shows n and counts down once a second: 3 gives (3), (2), (1) and then ends. A join is noticed at
// the next tick, so the button may change up to a second later.
engine::Routine PlayerItem::ReduceTime(std::int32_t n) {
    if (n > 0) {
        setText(reduceTimeTx, formatComposite("({0})", {std::to_string(n)}));
        co_await engine::WaitForSeconds{1.0f};
        while (true) {
            --n;
            if (invited || n <= 0) break;
            setText(reduceTimeTx, formatComposite("({0})", {std::to_string(n)}));
            co_await engine::WaitForSeconds{1.0f};
        }
    }
    // The outcome must be read before the flags are cleared below; a joined player keeps the
    // disabled button, anyone else can be invited again.
    if (invited)
        UnInvitingSuccessBtnState(true);
    else
        UnInvitedSuccessBtnState();
    isBegan = false;
    invited = false;
    broadcastRemove(guid);
}

// Only raises the flag while the countdown runs; ReduceTime sees it, ends early and sets the
// button.
void PlayerItem::SuccessInvite(std::int64_t id) {
    if (id != guid) return;
    invited = true;
    broadcastRemove(guid);
}

void PlayerItem::MemberLeave(std::int64_t id) {
    // A player who left the team can be invited again, so the button is opened at once.
    if (id == guid) UnInvitedSuccessBtnState();
}

void PlayerItem::describe(engine::TypeBuilder<PlayerItem>& t) {
    t.field("playerName", &PlayerItem::playerName)
        .field("playerLv", &PlayerItem::playerLv)
        .field("rankText", &PlayerItem::rankText)
        .field("rankIdTx", &PlayerItem::rankIdTx)
        .field("OnlineTx", &PlayerItem::OnlineTx)
        .field("ButtonText", &PlayerItem::ButtonText)
        .field("reduceTimeTx", &PlayerItem::reduceTimeTx)
        .field("countryImg", &PlayerItem::countryImg)
        .field("militaryImg", &PlayerItem::militaryImg)
        .field("inviteBtnObj", &PlayerItem::inviteBtnObj)
        .field("ButtonShadow", &PlayerItem::ButtonShadow)
        .field("EnableSprite", &PlayerItem::EnableSprite)
        .field("UnableSprite", &PlayerItem::UnableSprite)
        .method("inviteBtn", &PlayerItem::inviteBtn);
}

}  // namespace game
