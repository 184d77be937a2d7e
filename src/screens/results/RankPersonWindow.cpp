/*
 * Fills a card with the player that SocialCaster holds as the watched one, and keeps its follow
 * button in step with the social state. Opening takes that user into watchUser first, then draws
 * the texts and icons, the button and the skin, since these steps read watchUser or the same
 * SocialCaster state. While the window is open, a social focus event runs FocusUpdate again, which
 * touches the button alone. ApplyBtn disables that button and sends the request, and a later
 * FocusUpdate works out its state afresh.
 */
#include "screens/results/RankPersonWindow.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataMilitary.h"
#include "data/DataScore.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperNotices.h"
#include "helpers/HelperStanding.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/legion/legion_records.h"
#include "screens/garage/GarageIcons.h"
#include "screens/results/RankIcons.h"
#include "services/ModuleServices.h"
#include "services/social/SocialManager.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// A label that is not bound is skipped, so a layout without it loses just that text.
void show(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->setText(text);
}

}  // namespace

// The callback is built once and kept as a member because open and close must hand the messenger
// the same object. It captures this, so it has to be unregistered before the window goes away.
RankPersonWindow::RankPersonWindow() : focusUpdate_([this] { FocusUpdate(); }) {
    WindowLevel = 15;
}

void RankPersonWindow::open(const WindowParams* params) {
    Window::open(params);
    // The flag keeps one registration even if open runs twice without a close between; a second
    // one would run FocusUpdate twice for each event.
    if (!listening_) {
        Messenger::AddListener(gameEventKey(GameEvents::EVT_SOCIAL_FOCUS_UPDATE), focusUpdate_);
        listening_ = true;
    }
    // This must come before the calls below: with a null watchUser both updateWatchUserInfo and
    // FocusUpdate return at once.
    watchUser = SocialCaster::socGetWatchUser();
    updateWatchUserInfo();
    FocusUpdate();
    skinUpdate();
}

void RankPersonWindow::close(bool playTween) {
    // A close without an earlier open, or a second close, leaves the messenger alone.
    if (listening_) {
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_SOCIAL_FOCUS_UPDATE), focusUpdate_);
        listening_ = false;
    }
    Window::close(playTween);
}

void RankPersonWindow::updateWatchUserInfo() {
    if (!watchUser) return;
    const protocol::User& user = *watchUser;
    rank_icons::loadRankIcon(countryImg, false, user.country());
    if (auto* label = nameTx.get()) {
        // The nickname is text chosen by a player, so markup in it is shown as typed instead of
        // being applied. The sign and the legion name below get the same treatment.
        label->setSupportRichText(false);
        label->setText(user.nickname().value_or(""));
    }
    // A level without its badge shows none rather than a blank box.
    rank_icons::showVip(vipImg, user.vip());
    // Hidden before the lookup, so if there is no military data or no band for this rank, the
    // badge of the player shown before does not stay.
    if (auto* img = militrayImg.get()) img->setEnabled(false);
    if (const auto military = DataAccessor::instance().mltGetData())
        if (const auto band = military->MilitaryGet(military->MilitaryIdSelect(user.militaryrank())))
            loadIcon(militrayImg, "icon_military", band->militaryIcon);
    show(lvTx, "LV." + std::to_string(user.lv()));
    show(idTx, "ID:" + std::to_string(user.id()));
    if (auto* label = signTx.get()) {
        label->setSupportRichText(false);
        label->setText(user.sign());
    }
    if (auto* img = rankImg.get()) img->setEnabled(false);
    // A nonzero calllv wins over the score table: with calllv 3 and termlv 7 the card shows the
    // king name and icon, and termlv is not looked up.
    if (user.calllv() != 0) {
        loadIcon(rankImg, "icon_score", "Challenger-0");
        show(rankTx, Localization::Get("ui_score_name_king"));
    } else if (const auto band = DataAccessor::instance().scoGetData()->ScoreGet(
                   HelperStanding::scoreIdGet(user.termlv()))) {
        loadIcon(rankImg, "icon_score", band->stepIcon);
        show(rankTx, Localization::Get(band->scoreName));
    } else {
        // A term level the score table does not reach: no band icon.
        Logger::LogWarning("RankPersonWindow: no score band for term level " + std::to_string(user.termlv()),
                           "yellow");
    }
    auto* legionText = legionNameAndLvTx.get();
    if (legionText) legionText->setSupportRichText(false);
    if (const auto& legion = SocialCaster::socGetWatchUserLegion()) {
        // Photo "0" is replaced by "1" before the icon is loaded. The write goes to the legion
        // object itself, not to a copy, so other holders of that object see "1" too.
        if (legion->photo() == "0") legion->set_photo("1");
        if (auto* img = legionImg.get()) img->setEnabled(false);
        rank_icons::loadRankIcon(legionImg, true, legion->photo());
        if (legionText) {
            // Name and level take two lines here, while the default text below is centred
            // vertically. Both branches set the alignment because the label is reused from one
            // player to the next.
            legionText->setAlignment(engine::ui::TextAnchor::UpperLeft);
            legionText->setText(legion->name() + "\nLV." + std::to_string(legion->lv()));
        }
    } else {
        if (auto* img = legionImg.get()) {
            img->setSprite(LegionDefaultSprite);
            // Needed because an earlier pass through the branch above may have disabled this
            // image.
            img->setEnabled(true);
        }
        if (legionText) {
            legionText->setAlignment(engine::ui::TextAnchor::MiddleLeft);
            legionText->setText(Localization::Get("ui_userinfo_legionname_default"));
        }
    }
    const auto& member = SocialCaster::socGetWatchUserULegion();
    // A missing member record and a job without a key both end as nullopt, and the label then
    // shows "-".
    const auto job = member ? HelperStanding::SwitchJobTypeKey(member->job()) : std::nullopt;
    show(legionJobTx, job ? Localization::Get(*job) : std::string("-"));
}

