/*
 * Shows one place of the team lobby in a pooled row and keeps it current through messages.
 * itemRefresh reads the member from one of two data sources, stores the id in guid and draws the
 * row. From then on state and chat events are matched against guid, while a skin event redraws the
 * skin of any listening row. Listeners live from objEnable to objDisable, which also resets the
 * marks and colours for the next use.
 */
#include "screens/team_match/formTeamItem1.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataScore.h"
#include "data/DataSkin.h"
#include "data/HelperTimeTexts.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/TankUtils.h"
#include "protocol/account_items/user.h"
#include "protocol/social_activity/social_chat.h"
#include "protocol/team/team_members.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/room_team/RoomTeam.h"
#include "services/social/ChatCaster.h"

namespace game {
namespace {

using namespace team_match;

constexpr glm::vec4 kBlack{0, 0, 0, 1}, kWhite{1, 1, 1, 1};

// The row is passed as a Ref by value, so the coroutine keeps its own copy across the wait. It is
// tested afterwards because the row may have been destroyed in those three seconds.
engine::Routine hideLater(engine::Ref<formTeamItem1> row) {
    co_await engine::WaitForSeconds{3.0f};
    if (row) row->HideChat();
}

}  // namespace

// The callbacks are members so that the same objects can be handed over for both adding and
// removing. They capture this, so they must not stay registered beyond the row's life.
formTeamItem1::formTeamItem1()
    : stateUpdate_(
          Callback<std::int64_t, bool>([this](std::int64_t id, bool ready) { UpdateState(id, ready); })),
      chatUpdate_(Callback<std::int64_t>([this](std::int64_t id) { UpdateChatTeam(id); })),
      skinChange_([this] { skinUpdate(); }) {}

void formTeamItem1::listen(bool on) {
    // Enabling twice in a row must not register the callbacks twice, and a disable without an
    // enable has nothing to remove.
    if (listening_ == on) return;
    listening_ = on;
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_FOUCE_STATE_UPDATE), stateUpdate_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_CHAT_UPDATE_TEAM), chatUpdate_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_SKIN_UPDATE), skinChange_);
}

void formTeamItem1::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
    listen(true);
}

void formTeamItem1::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    listen(false);
    isReady = false;
    if (auto* self = selfImg.get()) self->setEnabled(false);
    if (auto* name = playerName.get()) name->setColor(kBlack);
    if (auto* host = hostImg.get()) {
        host->gameObject()->SetActive(false);
        host->setColor(kBlack);
    }
    if (auto* ready = readyTx.get()) ready->setColor(kBlack);
    // With guid at 0 the pooled row no longer stands for a member, and UpdateChatTeam rejects 0
    // outright.
    guid = 0;
}

void formTeamItem1::itemRefresh(const std::any& value) {
    // A value of another type gives null here, and the row stays as it was.
    const auto* data = std::any_cast<FormTeamData>(&value);
    if (!data) return;
    usType = data->usType;
    ubData = data->usData;
    fbData = data->fbData;
    // An empty place only swaps the two panels; the member fields are not drawn.
    if (data->isNull) {
        setActive(mainPanelObj, false);
        setActive(bg2, true);
        return;
    }
    setActive(mainPanelObj, true);
    setActive(bg2, false);

    std::string name, country;
    std::int32_t level = 0, score = 0, calllv = 0;
    std::int64_t id = 0;
    // The "FaceBook" type is used only when its user is really there, otherwise the row falls back
    // to ubData. With neither, the defaults remain: an empty name, level 0 and id 0.
    if (usType == "FaceBook" && fbData && fbData->user) {
        const auto& user = *fbData->user;
        name = user.nickname().value_or("");
        level = user.lv();
        score = user.termscore();
        id = user.id();
        country = user.country().value_or("");
        calllv = user.calllv();
    } else if (ubData) {
        name = ubData->nickname();
        level = ubData->lv();
        score = ubData->termscore();
        id = ubData->guid();
        country = ubData->country();
        calllv = ubData->calllv();
    }
    // Has to be set before UpdateState below, which ignores every id but guid.
    guid = id;

    loadFlag(countryImg, country);

    const auto scores = DataAccessor::instance().scoGetData();
    // ScoreSelect turns the score into a band's key and ScoreGet looks up its row. With no row the
    // rank text is emptied and no band icon is requested.
    const auto band = scores->ScoreGet(scores->ScoreSelect(score));
    if (band) loadSprite(militaryImg, "icon_score", band->scoreIcon);
    if (calllv != 0) loadSprite(militaryImg, "icon_item", "ui_goldcup");

    // The name is shown as it stands, never as markup.
    setText(playerName, escapeMarkup(name));
    // Level 12 becomes "Lv12".
    setText(playerLv, formatComposite("Lv{0}", {std::to_string(level)}));
    setText(rankText, band ? text(band->scoreName) : std::string());

    RoomTeam* rt = roomTeam();
    // The event only reports changes, so the current ready state is asked for here. Without room
    // services the member counts as not ready.
    UpdateState(id, rt && rt->team.isPrepare(id));
    // Must be stored before skinUpdate at the end, which reads it.
    skinId = data->skinId;

    // The kick button needs both conditions: the leader sees it on the other members' rows but not
    // on their own, and other players see it nowhere.
    const bool leads = rt && rt->team.isLeader();
    const bool own = id == userId();
    setActive(leaveBtnObj, leads && !own);
    if (leads && !own) setText(leaveBtnTx, text("ui_button_kickout"));
    if (auto* self = selfImg.get()) self->setEnabled(own);
    // objDisable turned these black, so each refresh sets them back to white.
    if (auto* label = playerName.get()) label->setColor(kWhite);
    if (auto* host = hostImg.get()) host->setColor(kWhite);
    if (auto* ready = readyTx.get()) ready->setColor(kWhite);
    skinUpdate();
}

