/*
 * Drives the in-battle pause window with its settings, equipment and invite tabs. pauseShow
 * switches the tab and has it refilled from the current state, so nothing needs to be kept up to
 * date while a tab is hidden. The setting handlers write each change straight to the audio
 * manager, the player preferences or ControlSettings and then set the matching icon. The two lists
 * are built by filters, spareEquipment and invitable, that work only on what they are given.
 * Leaving goes through continueButton, or through exitButton, which asks for confirmation first.
 */
#include "screens/battle_hud/PauseWindow.h"

#include "base/Services.h"
#include "core/ChannelHelper.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataShop.h"
#include "data/Localization.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "helpers/HelperGeneral.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/user.h"
#include "resources/AudioManager.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomCaster.h"
#include "services/social/SocialCaster.h"
#include "services/social/SocialUserData.h"
#include "ui/ControlSettings.h"
#include "ui/ItemPanel.h"
#include "ui/PanelFill.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// Item numbers from 2500 to 2999, both ends included, are left out of the spare equipment.
constexpr int kTrialFirst = 2500, kTrialLast = 2999;

void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Null when no ControlSettings is registered, so each caller checks before use.
ControlSettings* controls() {
    return Services::current().find<ControlSettings>();
}

// Without an audio manager the value is written to the preferences under the same key.
void storeVolume(const char* key, float volume) {
    if (auto* audio = AudioManager::instance())
        audio->admSetVolumeSetting(key, volume);
    else
        engine::PlayerPrefs::SetFloat(key, volume);
}

// The close call acts on whatever window is on top, so the buttons ask this first to avoid closing
// another one.
bool pauseOnTop() {
    const engine::GameObject* top = UIManager::UIMGetCurrentTopUI(true);
    return top && top->name() == PauseWindow::kWindowName;
}

}  // namespace

void PauseWindow::open(const WindowParams* params) {
    Window::open(params);
    // Must come before any button is used: continueButton and CloseWindow show this object again.
    lockRootObj = paramObject(params, "lockRoot");
    pauseShow("set");
}

void PauseWindow::pauseShow(const std::string& tab) {
    // An unknown tab name changes nothing, so the current tab stays visible.
    if (tab != "set" && tab != "equip" && tab != "invite") return;
    // The equipment tab is left out because clearing curequiptype below makes equipRefresh see a
    // new kind and play the sound itself; otherwise it would sound twice.
    if (tab != "equip") HelperGeneral::hlpPlyButtonSound();
    show(setObj, tab == "set");
    show(equipObj, tab == "equip");
    show(inviteObj, tab == "invite");
    if (tab == "set") {
        setRefresh();
    } else if (tab == "equip") {
        curequiptype.clear();
        equipRefresh(kFirstEquipKind);
    } else {
        inviteRefresh();
    }
}

void PauseWindow::setRefresh() {
    // The audio switches are derived from the stored volumes: anything above 0 counts as on, so
    // 0.1 set by a slider shows as on.
    isBgmOn = AudioManager::admGetVolumeSetting(AudioManager::AUDIO_VOLUME_BG_KEY) > 0;
    isPlaysoundOn = AudioManager::admGetVolumeSetting(AudioManager::AUDIO_VOLUME_UI_KEY) > 0;
    isUseShake = engine::PlayerPrefs::GetInt("Vibrate", 0) == 1;
    show(BgmSoundIsOnIcon, isBgmOn);
    show(PlaySoundIsOnIcon, isPlaysoundOn);
    show(UseShakeIsonIcon, isUseShake);
    // Without ControlSettings these icons keep their state, and the single or double hand icons
    // follow the last known isSingleHand.
    if (ControlSettings* c = controls()) {
        show(UseHighQAIsonIcon, !c->qualityLow());
        isSingleHand = c->simpleOperate();
        show(OpositeDirectionSign, c->reverseInversion());
        show(SightBeadIcon, c->scopeLeftHand());
        show(UseAutoLockIsonIcon, c->autoLock());
    }
    show(SingleHandOperIsonIcon, isSingleHand);
    show(DoubleHandOperIsonIcon, !isSingleHand);
    start = true;
}

