/*
 * Shows what inviting pays, copies the player's own code and sends a code the player has entered.
 * open starts listening and then fills the texts and icons from configuration, and InviteUpdate
 * switches between the entry field and the note that a code was used. That switch runs at the end
 * of each uiRefresh and again when the invite event fires. listen keeps a flag so that the
 * callback is registered once, though it is asked for twice during opening.
 */
#include "screens/friends/InviteWindow.h"

#include <fmt/format.h>

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataMilitary.h"
#include "data/DataReward.h"
#include "data/HelperTimeTexts.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "platform/DeviceInterface.h"
#include "protocol/account_items/user.h"
#include "screens/mail/MailRewardItem.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "ui/UIManager.h"

namespace game {

using namespace team_match;

namespace {

// An unknown key gives an empty string rather than an error. The table and the key are tested
// first, so GetConfigInfo is called just for rows that exist.
std::string configText(std::string_view key) {
    const auto config = DataAccessor::instance().configGetData();
    return config && config->rows().contains(key) ? config->GetConfigInfo(key).configValue() : std::string();
}

// The first entry of a configured reward; none when the key or the reward is unknown.
std::optional<RewardBaseData> firstReward(std::string_view key) {
    const auto rewards = DataAccessor::instance().rwdGetData();
    if (!rewards) return std::nullopt;
    // Two lookups: the configuration key gives the reward's id, and the id gives the list of
    // entries.
    auto list = rewards->drbGetReward(configText(key));
    if (list.empty()) return std::nullopt;
    return list.front();
}

// Without a reward the image is left as it was, neither cleared nor hidden.
void showReward(const engine::Ref<engine::ui::Image>& image, const std::optional<RewardBaseData>& reward) {
    if (reward) showRewardIcon(image, reward->type, reward->count, reward->lift);
}

// Puts a multiplication sign before the number, so 5 is shown as ×5.
std::string times(std::int64_t n) {
    return fmt::format("\u00d7{0}", n);
}

}  // namespace

// With rewards of 10 and 20 and limits of 5 and 3, one friend pays 10 + 20 = 30 and the most is 10
// * 5 + 20 * 3 = 110. The casts widen before adding and multiplying, since a 32-bit product of
// configured values could overflow.
InviteWindow::Totals InviteWindow::totals(std::int32_t friendReward, std::int32_t rankReward,
                                          std::int32_t friendLimit, std::int32_t rankLimit) {
    return {static_cast<std::int64_t>(friendReward) + rankReward,
            static_cast<std::int64_t>(friendReward) * friendLimit +
                static_cast<std::int64_t>(rankReward) * rankLimit};
}

// Row ids start after 20000: target 3 gives "20003". Target 0, which is also what an unset value
// may look like, is treated as the first rank and gives "20001", the same as target 1.
std::string InviteWindow::militaryId(std::int32_t target) {
    return std::to_string(target == 0 ? 20001 : target + 20000);
}

InviteWindow::InviteWindow() : inviteChanged_(Callback<>([this] { InviteUpdate(); })) {
    WindowLevel = 15;
}

// Repeated calls with the same value do nothing. Without the flag, open followed by
// OpenAnimationFinished would register the callback twice.
void InviteWindow::listen(bool on) {
    if (listening_ == on) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_USER_INVITE_UPDATE, inviteChanged_);
}

void InviteWindow::open(const WindowParams* params) {
    Window::open(params);
    // The invite change is heard from the start, so that an answer during the opening is not missed.
    listen(true);
    uiRefresh();
}

// Normally finds the listener already registered by open, and then changes nothing.
void InviteWindow::OpenAnimationFinished() {
    listen(true);
}

// Stops listening first, so an invite event during the closing no longer reaches this window's
// callback, which captures this.
void InviteWindow::close(bool playTween) {
    listen(false);
    Window::close(playTween);
}