void formTeamItem1::UpdateState(std::int64_t id, bool ready) {
    isReady = ready;
    RoomTeam* rt = roomTeam();
    const std::int64_t leader = rt ? rt->team.leader() : 0;
    if (id != guid) return;
    // The marks are shown and hidden with their objects, so a mark's own label goes with it.
    if (id == leader) {
        // The leader gets the host mark alone, whatever ready says, and the return keeps the code
        // below from showing the ready label.
        if (auto* label = readyTx.get()) label->gameObject()->SetActive(false);
        if (auto* host = hostImg.get()) host->gameObject()->SetActive(true);
        return;
    }
    // For other members the host mark is hidden explicitly, since the same row may have shown the
    // leader before leadership passed on.
    if (auto* label = readyTx.get()) {
        label->gameObject()->SetActive(ready);
        label->setText(text("ui_button_prepare"));
    }
    if (auto* host = hostImg.get()) host->gameObject()->SetActive(false);
}

void formTeamItem1::skinUpdate() {
    auto* image = skinImg.get();
    if (!image) return;
    // An empty id skips the lookup, and an id without a row ends the same way: the image is turned
    // off, so no earlier member's skin remains.
    const auto row = skinId.empty() ? nullptr : DataAccessor::instance().skinGetData()->skinGet(skinId);
    if (!row) {
        image->setEnabled(false);
        return;
    }
    image->setEnabled(true);
    loadSprite(skinImg, "icon_skin", row->iconName);
}

void formTeamItem1::leaveBtn() {
    RoomTeam* rt = roomTeam();
    // Leadership is checked again on the tap, because it may have changed since the button was
    // drawn.
    if (!rt || !rt->team.isLeader()) return;
    // The id is taken from the same source, in the same order, as in itemRefresh. 0 means there is
    // no member, and no request is sent.
    const std::int64_t id = usType == "FaceBook" && fbData && fbData->user ? fbData->user->id()
                            : ubData                                       ? ubData->guid()
                                                                           : 0;
    if (id != 0) rt->team.sevKickOutTeamRequest(id);
}

void formTeamItem1::UpdateChatTeam(std::int64_t senderId) {
    // Each listening row gets the event and only the sender's row goes on. The 0 check stops a row
    // without a member from matching a sender id of 0.
    if (senderId != guid || guid == 0) return;
    const auto& chats = ChatCaster::GetTeamChatData();
    // The event carries only the sender, so the text is read from the newest team chat entry. The
    // message must therefore be in the list before the event is broadcast.
    if (chats.empty() || !chats.back() || !chats.back()->chatData) return;
    setActive(chatTrans, true);
    setText(chatTx, escapeMarkup(chats.back()->chatData->message().value_or("")));
    // The routine gets a Ref made from this, not the bare pointer, so it can notice that the row
    // is gone.
    StartCoroutine(hideLater(engine::Ref<formTeamItem1>(this)));
}

void formTeamItem1::HideChat() {
    setActive(chatTrans, false);
}

void formTeamItem1::describe(engine::TypeBuilder<formTeamItem1>& t) {
    t.field("mainPanelObj", &formTeamItem1::mainPanelObj)
        .field("bg2", &formTeamItem1::bg2)
        .field("leaveBtnObj", &formTeamItem1::leaveBtnObj)
        .field("chatTrans", &formTeamItem1::chatTrans)
        .field("playerName", &formTeamItem1::playerName)
        .field("playerLv", &formTeamItem1::playerLv)
        .field("rankText", &formTeamItem1::rankText)
        .field("readyTx", &formTeamItem1::readyTx)
        .field("leaveBtnTx", &formTeamItem1::leaveBtnTx)
        .field("chatTx", &formTeamItem1::chatTx)
        .field("countryImg", &formTeamItem1::countryImg)
        .field("militaryImg", &formTeamItem1::militaryImg)
        .field("hostImg", &formTeamItem1::hostImg)
        .field("selfImg", &formTeamItem1::selfImg)
        .field("skinImg", &formTeamItem1::skinImg)
        .method("leaveBtn", &formTeamItem1::leaveBtn)
        .method("HideChat", &formTeamItem1::HideChat);
}

}  // namespace game
