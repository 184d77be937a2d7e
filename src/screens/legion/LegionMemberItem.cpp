/*
 * Fills one reusable row of the member list and runs its job menu. itemRefresh unpacks the row
 * data and fill paints it, then buttonRefreash picks two actions from the viewer's job, the row's
 * job and the free posts. Each action is stored as a number that Btn1 or Btn2 turns into a request
 * or a question when pressed. Member updates arrive in jobChange, which repaints the matching row
 * and recomputes the buttons of the others. The player's own row also reports to the window
 * whether it is in view.
 */
#include "screens/legion/LegionMemberItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/ClientConfig.h"
#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "data/DataAccessor.h"
#include "data/DataLegion.h"
#include "data/DataMilitary.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperStanding.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/legion/legion_records.h"
#include "screens/legion/LegionMaxWindow.h"
#include "screens/legion/LegionScreen.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "services/social/LegionCaster.h"

namespace game {
namespace {

using namespace legion_screen;
using J = ClientConfig;

constexpr glm::vec4 kBlack{0, 0, 0, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kGray{0.5f, 0.5f, 0.5f, 1};
constexpr glm::vec4 kGreen{0.2f, 0.8f, 0.3f, 1};
constexpr glm::vec4 kRed{0.9f, 0.2f, 0.2f, 1};
// How far the centre of the player's own row must move on the screen before its visibility is
// checked again.
constexpr float kMoveToCheck = 0.2f;

// Zero stands for no player or no user data.
std::int64_t ownId() {
    const Player* player = Player::current();
    return player && player->user ? player->user->id() : 0;
}

void colour(const engine::Ref<engine::ui::Text>& t, const glm::vec4& c) {
    if (auto* x = t.get()) x->setColor(c);
}

// The configuration row for the current legion level, which holds the limits on secretaries and
// adjutants.
const LegionInfo& levelRow(const LegionCaster& service) {
    return DataAccessor::instance().configLegionData()->GetLegionInfo(service.GetCurLeginLv());
}

}  // namespace

// The test against zero is needed because a cleared row and a missing player both give 0, and
// would otherwise count as a match.
bool LegionMemberItem::isSelf() const {
    return guid != 0 && guid == ownId();
}

// The callback is kept in memberChanged_, so that switching off passes the same binding that was
// registered.
void LegionMemberItem::listen(bool on) {
    if (on) memberChanged_ = decltype(memberChanged_)::bind(this, &LegionMemberItem::jobChange);
    listenGameEvent(on, GameEvents::EVT_CURLEGION_MEMBER_UPDATE, memberChanged_);
}

// The scale is set back to 1, as a reused row may still carry another one.
void LegionMemberItem::objEnable() {
    ObjectCache::objEnable();
    if (mTrans) mTrans->setLocalScale(glm::vec3(1.0f));
    listen(true);
}

void LegionMemberItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    // Clearing the id stops a stored row from passing isSelf and reporting its position to the
    // window.
    guid = 0;
    // Undoes the blank state, so the next use does not start with a hidden background and root.
    itemRefresh_True();
    listen(false);
}

void LegionMemberItem::Init() {
    listen(true);
}

void LegionMemberItem::Release() {
    listen(false);
}

void LegionMemberItem::itemRefresh(const std::any& value) {
    // The pointer form of any_cast gives null for another type instead of throwing, and the row
    // then stays as it was.
    const auto* row = std::any_cast<LegionMemberItemData>(&value);
    if (!row) return;
    // Forgetting the last position makes FixedUpdate compare the reused row with the origin and
    // not with the place of the member it showed before.
    lastPosition = glm::vec3(0);
    scrollRectTrans = row->trans;
    legionMaxWindow = row->legionMaxWindow;
    tmptype = row->type;
    // A row of type "NULL" or without member data is drawn blank: background and root are hidden,
    // while the object itself stays active.
    if (tmptype == "NULL" || !row->legmdata) return itemRefresh_NULL();
    fill(*row);
}

void LegionMemberItem::itemRefresh_NULL() {
    if (auto* bg = bgImg.get()) bg->setEnabled(false);
    team_match::setActive(root, false);
}

void LegionMemberItem::itemRefresh_True() {
    if (auto* bg = bgImg.get()) bg->setEnabled(true);
    team_match::setActive(root, true);
}

// Needs row.legmdata to be set, as it is read without a check; itemRefresh and jobChange both test
// it first.
void LegionMemberItem::fill(const LegionMemberItemData& row) {
    const auto& m = *row.legmdata;
    legionMemberData = row.legmdata;
    guid = m.id();
    itemRefresh_True();
    if (mTrans) {
        // The place comes from the name of the cell object: cell 0 shows 1, cell 9 shows 10. A
        // negative result keeps the earlier number.
        const int place = cellIndex(gameObject()->name());
        if (place >= 0) {
            idx = place;
            team_match::setText(legionM_IdTx, std::to_string(idx + 1));
        }
    }
    if (auto* vip = legionM_vipIconImg.get()) {
        // VIP level 0 has no icon, and a level whose sprite is not found hides the image as well.
        const auto sprite = m.vip() >= 1 ? HelperStanding::GetVipSmallIconSprite(m.vip()) : nullptr;
        vip->setEnabled(sprite != nullptr);
        if (sprite) vip->setSprite(sprite->name);
    }
    // A nickname is text chosen by a player, so its markup is escaped before it is displayed.
    team_match::setText(legionM_NameTx, team_match::escapeMarkup(m.nickname()));
    team_match::setText(legionM_lvNameTx, fmt::format("LV.{0}", m.lv()));
    loadCountryFlag(legionM_flagImg, m.country());
    team_match::setText(legionM_jobTx, jobLabel(m.job()));
    buttonRefreash(m.job());
    const auto& military = *DataAccessor::instance().mltGetData();
    // The icon is found in two steps: the member's rank selects a military id, and that id gives
    // the icon name.
    loadSprite(legionM_militaryImg, "icon_military",
               military.MilitaryIconName(military.MilitaryIdSelect(m.militaryrank())));
    team_match::setText(legionM_scoreTx, std::to_string(m.wactive()));
    team_match::setText(legionM_scoreTx2, std::to_string(m.dactive()));
    // The player's own row is lit from behind and takes black text and a black line; other rows
    // use white.
    const bool self = isSelf();
    if (auto* light = legionM_lightBgImg.get()) light->setEnabled(self);
    const glm::vec4& c = self ? kBlack : kWhite;
    for (const auto* t :
         {&legionM_NameTx, &legionM_IdTx, &legionM_scoreTx, &legionM_scoreTx2, &legionM_jobTx})
        colour(*t, c);
    if (auto* line = splitlineImg.get()) line->setColor(c);
    // State 0 is grey, 1 is green and other values are red.
    if (auto* online = onlineImg.get())
        online->setColor(m.state() == 0 ? kGray : m.state() == 1 ? kGreen : kRed);
    // Reports visibility at once, without waiting for the row to move in FixedUpdate.
    if (self) checkRankPlayerRect();
}

// Hiding the button leaves its stored value and callback untouched. Showing it replaces both, so
// passing nullptr removes a callback left from an earlier fill.
void LegionMemberItem::SetBtn1Value(bool isActive, const std::string& textContent, std::int32_t operValue,
                                    std::function<void()> cb) {
    team_match::setActive(btn1Obj, isActive);
    if (!isActive) return;
    team_match::setText(btn1ObjTx, textContent);
    btnJobValue1 = operValue;
    btn1Cb = std::move(cb);
}

// The value may be a job or one of the markers kOut and kHostStays, which Btn2 tells apart.
void LegionMemberItem::SetBtn2Value(bool isActive, const std::string& textContent, std::int32_t operValue,
                                    std::function<void()> cb) {
    team_match::setActive(btn2Obj, isActive);
    if (!isActive) return;
    team_match::setText(btn2ObjTx, textContent);
    btnJobValue2 = operValue;
    btn2Cb = std::move(cb);
}

// The menu button is switched on first and off again on each path that has nothing to offer. Posts
// are counted afresh on every call, which is why jobChange runs this for rows whose own member did
// not change.
void LegionMemberItem::buttonRefreash(std::int32_t job) {
    LegionCaster* service = legions();
    team_match::setActive(jobBtnObj, true);
    if (!service || !LegionCaster::IsHostLegion(service->curlegionId) || !legionMemberData) {
        team_match::setActive(jobBtnObj, false);
        return;
    }
    const auto text = [](const char* key) { return Localization::Get(key); };
    if (isSelf()) {
        // A leader with other members gets kHostStays, which leads to a notice instead of leaving.
        // As the last member, with a list of size 1, the leader gets kOut and can leave.
        const bool others = service->GetLegionMemberList().size() > 1;
        SetBtn1Value(false, "", 0, nullptr);
        SetBtn2Value(true, text("ui_button_legion_out"),
                     service->hostlegionJob == J::LEGION_JOB_LEGIONHOST && others ? kHostStays : kOut,
                     nullptr);
        return;
    }
    const auto& row = levelRow(*service);
    // A post is free while the count is below the limit: 2 of 3 leaves room, 3 of 3 does not.
    const bool secretaryFree = service->curSecretaryCount() < row.maxSecretary;
    const bool adjutantFree = service->curSecondHostCount() < row.maxAdjutant;
    const std::string up = text("ui_button_job_increase"), down = text("ui_button_job_decrease");
    const std::int32_t own = service->hostlegionJob;
    const bool leader = own == J::LEGION_JOB_LEGIONHOST, deputy = own == J::LEGION_JOB_ADJUTANT;
    // Only the leader and adjutants may change jobs, and an adjutant may not act on an equal or
    // higher one. The comparison relies on job numbers rising with rank.
    if (!(leader || deputy) || (deputy && job >= J::LEGION_JOB_ADJUTANT)) {
        team_match::setActive(jobBtnObj, false);
        return;
    }
    switch (job) {
        case J::LEGION_JOB_PEOPLE:
            SetBtn1Value(true, up, J::LEGION_JOB_ELITE, nullptr);
            SetBtn2Value(true, text("ui_button_job_kickout"), kOut, nullptr);
            break;
        case J::LEGION_JOB_ELITE:
            // The normal step up is to secretary. When those posts are full, a leader may promote
            // straight to adjutant if one is free; otherwise the button is hidden.
            if (secretaryFree) {
                SetBtn1Value(true, up, J::LEGION_JOB_SECRETARY, nullptr);
            } else if (leader && adjutantFree) {
                std::function<void()> ask;
                // A question is asked only when the level has secretary posts that are being
                // skipped. With a limit of 2 and both taken, ask is set; with a limit of 0 there
                // is no step to skip and ask stays empty.
                if (row.maxSecretary != 0) {
                    ask = [self = engine::Ref<LegionMemberItem>(this)] {
                        confirm(
                            Localization::Get("ui_legion_change_job"),
                            [self] {
                                if (self) self->changeJob(J::LEGION_JOB_ADJUTANT);
                            },
                            true);
                    };
                }
                SetBtn1Value(true, up, J::LEGION_JOB_ADJUTANT, std::move(ask));
            } else {
                SetBtn1Value(false, "", 0, nullptr);
            }
            SetBtn2Value(true, down, J::LEGION_JOB_PEOPLE, nullptr);
            break;
        case J::LEGION_JOB_SECRETARY:
            // When the condition fails the button is hidden and the other arguments are ignored.
            SetBtn1Value(leader && adjutantFree, up, J::LEGION_JOB_ADJUTANT, nullptr);
            SetBtn2Value(true, down, J::LEGION_JOB_ELITE, nullptr);
            break;
        case J::LEGION_JOB_ADJUTANT:
            // Only the leader gets this far, since adjutants returned above. The step up from here
            // hands over the leader's own post.
            SetBtn1Value(true, up, J::LEGION_JOB_LEGIONHOST, nullptr);
            // Goes down one step if a secretary post is free, otherwise two, so the limit is not
            // exceeded.
            SetBtn2Value(true, down, secretaryFree ? J::LEGION_JOB_SECRETARY : J::LEGION_JOB_ELITE, nullptr);
            break;
        default:
            // The host's row, or a job this client does not know: nothing to offer.
            team_match::setActive(jobBtnObj, false);
            break;
    }
}

// A second press closes the menu. closeJobBtn is also handed to the canvas event, so the menu can
// be closed from outside the row.
void LegionMemberItem::openJobBtn() {
    HelperGeneral::hlpPlyButtonSound();
    if (isOpen) return closeJobBtn();
    team_match::setActive(jobBtnObj2, true);
    isOpen = true;
    HelperGeneral::TriggerCanvasEvent(Callback<>::bind(this, &LegionMemberItem::closeJobBtn));
}

void LegionMemberItem::closeJobBtn() {
    team_match::setActive(jobBtnObj2, false);
    // The flag pairs each removal of the canvas event with an opening; without it, closing a menu
    // that was not open would remove an event this row had not set.
    if (!isOpen) return;
    isOpen = false;
    HelperGeneral::DestoryCanvasEvent();
}

// Nothing is repainted here; the row keeps its label and buttons until jobChange receives the
// updated member.
void LegionMemberItem::changeJob(std::int32_t job) {
    LegionCaster* service = legions();
    if (service) service->legionChangeJob(guid, job);
}

// The limits are checked again on the press, because posts may have been filled since the buttons
// were computed.
void LegionMemberItem::Btn1() {
    HelperGeneral::hlpPlyButtonSound();
    closeJobBtn();
    LegionCaster* service = legions();
    if (!service) return;
    const auto& row = levelRow(*service);
    switch (btnJobValue1) {
        case J::LEGION_JOB_ADJUTANT:
            // A stored callback takes the place of the direct request; it is the question set in
            // buttonRefreash for skipping the secretary step.
            if (btn1Cb) return btn1Cb();
            if (service->curSecondHostCount() >= row.maxAdjutant) return toast("ui_legion_secondhost_max");
            return changeJob(J::LEGION_JOB_ADJUTANT);
        case J::LEGION_JOB_LEGIONHOST: {
            const std::string name = legionMemberData ? legionMemberData->nickname() : "";
            // Handing over leadership is confirmed first, with the member's name in the question.
            return confirm(
                formatComposite(Localization::Get("ui_legion_changejob_host"),
                                {team_match::escapeMarkup(name)}),
                [self = engine::Ref<LegionMemberItem>(this)] {
                    if (self) self->changeJob(J::LEGION_JOB_LEGIONHOST);
                },
                true);
        }
        case J::LEGION_JOB_SECRETARY:
            if (service->curSecretaryCount() >= row.maxSecretary) return toast("ui_legion_secretary_max");
            return changeJob(J::LEGION_JOB_SECRETARY);
        default:
            return changeJob(btnJobValue1);
    }
}

// A value of zero or more is a job to move to. kHostStays shows a notice with no action, and what
// remains is leaving or expelling, which is confirmed first.
void LegionMemberItem::Btn2() {
    HelperGeneral::hlpPlyButtonSound();
    closeJobBtn();
    if (btnJobValue2 >= 0) return changeJob(btnJobValue2);
    if (btnJobValue2 == kHostStays)
        return confirm(Localization::Get("ui_legion_host_notout"), nullptr, false);
    // Fixed when the dialog opens, so the action taken matches the question that was shown.
    const bool self = isSelf();
    confirm(
        Localization::Get(self ? "ui_legion_decide_out" : "ui_legion_decide_other_out"),
        [item = engine::Ref<LegionMemberItem>(this), self] {
            LegionCaster* service = legions();
            if (!item || !service) return;
            if (self)
                service->legionLeave();
            else
                service->legionExpel(item->guid);
        },
        true);
}

void LegionMemberItem::visitLegMember() {
    HelperGeneral::hlpPlyButtonSound();
    auto* services = ModuleServices::current();
    if (!services || !legionMemberData) return;
    services->socHandle.sevWatchUserRequest(guid, legionMemberData->nickname(), true, true);
}

// The updated member's own row is filled again with the type, scroll view and window it already
// had. Other rows only recompute their buttons, as one change can take or free a post: when the
// last secretary place is filled, elite rows lose that step up.
void LegionMemberItem::jobChange(std::shared_ptr<protocol::LegionMember> leg) {
    if (!leg) return;
    if (leg->id() == guid) {
        LegionMemberItemData row{tmptype, std::move(leg), scrollRectTrans, legionMaxWindow};
        fill(row);
        return;
    }
    if (legionMemberData) buttonRefreash(legionMemberData->job());
}

// The window gets the opposite of the visibility, so its own object for the player is on while the
// row is scrolled out of view. Nothing is reported if the row, the view or the window is missing.
void LegionMemberItem::checkRankPlayerRect() {
    auto* own = dynamic_cast<engine::ui::RectTransform*>(mTrans);
    auto* view = scrollRectTrans.get();
    auto* window = legionMaxWindow.get();
    if (!own || !view || !window) return;
    const bool inside = legion_screen::rowInView(*own, *view);
    window->setSelfObjEnable(!inside, nullptr);
}

void LegionMemberItem::FixedUpdate() {
    // Leaves early for unused rows and other members, so the layout work below is done for the
    // player's row alone.
    if (!isUsing || !isSelf() || !legionMaxWindow) return;
    const auto* rect = dynamic_cast<engine::ui::RectTransform*>(mTrans);
    if (!rect) return;
    // Where the layout put the row on the screen: a list moves its rows there, not in the world.
    engine::ui::UiSystem::current().ensureLayout();
    const auto r = rect->screenRect();
    // The centre of the row: x 100 with width 40 gives 120.
    const glm::vec3 at{r.x + r.width / 2, r.y + r.height / 2, 0};
    // lastPosition is not updated on a small move, so slow scrolling adds up: steps of 0.15 are
    // ignored once, and the second, at 0.3, triggers the check.
    if (glm::length(at - lastPosition) <= kMoveToCheck) return;
    lastPosition = at;
    checkRankPlayerRect();
}

// Registers fields and button handlers by string. Renaming a member in the code does not change
// its string, so the two have to be kept in step by hand.
void LegionMemberItem::describe(engine::TypeBuilder<LegionMemberItem>& t) {
    t.field("legionM_IdTx", &LegionMemberItem::legionM_IdTx)
        .field("legionM_NameTx", &LegionMemberItem::legionM_NameTx)
        .field("legionM_scoreTx", &LegionMemberItem::legionM_scoreTx)
        .field("legionM_scoreTx2", &LegionMemberItem::legionM_scoreTx2)
        .field("legionM_lvNameTx", &LegionMemberItem::legionM_lvNameTx)
        .field("legionM_jobTx", &LegionMemberItem::legionM_jobTx)
        .field("btn1ObjTx", &LegionMemberItem::btn1ObjTx)
        .field("btn2ObjTx", &LegionMemberItem::btn2ObjTx)
        .field("legionM_flagImg", &LegionMemberItem::legionM_flagImg)
        .field("legionM_lightBgImg", &LegionMemberItem::legionM_lightBgImg)
        .field("legionM_vipIconImg", &LegionMemberItem::legionM_vipIconImg)
        .field("legionM_militaryImg", &LegionMemberItem::legionM_militaryImg)
        .field("onlineImg", &LegionMemberItem::onlineImg)
        .field("splitlineImg", &LegionMemberItem::splitlineImg)
        .field("bgImg", &LegionMemberItem::bgImg)
        .field("root", &LegionMemberItem::root)
        .field("jobBtnObj", &LegionMemberItem::jobBtnObj)
        .field("jobBtnObj2", &LegionMemberItem::jobBtnObj2)
        .field("btn1Obj", &LegionMemberItem::btn1Obj)
        .field("btn2Obj", &LegionMemberItem::btn2Obj)
        .method("openJobBtn", &LegionMemberItem::openJobBtn)
        .method("closeJobBtn", &LegionMemberItem::closeJobBtn)
        .method("Btn1", &LegionMemberItem::Btn1)
        .method("Btn2", &LegionMemberItem::Btn2)
        .method("visitLegMember", &LegionMemberItem::visitLegMember);
}

}  // namespace game