void PauseWindow::BgmSound() {
    isBgmOn = !isBgmOn;
    // The switch knows only full volume and silence. A level of 0.4 set by the slider comes back
    // as 1.0 after switching off and on.
    storeVolume(AudioManager::AUDIO_VOLUME_BG_KEY, isBgmOn ? 1.0f : 0.0f);
    show(BgmSoundIsOnIcon, isBgmOn);
}

void PauseWindow::PlaySound() {
    isPlaysoundOn = !isPlaysoundOn;
    const float volume = isPlaysoundOn ? 1.0f : 0.0f;
    storeVolume(AudioManager::AUDIO_VOLUME_UI_KEY, volume);
    // Effects follow the interface sounds here and in OnValuechange, which lets setRefresh read
    // the interface key alone for both.
    storeVolume(AudioManager::AUDIO_VOLUME_EFFECT_KEY, volume);
    show(PlaySoundIsOnIcon, isPlaysoundOn);
}

// The argument names the slider that moved, and its value is read from the slider itself; an
// unknown name or an unset slider stores nothing.
void PauseWindow::OnValuechange(const std::string& slider) {
    if (slider == "bg_sound" && bg_sound) {
        storeVolume(AudioManager::AUDIO_VOLUME_BG_KEY, bg_sound->value());
    } else if (slider == "game_sound" && game_sound) {
        storeVolume(AudioManager::AUDIO_VOLUME_UI_KEY, game_sound->value());
        storeVolume(AudioManager::AUDIO_VOLUME_EFFECT_KEY, game_sound->value());
    }
}

void PauseWindow::UseShake() {
    isUseShake = !isUseShake;
    // Stored as 1 or 0 because setRefresh compares with 1. The broadcast passes on the new state
    // without a reread of the preferences.
    engine::PlayerPrefs::SetInt("Vibrate", isUseShake ? 1 : 0);
    show(UseShakeIsonIcon, isUseShake);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_VIBRATE_UPDATE), isUseShake, false);
}

// Sets the icon at once and leaves the quality change itself to WaitHighQA at the end of the
// frame. The icon shows the state to come: if quality is low now, it is about to become high, so
// the icon goes on.
void PauseWindow::UseHighQA() {
    ControlSettings* c = controls();
    if (!c) return;
    show(UseHighQAIsonIcon, c->qualityLow());
    // A pending switch is dropped before a new one starts. Two taps within one frame therefore
    // change the quality once, and since qualityLow() has not changed between them, both set the
    // same icon.
    if (highQA_ && !highQA_.isDone()) StopCoroutine(highQA_);
    if (gameObject()->activeInHierarchy()) highQA_ = StartCoroutine(WaitHighQA());
}

engine::Routine PauseWindow::WaitHighQA() {
    co_await engine::WaitForEndOfFrame{};
    // Fetched again because the settings may have gone during the wait.
    ControlSettings* c = controls();
    if (!c) co_return;
    if (c->qualityLow()) {
        c->setQualityLow(false);
    } else {
        c->setQualityLow(true);
        // Low quality and the increased setting must not be on together, so going low clears the
        // latter.
        if (c->qualityIncreased()) c->setQualityIncreased(false);
    }
}

void PauseWindow::ChangeOperMod(bool issingle) {
    isSingleHand = issingle;
    if (ControlSettings* c = controls()) c->setSimpleOperate(issingle);
    show(SingleHandOperIsonIcon, isSingleHand);
    show(DoubleHandOperIsonIcon, !isSingleHand);
}

void PauseWindow::MoveDirection() {
    if (ControlSettings* c = controls()) {
        c->setReverseInversion(!c->reverseInversion());
        // The icon takes the value read back from the settings, so it shows what was really
        // stored. The next two handlers do the same.
        show(OpositeDirectionSign, c->reverseInversion());
    }
}

void PauseWindow::UseLeftSightBead() {
    if (ControlSettings* c = controls()) {
        c->setScopeLeftHand(!c->scopeLeftHand());
        show(SightBeadIcon, c->scopeLeftHand());
    }
}

