/*
 * Drives the legion window's tabs, information pane, member list, look mode and battle reports.
 * open reads the window parameters and configured limits and registers the event callbacks, and
 * OpenAnimationFinished then enters the first tab. toggleLegion draws the legion the service
 * already holds, or sends a query and puts up the loading overlay until an event handler or a
 * refresh takes it down. IsHaveLegion decides whether tab 0 shows a legion or the creation intro,
 * so the handlers set it before they call toggleLegion. close unregisters the callbacks and hands
 * the shown legion back to the service.
 */
#include "screens/legion/LegionMaxWindow.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include <algorithm>

#include "core/ClientConfig.h"
#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataLegion.h"
#include "data/DataMilitary.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/legion/legion_records.h"
#include "screens/legion/LegionBattleItem.h"
#include "screens/legion/LegionMemberItem.h"
#include "screens/legion/LegionScreen.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/social/LegionCaster.h"
#include "ui/ItemPanel.h"
#include "ui/PanelFill.h"
#include "ui/UIManager.h"
#include "ui/UiPlacement.h"

namespace game {
namespace {

using namespace legion_screen;
using team_match::setActive;
using team_match::setText;

constexpr glm::vec4 kBlack{0, 0, 0, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

const protocol::User* user() {
    const Player* player = Player::current();
    return player && player->user ? player->user.get() : nullptr;
}

// Gives 0 when there is no current player or user record, so callers can compare ids without a
// null check.
std::int64_t ownId() {
    const protocol::User* me = user();
    return me ? me->id() : 0;
}

// Joins the member count with the capacity of the legion's level: 12 members at a level whose
// maxmember is 30 read "12/30".
std::string memberCount(std::size_t members, std::int32_t lv) {
    return fmt::format("{0}/{1}", members,
                       DataAccessor::instance().configLegionData()->GetLegionInfo(lv).maxmember);
}

// Reads the selectable icons from a config row holding a JSON array. A missing row or a value that
// is not an array gives an empty list, and entries that are not strings are skipped.
std::vector<std::string> iconList() {
    std::vector<std::string> out;
    const auto row = DataAccessor::instance().configGetData()->rows().find("legion.icon.item");
    if (!row) return out;
    if (const auto value = row->configValueObject(); value && value->is_array())
        for (const auto& v : value->as_array())
            if (v.is_string()) out.emplace_back(v.as_string());
    return out;
}

}  // namespace

// Registers or removes the window's event callbacks. They are bound only when switching on and
// kept in members, so the call with false passes the very objects that were registered. A new
// event needs its binding and its listen line, or one of the two directions is left out.
void LegionMaxWindow::listen(bool on) {
    if (on) {
        comList_ = Callback<>::bind(this, &LegionMaxWindow::refreshList2_0);
        curLegion_ = Callback<>::bind(this, &LegionMaxWindow::receiveMsg);
        memberList_ = Callback<>::bind(this, &LegionMaxWindow::refreshList1_0);
        lookLegion_ = Callback<>::bind(this, &LegionMaxWindow::openLookLegionWindow);
        country_ = Callback<std::string>::bind(this, &LegionMaxWindow::setCountry);
        // A donation changes both the detail pane and the level and activity readouts, so one
        // event redraws both.
        donate_ = Callback<>([this] {
            detailRefreash();
            DonateAttributesRefresh();
        });
        nameUpdate_ = Callback<>::bind(this, &LegionMaxWindow::CloseChangeName);
        myJob_ = Callback<>::bind(this, &LegionMaxWindow::buttonRefresh);
        lookOver_ = Callback<>::bind(this, &LegionMaxWindow::receiveMsg2);
        joinSent_ = Callback<>::bind(this, &LegionMaxWindow::StateChange);
        refusal_ = Callback<>::bind(this, &LegionMaxWindow::onRefusal);
    }
    listenGameEvent(on, GameEvents::EVT_LEGIN_COMLIST_UPDATE, comList_);
    listenGameEvent(on, GameEvents::EVT_CURLEGION_UPDATE, curLegion_);
    listenGameEvent(on, GameEvents::EVT_CURLEGION_MEMBER_LIST_UPDATE, memberList_);
    listenGameEvent(on, GameEvents::EVT_LEGIN_LOOK_LEGION, lookLegion_);
    listenGameEvent(on, GameEvents::EVT_CREATE_CHANGE_COUNTRY, country_);
    listenGameEvent(on, GameEvents::EVT_LEGIN_DONATE_UPDATE, donate_);
    listenGameEvent(on, GameEvents::EVT_LEGIN_LEGIN_NAME_UPDATE, nameUpdate_);
    listenGameEvent(on, GameEvents::EVT_CURLEGION_MEMBER_UPDATE_MY, myJob_);
    listenGameEvent(on, GameEvents::EVT_LEGIN_LOOK_LEGION_OVER, lookOver_);
    listenGameEvent(on, GameEvents::EVT_LEGIN_JOIN_LEGION_REQ_SENDED, joinSent_);
    // Refusals arrive through Messenger under the service's own event name, unlike the game events
    // above.
    Messenger::SetListener(on, LegionCaster::kRefusedEvent, refusal_);
}

// Takes the parameters first, because the tab and look mode they set are what
// OpenAnimationFinished acts on. Listeners are registered before that first tab is entered, so the
// answer to a query it sends finds them in place.
void LegionMaxWindow::open(const WindowParams* params) {
    MaxWindow::open(params);
    if (params) {
        if (const auto it = params->find("toggleId"); it != params->end()) {
            // toggleId may be an int or a string, so 1 and "1" both select tab 1. A value of
            // another type leaves toggleTypeID as it was.
            if (const int* v = std::any_cast<int>(&it->second)) toggleTypeID = *v;
            if (const auto* t = std::any_cast<std::string>(&it->second))
                toggleTypeID = HelperConversions::hlpObjectToInt(*t);
        }
        // Tab id 2 has no pane in toggleLegion; it means that the window opens to look at a
        // legion.
        if (toggleTypeID == 2) isLook = true;
        legmType = paramOr<std::string>(params, "legmType", legmType);
    }
    listen(true);
    IsHaveLegion = LegionCaster::HadHostLegionId();
    legIconList = iconList();
    limitMilitiy = static_cast<std::int32_t>(configNumber("legion.create.militarylimit"));
    limitLv = static_cast<std::int32_t>(configNumber("legion.create.lvlimit"));
    limitCost = static_cast<std::int32_t>(configNumber("legion.create.cost"));
    if (const protocol::User* me = user())
        curMilitaryID = HelperConversions::hlpObjectToInt(
            DataAccessor::instance().mltGetData()->MilitaryIdSelect(me->militaryrank()));
    maxLv = DataAccessor::instance().configLegionData()->getlegionMaxLv();
    // The coins one donation unit costs, used by the donation pane for totals and for the limit of
    // its counter.
    cl = configNumber("legion.active.donate");
    // Paired with Release in close.
    if (auto* row = lmi.get()) row->Init();
    // Without an opening state to end, the first tab would never be chosen.
    if (!opensAnimated()) OpenAnimationFinished();
}

void LegionMaxWindow::OpenAnimationFinished() {
    if (isLook) {
        // Set even for a player without a legion, because toggleLegion(0) would otherwise show the
        // creation intro instead of the legion being looked at.
        IsHaveLegion = true;
        toggleLegion(0);
        IsReally = false;
        return;
    }
    toggleLegion(toggleTypeID);
}

// Listeners go before RecoveryLegion runs, so an event raised by that call no longer reaches the
// closing window.
void LegionMaxWindow::close(bool playTween) {
    MaxWindow::close(playTween);
    listen(false);
    if (LegionCaster* service = legions()) service->RecoveryLegion(false);
    if (auto* row = lmi.get()) row->Release();
}

// Brings the window to a state with no pane, icon picker, rename dialog or mask, from which
// showPane and the tabs switch on what they need.
void LegionMaxWindow::PanelToFalse() {
    for (const auto& pane : panelList) setActive(pane, false);
    setActive(ScanIconListObj, false);
    setActive(ChangeLegionNameObj, false);
    if (auto* mask = WindowMask.get()) mask->setEnabled(false);
}

// PanelToFalse also switches the mask off, so the mask can only be enabled after it.
void LegionMaxWindow::showPane(const GO& pane, bool mask) {
    PanelToFalse();
    if (auto* m = WindowMask.get(); m && mask) m->setEnabled(true);
    setActive(pane, true);
}

void LegionMaxWindow::showLoading(bool on) {
    setActive(Obj_ResLoading, on);
}

bool LegionMaxWindow::loading() const {
    return Obj_ResLoading && Obj_ResLoading->activeSelf();
}

// Only the overlay is lifted. The shown data stays as it was, and handlers that check loading()
// accept clicks again.
void LegionMaxWindow::onRefusal() {
    showLoading(false);
}

// The fg image marks an unselected tab and the bg image the selected one. With three tabs and id
// 1, fg 0 and 2 and bg 1 are enabled and label 1 turns black. bg and labels may be shorter than
// fg, and an id outside the list leaves every tab unselected.
void LegionMaxWindow::selectTabs(const std::vector<Img>& fg, const std::vector<Img>& bg,
                                 const std::vector<Tx>& labels, int id) {
    for (std::size_t i = 0; i < fg.size(); ++i) {
        const bool on = static_cast<int>(i) == id;
        if (auto* f = fg[i].get()) f->setEnabled(!on);
        if (i < bg.size())
            if (auto* b = bg[i].get()) b->setEnabled(on);
        if (i < labels.size())
            if (auto* t = labels[i].get()) t->setColor(on ? kBlack : kWhite);
    }
}

// Switches to tab 0 (legion or creation) or tab 1 (legion list). Calling it with the current id
// redraws that tab without the tab sound, which the handlers and the pane closers use as a
// refresh. Any other id only changes the tab marks and toggleTypeID.
void LegionMaxWindow::toggleLegion(int id) {
    if (id != toggleTypeID) HelperGeneral::playUISound("ui_table", std::nullopt);
    selectTabs(togfg, togbg, togTx, id);
    toggleTypeID = id;
    LegionCaster* service = legions();
    if (!service) return;
    if (id == 0 && IsHaveLegion) {
        showPane(Obj_mainPanel, false);
        // A legion the service already holds is drawn at once. Otherwise the overlay stays up
        // until an answer, through receiveMsg or a refresh, or a refusal takes it down.
        if (service->curLegin) {
            showLoading(false);
            refreshLegionInfo();
            refreshList1_0();
        } else {
            showLoading(true);
            // The service holds a query until its answer, refusal or wait time: asked again while it
            // waits, it sends nothing.
            service->isReq = true;
            service->sevLegionInfoRequest(service->curlegionId, service->isLook);
        }
    } else if (id == 0) {
        showPane(Obj_createPanel, true);
        // While the second creation pane is active, the intro is left alone and the mask enabled
        // by showPane stays on. For the intro itself the mask is switched off again.
        if (!(Obj_createPanel2 && Obj_createPanel2->activeSelf())) {
            setActive(Obj_createPanel1, true);
            if (auto* mask = WindowMask.get()) mask->setEnabled(false);
            if (auto* military = createTipMilitaryImage.get()) military->gameObject()->SetActive(false);
            const protocol::User* me = user();
            // With limitLv 10, a level 9 player gets a disabled button reading "LV.10", and a
            // level 10 player an enabled one with the create label. A missing user counts as too
            // low.
            const bool low = !me || me->lv() < limitLv;
            if (auto* b = createBtn.get()) b->setInteractable(!low);
            setText(createTipText,
                    low ? fmt::format("LV.{0}", limitLv) : Localization::Get("ui_create_button_create"));
        }
    } else if (id == 1) {
        PanelToFalse();
        setActive(searchtitle4Obj, !IsHaveLegion);
        setActive(Obj_searchPanel, true);
        // The suggestion query goes out only while fristReq is set; later visits redraw the list
        // from what the service holds, with the ranking type put back to "com".
        if (service->fristReq) {
            showLoading(true);
            service->sevLegionSuggestRequest();
            service->fristReq = false;
        } else {
            LegionCaster::legRanktype = "com";
            refreshList2_0();
        }
        return;
    } else {
        return;
    }
    // Reached only from tab 0: leaving the list drops the typed search text and its rows. Tab 1
    // returns earlier and keeps them.
    if (auto* search = ipf_search.get()) search->setText("");
    if (auto* list = itemPanel2.get()) list->itmClean();
}

void LegionMaxWindow::refreshLegionInfoAll() {
    refreshLegionInfo();
    refreshList1_0();
}

// Copies the service's current legion into the window and redraws from it. The overlay is lifted
// even when there is no legion to draw.
void LegionMaxWindow::refreshLegionInfo() {
    showLoading(false);
    LegionCaster* service = legions();
    if (!service || !service->curLegin) return;
    leg = service->curLegin;
    // Must be set before buttonRefresh, which compares legId with the player's own legion.
    legId = leg->id();
    // Names are free text, so markup in them is escaped before it reaches a label.
    setText(legionNameTx, team_match::escapeMarkup(leg->name()));
    loadLegionIcon(legionIconImg, leg->photo());
    loadCountryFlag(legionCountryImg, leg->country());
    setText(legionIdTxMain, std::to_string(legId));
    setText(legionCountTx, memberCount(service->GetLegionMemberList().size(), leg->lv()));
    setText(legionType, joinLabel(leg->jointype()));
    // Kept as the reference that changeLegionSignBtn compares an edited sign with.
    curSignContent = leg->sign();
    if (auto* sign = ipf_sign.get()) sign->setText(leg->sign());
    DonateAttributesRefresh();
    buttonRefresh();
}

// Chooses the buttons by the player's relation to the shown legion. In their own legion, members
// get ranking and donation, and the leader also options and sign editing. In another one, those
// are all hidden and only the join button may remain.
void LegionMaxWindow::buttonRefresh() {
    LegionCaster* service = legions();
    if (!service) return;
    const bool leader = service->hostlegionJob >= ClientConfig::LEGION_JOB_LEGIONHOST;
    auto signEditable = [this](bool on) {
        if (auto* sign = ipf_sign.get()) sign->setInteractable(on);
        setActive(signBtnObj, on);
    };
    if (IsHaveLegion && LegionCaster::IsHostLegion(legId)) {
        setActive(legRankBtnObj, true);
        setActive(donateBtnObj, true);
        setActive(addBtnObj, false);
        setActive(optionBtnObj, leader);
        signEditable(leader);
        return;
    }
    for (const auto* o : {&optionBtnObj, &legRankBtnObj, &donateBtnObj}) setActive(*o, false);
    signEditable(false);
    // IsHaveLegion is also true while looking at another legion, so HadHostLegionId tells whether
    // the player really belongs to one; such a player gets no join button.
    if ((IsHaveLegion && LegionCaster::HadHostLegionId()) || !leg) return setActive(addBtnObj, false);
    const std::int32_t policy = leg->jointype();
    // Policy 1 offers joining and policy 2 applying; any other policy hides the button.
    setActive(addBtnObj, policy == 1 || policy == 2);
    setText(addBtnTx, Localization::Get(policy == 1 ? "ui_legion_item_add" : "ui_legion_item_apply"));
    const auto state = service->joinState.find(leg->id());
    // A recorded request counts only if it is not older than the legion's ctime: with ctime 500,
    // an entry of 500 or 620 disables the button, while one of 400 leaves it usable.
    const bool accepted = state != service->joinState.end() && state->second >= leg->ctime();
    if (auto* b = addBtn.get()) b->setInteractable(!accepted);
}

// Sends the join request but leaves the button alone; StateChange disables it once the service
// reports the request as sent.
void LegionMaxWindow::reqAddLegion() {
    HelperGeneral::hlpPlyButtonSound();
    LegionCaster* service = legions();
    if (!service || !leg || loading()) return;
    service->legionJoin(*leg);
}

// The event carries no legion, so joinLegionId is compared to keep a request for another legion,
// such as one from the list, from disabling this button.
void LegionMaxWindow::StateChange() {
    LegionCaster* service = legions();
    if (!leg || !service || leg->id() != service->joinLegionId) return;
    if (auto* b = addBtn.get()) b->setInteractable(false);
}

// Rebuilds the ranked member list and the player's pinned row. The count is written here too,
// because the member list can be updated by an event of its own.
void LegionMaxWindow::refreshList1_0() {
    showLoading(false);
    LegionCaster* service = legions();
    if (!service) return;
    if (leg) setText(legionCountTx, memberCount(service->GetLegionMemberList().size(), leg->lv()));
    auto members = service->GetLegionMemberList();
    // The comparator below dereferences its entries, so null ones must go first.
    std::erase(members, nullptr);
    // Higher wactive comes first and job breaks ties: (80, job 1), (50, job 9), (80, job 5)
    // becomes (80, 5), (80, 1), (50, 9). Members equal in both keep the service's order.
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        if (a->wactive() != b->wactive()) return a->wactive() > b->wactive();
        return a->job() > b->job();
    });
    std::vector<LegionMemberItemData> rows;
    const std::int64_t me = ownId();
    for (std::size_t i = 0; i < members.size(); ++i) {
        rows.push_back({legmType, members[i], lmSrTrans, engine::Ref<LegionMaxWindow>(this)});
        // The player's own entry is copied for the pinned row, without scroll area or window
        // reference. Its rank counts from 1, so index 2 shows as 3.
        if (members[i]->id() == me) {
            selflmid =
                std::make_shared<LegionMemberItemData>(LegionMemberItemData{legmType, members[i], {}, {}});
            selfrankiId = static_cast<int>(i) + 1;
        }
    }
    // A closing row without a member, added only when there are members; code that reads these
    // rows must accept a null member.
    if (!rows.empty()) rows.push_back({"NULL", nullptr, {}, {}});
    if (auto* list = itemPanel.get()) {
        if (rows.empty())
            list->itmClean();
        else
            fillPanel(list, rows, kMemberRow);
    }
    refreshSelf();
    // One routine is enough for all refreshes, so a new one starts only if none is running and the
    // window is active.
    if (!(follow_ && !follow_.isDone()) && gameObject()->activeInHierarchy())
        follow_ = StartCoroutine(followOwnRow());
}