// Visibility and interactability are decided apart: the button is hidden for the player's own card
// or a player already followed, and shown but disabled while an application is pending.
void RankPersonWindow::FocusUpdate() {
    auto* button = focusBtnObj.get();
    if (!button || !watchUser) return;
    const Player* player = Player::current();
    ModuleServices* services = ModuleServices::current();
    // Without a current player the card does not count as one's own, and without services nobody
    // counts as followed, so in both cases the check leaves the button visible.
    const bool self = player && player->user && player->user->id() == watchUser->id();
    const bool followed = services && services->socHandle.isFocusedFriend(watchUser->id());
    button->SetActive(!self && !followed);
    bool pending = false;
    if (SocialManager* cache = SocialManager::instance()) {
        const auto& applied = cache->ApplyFriendList;
        // The list holds user ids; with no SocialManager, pending stays false and the button can
        // be pressed.
        pending = std::find(applied.begin(), applied.end(), watchUser->id()) != applied.end();
    }
    if (auto* b = button->GetComponent<engine::ui::Button>()) b->setInteractable(!pending);
}

void RankPersonWindow::skinUpdate() {
    auto* img = skinImg.get();
    if (!img) return;
    // The image stays off if there are no services; otherwise skinImageUpdate decides what it
    // shows.
    img->setEnabled(false);
    if (ModuleServices* services = ModuleServices::current())
        services->skinHandle.skinImageUpdate(img, SocialCaster::socGetWatchUserSkin(), true);
}

void RankPersonWindow::CloseWindow() {
    HelperGeneral::hlpPlyCloseBtnSound();
    UIManager::UIMCloseTopWindow(false, false, false);
}

void RankPersonWindow::ApplyBtn() {
    HelperGeneral::hlpPlyButtonSound();
    auto* go = focusBtnObj.get();
    auto* button = go ? go->GetComponent<engine::ui::Button>() : nullptr;
    // A disabled button means an application is already on its way, so a second call sends
    // nothing. If the object has no Button component, this check is passed over and the request
    // still goes out.
    if (!watchUser || (button && !button->interactable())) return;
    ModuleServices* services = ModuleServices::current();
    if (!services) return;
    // Disabled after the services check, so an early return does not leave the button dead, and
    // before the request, so a quick second press is stopped by the check above.
    if (button) button->setInteractable(false);
    services->socHandle.sevFriendApplyRequest(watchUser->id());
}

void RankPersonWindow::PersonBtn() {
    // Closing has to come first because it acts on whichever window is on top; after the show call
    // that could be the new one. The rest of the method uses no members of this window.
    UIManager::UIMCloseTopWindow(false, false, false);
    HelperNotices::changetankbywatchuser();
    UIManager::ShowRequest request;
    request.tweenType = TweenType::ZOOM;
    UIManager::UIMShowWindow("VisitMaxWindow", nullptr, request);
}

// Registers members under string names that are separate from the C++ identifiers, so renaming a
// member does not change its string. FocusUpdate is absent because the messenger reaches it
// through focusUpdate_.
void RankPersonWindow::describe(engine::TypeBuilder<RankPersonWindow>& t) {
    t.inherit<Window>()
        .field("countryImg", &RankPersonWindow::countryImg)
        .field("nameTx", &RankPersonWindow::nameTx)
        .field("vipImg", &RankPersonWindow::vipImg)
        .field("militrayImg", &RankPersonWindow::militrayImg)
        .field("lvTx", &RankPersonWindow::lvTx)
        .field("idTx", &RankPersonWindow::idTx)
        .field("signTx", &RankPersonWindow::signTx)
        .field("rankImg", &RankPersonWindow::rankImg)
        .field("rankTx", &RankPersonWindow::rankTx)
        .field("legionImg", &RankPersonWindow::legionImg)
        .field("legionNameAndLvTx", &RankPersonWindow::legionNameAndLvTx)
        .field("legionJobTx", &RankPersonWindow::legionJobTx)
        .field("LegionDefaultSprite", &RankPersonWindow::LegionDefaultSprite)
        .field("focusBtnObj", &RankPersonWindow::focusBtnObj)
        .field("skinImg", &RankPersonWindow::skinImg)
        .method("CloseWindow", &RankPersonWindow::CloseWindow)
        .method("ApplyBtn", &RankPersonWindow::ApplyBtn)
        .method("PersonBtn", &RankPersonWindow::PersonBtn);
}

}  // namespace game