void PauseWindow::UseAutoLock() {
    if (ControlSettings* c = controls()) {
        c->setAutoLock(!c->autoLock());
        show(UseAutoLockIsonIcon, c->autoLock());
    }
}

void PauseWindow::continueButton() {
    // A press that arrives while another window is on top is ignored, sound included.
    if (!pauseOnTop()) return;
    HelperGeneral::hlpPlyButtonSound();
    show(lockRootObj, true);
    UIManager::UIMCloseTopWindow(false, true, false);
}

void PauseWindow::exitButton() {
    HelperGeneral::hlpPlyButtonSound();
    // Closing comes before the dialog is opened, since the close call removes the top window and
    // would otherwise hit the dialog.
    if (pauseOnTop()) UIManager::UIMCloseTopWindow(false, true, false);
    // On the "dev" channel confirming asks the server to leave the room; on any other it quits the
    // application.
    if (ChannelHelper::instance().publicType() == "dev") {
        WindowParams params{{"informtext", Localization::Get(std::string_view("ui_exit_getnone_des"))},
                            {"btntext", Localization::Get(std::string_view("ui_pause_button_exit"))},
                            {"IsCloseBtn", true},
                            {"Method", std::function<void()>([] {
                                 // The room is looked up when the player confirms, not when the
                                 // dialog opens, as it may be gone by then.
                                 if (RoomCaster::instance) RoomCaster::instance->sevRoomOutRequest();
                             })}};
        UIManager::UIMShowInformWindow(params);
        return;
    }
    WindowParams params{{"informtext", Localization::Get(std::string_view("ui_quit_tip"), true)},
                        {"btntext", Localization::Get(std::string_view("ui_makesure"), true)},
                        {"IsCloseBtn", true},
                        {"uiOrder", 99},
                        {"Method", std::function<void()>([] { engine::Application::Quit(); })}};
    UIManager::UIMShowInformWindow(params);
}

void PauseWindow::CloseWindow() {
    HelperGeneral::hlpPlyButtonSound();
    // Only brings the lock root back; the window itself is not closed here.
    show(lockRootObj, true);
}

void PauseWindow::ChangeBtnDown() {
    HelperGeneral::hlpPlyButtonSound();
}
void PauseWindow::PlayButtonSound() {
    HelperGeneral::hlpPlyButtonSound();
}

// Keeps the shop entries the player owns, has time left on and is not using, in their given order.
// Ownership and remaining time come in as functions, so the filter reads no service itself.
std::vector<std::shared_ptr<ShopItemInfo>> PauseWindow::spareEquipment(
    const std::vector<std::shared_ptr<ShopItemInfo>>& entries, const Owned& owned, const LeftTime& left) {
    std::vector<std::shared_ptr<ShopItemInfo>> kept;
    for (const auto& entry : entries) {
        if (!entry) continue;
        const int number = HelperConversions::hlpObjectToInt(entry->itemNo);
        if (number >= kTrialFirst && number <= kTrialLast) continue;
        const auto equip = owned(entry->itemNo);
        if (!equip) continue;
        const int seconds = left(entry->itemNo);
        // A remaining time of -1 is a special value that passes, while 0 and other negative values
        // count as run out: 120 and -1 are kept, 0 and -5 are dropped.
        if (seconds <= 0 && seconds != -1) continue;
        if (equip->used() == 1) continue;
        kept.push_back(entry);
    }
    return kept;
}

void PauseWindow::equipRefresh(const std::string& kind) {
    // Only a change of kind makes a sound, so refreshing the kind already on show is silent.
    if (kind != curequiptype) {
        HelperGeneral::hlpPlyButtonSound();
        curequiptype = kind;
    }
    if (!equipPanelObj) return;
    // The list goes back to its start, so a new kind does not open at the previous scroll
    // position.
    if (equipPanelObj->itpScr) equipPanelObj->itpScr->setHorizontalNormalizedPosition(0);
    auto* services = ModuleServices::current();
    if (!services) return;
    const auto& equips = services->eqcHandle;
    const auto kept = spareEquipment(
        DataAccessor::instance().shopGetData()->datGetShopItemsByItemType(kind),
        [&](const std::string& no) { return equips.eqcGetEquip(no); },
        [&](const std::string& no) { return equips.eqcGetLeftTime(no); });
    // The rows read the shared shop entry, as every other list of shop entries hands it.
    fillPanel(equipPanelObj.get(), kept, kEquipRow);
}