// Fills everything that depends on configuration. A missing reward counts as 0, so its texts still
// read as complete sentences with a zero while its icon stays untouched.
void InviteWindow::uiRefresh() {
    const auto code = firstReward("invite.code.reward");
    const auto perFriend = firstReward("invite.reward.one");
    const auto perRank = firstReward("invite.military.reward");
    const std::int32_t c = code ? code->count : 0, f = perFriend ? perFriend->count : 0,
                       m = perRank ? perRank->count : 0;
    // The arguments go rewards first, then limits, each with the friend value before the rank
    // value.
    const auto sums =
        totals(f, m, configInt("invite.reward.limit"), configInt("invite.military.reward.limit"));
    const Player* player = Player::current();
    const std::string own = player ? player->myinviteid : std::string();
    std::string rankName;
    // If the table or the rank row is absent, rankName stays empty and the sentence is filled with
    // nothing in that place.
    if (const auto ranks = DataAccessor::instance().mltGetData())
        if (const auto rank = ranks->MilitaryGet(militaryId(configInt("invite.military.target"))))
            rankName = text(rank->militaryName);
    setText(InviteTotleDes, fillPlaceholders(text("ui_inviteid_des"), {std::to_string(sums.perFriend)}));
    setText(InviteTotleGetDD, times(sums.most));
    setText(InviteOtherDes, fillPlaceholders(text("ui_inviteid_step2_des"), {own}));
    setText(InviteOthergetDD, times(f));
    setText(InviteMilitaryDes, fillPlaceholders(text("ui_inviteid_step3_des"), {rankName}));
    setText(InviteMilitarygetDD, times(m));
    setText(InviteInputGetDes, fillPlaceholders(text("ui_inviteid_inputidreward_des"), {std::to_string(c)}));
    showReward(inviterewardimg, code);
    showReward(inviteotherrewardimg, perFriend);
    showReward(invitemilitoryrewardimg, perRank);
    // Comes last so that the entry field matches the player's state as soon as the texts are in
    // place.
    InviteUpdate();
}

// The field and button are shown exactly when the note is not. An invite value above 0 means a
// code has been used; with no player or user record the entry stays open.
void InviteWindow::InviteUpdate() {
    const Player* player = Player::current();
    const bool used = player && player->user && player->user->invite() > 0;
    if (auto* input = ipf.get()) input->gameObject()->SetActive(!used);
    setActive(InviteIdButton, !used);
    setActive(HasInviteDes, used);
}

// Without a code nothing is copied and no notice appears, so the message never claims a copy that
// did not happen.
void InviteWindow::copyInviteCodeToClipboard() {
    HelperGeneral::hlpPlyButtonSound();
    const Player* player = Player::current();
    if (!player || player->myinviteid.empty()) return;
    DeviceInterface::CopyStringToDevClipboard(player->myinviteid);
    notice(text("ui_invitekey_copy_tip"));
}

// An empty field, or a missing player or service, ends the call silently after the button sound;
// the player's own code gets a dialog instead.
void InviteWindow::GetGiftBtn() {
    HelperGeneral::hlpPlyButtonSound();
    const auto* input = ipf.get();
    const Player* player = Player::current();
    auto* services = ModuleServices::current();
    if (!input || input->text().empty() || !player || !services) return;
    if (input->text() == player->myinviteid) {
        inform(text("ui_inviteid_inputself_limit"), "ui_makesure", nullptr, false);
        return;
    }
    // Nothing on screen changes here; the field stays until InviteUpdate finds the code recorded
    // on the user.
    services->activeHandle.actGetInviteRewardRequest(input->text());
}

void InviteWindow::CloseWindow() {
    HelperGeneral::playUISound("ui_close_window", std::nullopt);
    UIManager::UIMCloseWindow(windowName(), true, false);
}

// Closes with the same arguments as CloseWindow, but without the sound.
void InviteWindow::pointerAnyWhere() {
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void InviteWindow::describe(engine::TypeBuilder<InviteWindow>& t) {
    t.inherit<Window>()
        .field("ipf", &InviteWindow::ipf)
        .field("HasInviteDes", &InviteWindow::HasInviteDes)
        .field("InviteIdButton", &InviteWindow::InviteIdButton)
        .field("InviteTotleDes", &InviteWindow::InviteTotleDes)
        .field("InviteTotleGetDD", &InviteWindow::InviteTotleGetDD)
        .field("InviteOtherDes", &InviteWindow::InviteOtherDes)
        .field("InviteOthergetDD", &InviteWindow::InviteOthergetDD)
        .field("InviteMilitaryDes", &InviteWindow::InviteMilitaryDes)
        .field("InviteMilitarygetDD", &InviteWindow::InviteMilitarygetDD)
        .field("InviteInputGetDes", &InviteWindow::InviteInputGetDes)
        .field("inviterewardimg", &InviteWindow::inviterewardimg)
        .field("inviteotherrewardimg", &InviteWindow::inviteotherrewardimg)
        .field("invitemilitoryrewardimg", &InviteWindow::invitemilitoryrewardimg)
        .method("copyInviteCodeToClipboard", &InviteWindow::copyInviteCodeToClipboard)
        .method("GetGiftBtn", &InviteWindow::GetGiftBtn)
        .method("CloseWindow", &InviteWindow::CloseWindow)
        .method("pointerAnyWhere", &InviteWindow::pointerAnyWhere);
}

}  // namespace game