// Runs without an end of its own. It reads itemList anew on each step, so rows from a later refill
// are picked up, and cells of another class are skipped.
engine::Routine LegionMaxWindow::followOwnRow() {
    for (;;) {
        if (auto* list = itemPanel.get())
            for (const auto& cell : list->itemList)
                if (auto* row = dynamic_cast<LegionMemberItem*>(cell.get())) row->FixedUpdate();
        co_await engine::WaitForFixedUpdate{};
    }
}

// Consumes selflmid: the entry fills the pinned row once and is then dropped. If the next refresh
// finds no member with the player's id, selflmid stays empty and the pinned row is hidden.
void LegionMaxWindow::refreshSelf() {
    if (!selflmid) return setActive(selfObj, false);
    if (auto* row = lmi.get()) {
        row->tmptype = selflmid->type;
        row->itemRefresh(*selflmid);
    }
    setText(selfRankIdTx, std::to_string(selfrankiId));
    selflmid.reset();
}

// Shows or hides the pinned own row, first moving it under parent when one is given; a null parent
// leaves it where it is.
void LegionMaxWindow::setSelfObjEnable(bool isEnable, engine::Transform* parent) {
    auto* pinned = selfObj.get();
    if (!pinned) return;
    if (parent) reparentKeepingPlace(*pinned->transform(), *parent);
    pinned->SetActive(isEnable);
}