std::vector<SocialUserData> PauseWindow::invitable(const std::vector<SocialUserData>& friends) {
    std::vector<SocialUserData> kept;
    // A friend can be invited only when online and in no room; entries without user data are
    // skipped because neither can be told.
    for (const SocialUserData& f : friends)
        if (f.user && f.user->online() == 1 && f.user->roomid().empty()) kept.push_back(f);
    return kept;
}

void PauseWindow::inviteRefresh() {
    const auto* services = ModuleServices::current();
    // Missing services are treated as an empty friend list, so the empty note is shown instead of
    // a stale list.
    const auto kept =
        services ? invitable(services->socHandle.getfriendlist()) : std::vector<SocialUserData>{};
    show(inviteEmptyObj, kept.empty());
    // The panel is filled for an empty result too, so its content follows the list in either case.
    if (invitePanelObj) fillPanel(invitePanelObj.get(), kept, kInviteRow);
}

// Registers the members by name on top of those of Window. The handlers nothing here calls, such
// as BgmSound or OnValuechange, are reached through these names, so a string must stay the same
// even if its member is renamed.
void PauseWindow::describe(engine::TypeBuilder<PauseWindow>& t) {
    t.inherit<Window>()
        .field("equipObj", &PauseWindow::equipObj)
        .field("inviteObj", &PauseWindow::inviteObj)
        .field("setObj", &PauseWindow::setObj)
        .field("equipPanelObj", &PauseWindow::equipPanelObj)
        .field("invitePanelObj", &PauseWindow::invitePanelObj)
        .field("inviteEmptyObj", &PauseWindow::inviteEmptyObj)
        .field("bg_sound", &PauseWindow::bg_sound)
        .field("game_sound", &PauseWindow::game_sound)
        .field("BgmSoundIsOnIcon", &PauseWindow::BgmSoundIsOnIcon)
        .field("PlaySoundIsOnIcon", &PauseWindow::PlaySoundIsOnIcon)
        .field("UseShakeIsonIcon", &PauseWindow::UseShakeIsonIcon)
        .field("UseHighQAIsonIcon", &PauseWindow::UseHighQAIsonIcon)
        .field("SingleHandOperIsonIcon", &PauseWindow::SingleHandOperIsonIcon)
        .field("DoubleHandOperIsonIcon", &PauseWindow::DoubleHandOperIsonIcon)
        .field("OpositeDirectionSign", &PauseWindow::OpositeDirectionSign)
        .field("SightBeadIcon", &PauseWindow::SightBeadIcon)
        .field("UseAutoLockIsonIcon", &PauseWindow::UseAutoLockIsonIcon)
        .method("pauseShow", &PauseWindow::pauseShow)
        .method("equipRefresh", &PauseWindow::equipRefresh)
        .method("continueButton", &PauseWindow::continueButton)
        .method("exitButton", &PauseWindow::exitButton)
        .method("CloseWindow", &PauseWindow::CloseWindow)
        .method("BgmSound", &PauseWindow::BgmSound)
        .method("PlaySound", &PauseWindow::PlaySound)
        .method("UseShake", &PauseWindow::UseShake)
        .method("UseHighQA", &PauseWindow::UseHighQA)
        .method("ChangeOperMod", &PauseWindow::ChangeOperMod)
        .method("MoveDirection", &PauseWindow::MoveDirection)
        .method("UseLeftSightBead", &PauseWindow::UseLeftSightBead)
        .method("UseAutoLock", &PauseWindow::UseAutoLock)
        .method("OnValuechange", &PauseWindow::OnValuechange)
        .method("ChangeBtnDown", &PauseWindow::ChangeBtnDown)
        .method("PlayButtonSound", &PauseWindow::PlayButtonSound);
}

}  // namespace game