// Holds the edited sign, cut to the configured limit, until changeLegionSignBtn sends or drops it.
void LegionMaxWindow::GetChangeLegionNoticeIpfText(const std::string& text) {
    changeLegionNotice = textlimit(text, ipf_sign.get(), configNumber("legion.sign.length.limit"));
}

void LegionMaxWindow::changeLegionSignBtn() {
    LegionCaster* service = legions();
    if (service && changeLegionNotice && *changeLegionNotice != curSignContent)
        service->legionChangeSign(*changeLegionNotice);
    // Cleared whether or not it was sent, so a second press without a new edit sends nothing.
    changeLegionNotice.reset();
}

std::string LegionMaxWindow::textlimit(const std::string& text, engine::ui::InputField* input,
                                       std::int64_t limit) {
    std::string cut = legion_screen::textlimit(text, limit);
    // A text already within the limit leaves the field untouched.
    if (input && input->text() != cut) input->setText(cut);
    return cut;
}

// IsHaveLegion is renewed first, since toggleLegion(0) branches on it. Look mode ends here, and
// with IsReally true the return button closes the window.
void LegionMaxWindow::receiveMsg() {
    IsHaveLegion = LegionCaster::HadHostLegionId();
    toggleLegion(0);
    isLook = false;
    IsReally = true;
}

void LegionMaxWindow::receiveMsg2() {
    IsHaveLegion = LegionCaster::HadHostLegionId();
    toggleLegion(1);
}

// With IsReally false, the next return press goes back from the looked-at legion instead of
// closing the window, unless the window was opened in look mode.
void LegionMaxWindow::openLookLegionWindow() {
    IsHaveLegion = true;
    toggleLegion(0);
    IsReally = false;
}

// Closes the window from the player's own view or when it was opened just to look. Otherwise it
// asks the service to restore the previous legion and sets IsReally, so that the next press
// closes.
void LegionMaxWindow::returnBtn() {
    HelperGeneral::hlpPlyCloseBtnSound();
    if (isLook || IsReally) return UIManager::UIMCloseWindow(windowName(), true, false);
    IsHaveLegion = LegionCaster::HadHostLegionId();
    if (LegionCaster* service = legions()) service->RecoveryLegion(true);
    IsReally = true;
}

void LegionMaxWindow::openlegionRule() {
    HelperGeneral::hlpPlyButtonSound();
    const WindowParams params{{"content", Localization::Get("ui_legion_rule_content")},
                              {"title", Localization::Get("ui_legion_rule_title")}};
    team_match::openWindow("ContentTitleWindow", &params);
}

void LegionMaxWindow::LegionRankBtn() {
    HelperGeneral::hlpPlyButtonSound();
    team_match::openWindow("LegionScWindow");
}

void LegionMaxWindow::legionBattleBtn() {
    HelperGeneral::hlpPlyButtonSound();
    showPane(Obj_reportPanel, true);
    LegionCaster* service = legions();
    if (!service) return;
    auto battles = service->GetLegionBattleList();
    std::erase(battles, nullptr);
    // Newest battle first. Null entries were removed above because the comparison reads time()
    // from both sides.
    std::stable_sort(battles.begin(), battles.end(),
                     [](const auto& a, const auto& b) { return a->time() > b->time(); });
    std::vector<LegionBattleItemData> rows;
    for (const auto& b : battles) rows.push_back({"legionBattle", b});
    if (auto* list = reportItempanel.get()) {
        if (rows.empty())
            list->itmClean();
        else
            fillPanel(list, rows, kReportRow);
    }
}

void LegionMaxWindow::closeReportBtn() {
    HelperGeneral::hlpPlyButtonSound();
    showPane(Obj_mainPanel, false);
}

}  // namespace game
