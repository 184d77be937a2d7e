/*
 * Runs the tank level-up window: the tank list, the part list, the property comparison, the
 * upgrade block and the row of level icons. Opening goes through target, which settles curEquip,
 * and then refreshUI and RefreshAllEquip, which fill the lists from it. Choosing a part hides the
 * info and turns the tank view, and showpartinfo draws the new part when the focus-finished event
 * arrives. Choosing a tank is only noted, and isrefreshNewequipInfo carries it out on a later
 * event. lastpartlv and isneedwaithidlvupicon tell a real level-up from a change of part.
 */
#include "screens/upgrade_driver/LevelUpWindow.h"

#include "base/Errors.h"

#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "helpers/HelperUtils.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/GarageUi.h"
#include "screens/upgrade_driver/LevelPartItem.h"
#include "screens/upgrade_driver/LevelUpEquipPart.h"
#include "screens/upgrade_driver/LevelUpPartPart.h"
#include "screens/upgrade_driver/PartUpgradeBlock.h"
#include "screens/upgrade_driver/PartUpgradeUi.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/TextSP.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace garage_ui;

void play(const engine::Ref<engine::Animator>& animator, const std::string& state) {
    if (auto* a = animator.get()) a->Play(state);
}

// The text of a param that may come as a text or a number.
std::optional<std::string> textParam(const WindowParams* params, const std::string& key) {
    if (!params) return std::nullopt;
    const auto it = params->find(key);
    if (it == params->end()) return std::nullopt;
    // any_cast matches the stored type exactly, so each accepted type needs its own test. A text
    // stored as a plain character pointer, for example, matches none of them and counts as absent.
    if (const auto* s = std::any_cast<std::string>(&it->second)) return *s;
    if (const auto* i = std::any_cast<std::int64_t>(&it->second)) return std::to_string(*i);
    if (const auto* i = std::any_cast<int>(&it->second)) return std::to_string(*i);
    // The fraction is cut off, so 12.0 and 12.9 both give "12".
    if (const auto* d = std::any_cast<double>(&it->second))
        return std::to_string(static_cast<std::int64_t>(*d));
    return std::nullopt;
}

}  // namespace

// Equipment and currency events share equipupdate but differ in its flag. Only an equipment change
// may count as a level-up and move the rating.
LevelUpWindow::LevelUpWindow()
    : equip_([this] {
          equipupdate(false);
          animateRating();
      }),
      vip_([this] {
          if (auto* block = upgradeBlock.get()) block->refreshVip();
      }),
      focused_([this] { showpartinfo(); }),
      pdFinish_([this] { isrefreshNewequipInfo(); }),
      money_([this](std::int64_t) { equipupdate(true); }),
      select_([this](std::string no, std::shared_ptr<protocol::EquipPart> part, bool b) {
          selectpartsUpdate(std::move(no), std::move(part), b);
      }),
      chosen_([this](std::string no, std::string type) {
          RefreshNewEquipInfo(std::move(no), std::move(type));
      }) {}

void LevelUpWindow::Awake() {
    Window::Awake();
    WindowLevel = 25;
    if (auto* block = upgradeBlock.get()) {
        block->windowVariant = true;
        // The window draws the level icons itself and gives the block this callback for them. The
        // callback captures the window, so it is valid only as long as the window exists.
        block->levelIcons = [this](int lv, int cap) { _RefreshLvUpIcons(lv, cap); };
    }
}

void LevelUpWindow::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQP_UPDATE), equip_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_PLY_DD_UPDATE), money_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_PLY_COIN_UPDATE), money_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQUIP_PART_LV_SELECT), select_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_USER_VIP_UPDATE), vip_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_FOUCE_TANK_PART_CHANGE_FINISH), focused_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_LEVELUP_EQUIP_ITEM_SELECT), chosen_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_PLAYER_PD_UPDATE_FINISH), pdFinish_);
}

bool LevelUpWindow::onCancelTriggerFunc() {
    CloseBtn();
    return true;
}

// Settles which tank is shown and prepares the state that depends on it, so it has to run before
// refreshUI and RefreshAllEquip. curEquip can still be null at the end, which is why the other
// methods test it.
void LevelUpWindow::target(const WindowParams* params) {
    auto* services = ModuleServices::current();
    try {
        configlvstep = HelperUtils::hlpObjectToInt(
            DataAccessor::instance().configGetData()->GetConfigInfo("equippart.lv.step").configValue());
    } catch (const KeyNotFoundError&) {
        configlvstep = 0;
    }
    // A missing key arrives here as 0 and, like a configured value below 1, becomes 5.
    // levelIconFlags divides by this step.
    if (configlvstep < 1) configlvstep = 5;
    if (auto* block = upgradeBlock.get()) {
        block->configlvstep = configlvstep;
        block->isTur = isTur;
    }
    const auto equipno = textParam(params, "equipno");
    // Cleared first, so a second call through update does not fall back on the tank shown before.
    curEquip = nullptr;
    if (equipno && services) {
        refreshequips = HelperUtils::GetEquipNoByOrder(*equipno);
        curEquip = services->eqcHandle.eqcGetEquip(refreshequips[1]);
        if (!curEquip) {
            // A number that names no owned tank: the first tank of the list.
            Logger::LogError("LevelUpWindow: no owned tank for equipno " + *equipno, "red");
            const auto tanks = LevelUpEquipPart::turretRows("");
            if (!tanks.itemNos.empty()) {
                refreshequips = HelperUtils::GetEquipNoByOrder(tanks.itemNos.front());
                curEquip = services->eqcHandle.eqcGetEquip(refreshequips[1]);
            }
        }
    }
    // Also reached when neither the given number nor the first tank of the list led to an owned
    // turret.
    if (!curEquip) {
        // No param: the current tank.
        refreshequips = HelperUtils::GetEquipNoByOrder(std::nullopt);
        const auto worn = EquipCaster::eqcGetCurTankEquips(true);
        curEquip = worn && worn->size() > 1 ? (*worn)[1] : nullptr;
    }
    comparison.refreshequips = refreshequips;
    // The window counts the coating of the player's current tank, whatever tank it shows.
    const auto worn = EquipCaster::eqcGetCurTankEquips(true);
    // The list of worn equipment may be missing, short or hold a null entry at index 2. In each
    // case no coating is passed on.
    comparison.coatingno = worn && worn->size() > 2 && (*worn)[2]
                               ? std::optional<std::string>((*worn)[2]->equipno().value_or(""))
                               : std::nullopt;
    // Set without animation. This value is what animateRating later counts from.
    fightcount = GetNewFightCount();
    if (auto* text = fightcounttext.get()) text->setText(std::to_string(fightcount));
}

void LevelUpWindow::open(const WindowParams* params) {
    // Listening starts before the lists are filled, so a selection announced by a cell during the
    // fill is not missed.
    listen(true);
    Window::open(params);
    target(params);
    if (auto* block = upgradeBlock.get()) block->UpdateFreeTimeLua();
    refreshUI();
    RefreshAllEquip();
}

// Points the open window at a new target. The listeners registered by open still stand, so they
// are not added again. Unlike open, this draws the part info directly and does not wait for a
// focus event.
void LevelUpWindow::update(const WindowParams* params) {
    Window::update(params);
    needrefreshnewequipno.clear();
    target(params);
    refreshUI();
    RefreshAllEquip();
    showpartinfo();
}

void LevelUpWindow::close(bool playTween) {
    // The listeners go before the base class closes, so events sent during closing no longer
    // redraw the window.
    listen(false);
    Window::close(playTween);
    if (auto* block = upgradeBlock.get()) block->giveBackSpeedupView();
}

void LevelUpWindow::justShow() {
    // LevelPartItem cells compare this name to switch their waiting animation on, and the matching
    // hidden event switches it off.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_WINDOW_SHOW), std::string(kName), false);
}

void LevelUpWindow::ChangeShowHigh() {
    playAnimation(AnimatNameIn);
    Window::ChangeShowHigh();
}

void LevelUpWindow::justHidden(engine::GameObject*) {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_WINDOW_HID), std::string(kName), false);
}

void LevelUpWindow::ChangeOpenOtherHigh(engine::GameObject* opening) {
    playAnimation(AnimatNameHid);
    Window::ChangeOpenOtherHigh(opening);
}

void LevelUpWindow::NochangeOpenOther(engine::GameObject*) {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_WINDOW_HID), std::string(kName), false);
}

// The rating of the tank is the sum for its chassis and its turret, so both entries of
// refreshequips must be current.
std::int64_t LevelUpWindow::GetNewFightCount() const {
    return HelperUtils::hlpGetTankAttackCount(refreshequips[0]) +
           HelperUtils::hlpGetTankAttackCount(refreshequips[1]);
}

void LevelUpWindow::refreshUI() {
    initPartsButton();
    if (!curEquip || curEquip->part().empty()) return;
    const auto& parts = curEquip->part();
    // Prefers the first part whose upgrade is running and otherwise takes the first in the list.
    auto found = std::find_if(parts.begin(), parts.end(), [](const auto& p) { return p->uptime() > 0; });
    auto part = found == parts.end() ? parts.front() : *found;
    if (part->id().value_or("").empty()) return;
    // A negative value means no level has been noted yet. A level already noted is kept, so that a
    // later rise can still be recognised.
    if (lastpartlv < 0) lastpartlv = part->lv();
    // For the first part in the list the one numbered 1 is shown instead, if there is one. "12_4"
    // leads to "12_1", and an id without an underscore simply gets "_1" added. If the tank has no
    // such part, the first one stays.
    if (part == parts.front()) {
        const std::string first = parts.front()->id().value_or("");
        const std::string one = first.substr(0, first.find('_')) + "_1";
        for (const auto& p : parts)
            if (p->id() == one) part = p;
    }
    comparison.curEquip = curEquip;
    comparison.refreshPropertys(PropertyItemPanel.get(), part);
}

void LevelUpWindow::RefreshAllEquip() {
    LevelUpEquipPart::fill(RefreshHasTanks.get(), scrollRect.get(),
                           LevelUpEquipPart::turretRows(curEquip ? curEquip->equipno().value_or("") : ""));
}

void LevelUpWindow::initPartsButton() {
    auto* services = ModuleServices::current();
    if (!services) return;
    const auto chassis = services->eqcHandle.eqcGetEquip(refreshequips[0]);
    const auto list = LevelUpPartPart::partRows(curEquip, chassis);
    auto* block = upgradeBlock.get();
    // The end times of both equipments' parts are stored in the block, not just that of the
    // selected one.
    for (const auto& [no, part] : list.rows)
        if (block) block->parttimemaps[part->id().value_or("")] = part->uptime();
    // An empty list still has 0 as its selected index, so this return must stay ahead of the
    // lookup below. The previous part id is kept in that case.
    if (list.rows.empty()) return;
    lastselectequippartid = list.rows[static_cast<std::size_t>(list.selected)].second->id().value_or("");
    if (auto* panel = PartsItemPanel.get())
        panel->itpRefreshItem(std::make_shared<PanelData>(list.rows.begin(), list.rows.end()),
                              LevelPartItem::kCell, {}, list.selected, false, false);
}

std::shared_ptr<protocol::EquipPart> LevelUpWindow::shownPart() const {
    auto* services = ModuleServices::current();
    if (!services || !curEquip) return nullptr;
    return services->eqcHandle.eqcGetEquipPart(curEquip->id().value_or(""), lastselectequippartid);
}

// Draws the part that lastselectequippartid names. It runs when the tank view reports the end of
// its movement, and directly from update.
void LevelUpWindow::showpartinfo() {
    // Cleared before the block is refreshed, so a part that merely comes into view is not drawn as
    // one that has just gained a level.
    isneedwaithidlvupicon = false;
    const auto part = shownPart();
    if (part && lastpartlv < 0) lastpartlv = part->lv();
    comparison.curEquip = curEquip;
    comparison.refreshPropertys(PropertyItemPanel.get(), part);
    if (auto* block = upgradeBlock.get()) {
        block->curEquip = curEquip;
        block->refreshLvupPart(part);
    }
    // Played only from the hidden state, so a repeated focus event does not restart the animation
    // of info that is already visible.
    if (auto* a = ContentAnimator.get(); a && a->currentState() == "HidPartInfor") a->Play("ShowPartInfor");
    play(ContentAnimator2, "LevelRunImageShow");
}

// Switches to another part without drawing it. The properties and the upgrade block follow in
// showpartinfo once the tank view has turned.
void LevelUpWindow::selectpartsUpdate(std::string equipno, std::shared_ptr<protocol::EquipPart> part, bool) {
    isneedwaithidlvupicon = false;
    auto* services = ModuleServices::current();
    if (services)
        if (auto equip = services->eqcHandle.eqcGetEquip(equipno)) curEquip = equip;
    if (!part) return;
    const std::string no = part->id().value_or("");
    // Choosing the same part again leaves the info in view, since its content does not change.
    if (!no.empty() && no != lastselectequippartid) {
        play(ContentAnimator, "HidPartInfor");
        play(ContentAnimator2, "LevelRunImageHid");
    }
    focusPartPosition(no);
    lastselectequippartid = no;
    // The level is taken over along with the part. Going from a part at level 3 to one at level 7
    // would otherwise look like a rise at the next equipment event.
    lastpartlv = part->lv();
}

// The key depends on the type of curEquip, so curEquip must already be the equipment the part
// belongs to. AddFieldViewCount is passed in the place where a cell sends 0.
void LevelUpWindow::focusPartPosition(const std::string& partno) {
    if (partno.empty() || !curEquip) return;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_FOUCE_TANK_PART_CHANGE),
                         LevelPartItem::focusKey(curEquip->equipno().value_or(""), partno), AddFieldViewCount,
                         false);
}

void LevelUpWindow::equipupdate(bool money) {
    auto* services = ModuleServices::current();
    if (!services || !curEquip) return;
    // Held in a local until it has been checked, so a failed lookup or an equipment without parts
    // leaves the shown tank as it is.
    const auto fresh = services->eqcHandle.eqcGetEquip(curEquip->equipno().value_or(""));
    if (!fresh || fresh->part().empty() || fresh->part().front()->id().value_or("").empty()) return;
    curEquip = fresh;
    auto* block = upgradeBlock.get();
    const auto shownId = block ? block->curequippartId : std::nullopt;
    // Without a shown part the first one is used. If a shown part is known but not in the new
    // list, the pointer stays null and nothing is redrawn.
    std::shared_ptr<protocol::EquipPart> part = shownId ? nullptr : curEquip->part().front();
    for (const auto& p : curEquip->part())
        if (shownId && p->id() == *shownId) part = p;
    if (!part) return;
    // Has to come before the block is refreshed, because it sets the flag that decides how the
    // level icons are drawn. A currency change skips it and leaves the flag alone.
    if (!money) whetherlvupoverresponse(part->lv());
    if (block) block->parttimemaps[part->id().value_or("")] = part->uptime();
    comparison.curEquip = curEquip;
    comparison.refreshPropertys(PropertyItemPanel.get(), part);
    if (block) {
        block->curEquip = curEquip;
        block->refreshLvupPart(part);
    }
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQUIP_PART_NOTICE_UPDATE), false);
}

// The former rating must be handed to the text before fightcount is overwritten, as the counting
// runs between the two values.
void LevelUpWindow::animateRating() {
    const std::int64_t rating = GetNewFightCount();
    if (auto* text = fightcounttext.get())
        text->setStartToGoalValue2(rating, fightcount, 0.5f, "#FFBB00FF", "");
    fightcount = rating;
}

// Raises the flag only when the level has gone up since it was last noted. With 4 noted, a 5 sets
// the flag and is stored, and a second 5 clears the flag again. The very first level is just
// noted, and a lower one changes nothing but the flag.
void LevelUpWindow::whetherlvupoverresponse(int level) {
    isneedwaithidlvupicon = false;
    if (lastpartlv < 0) {
        lastpartlv = level;
    } else if (lastpartlv < level) {
        isneedwaithidlvupicon = true;
        lastpartlv = level;
    }
}

// Gives one flag per icon in a row of configlvstep icons. With a step of 5 and a cap of 20, level
// 7 lights two icons, since (7 - 1) % 5 is 1. Level 5 completes a row below the cap, so all five
// are lit after a level-up and dark otherwise. At a cap of 5, level 5 is the end and stays fully
// lit.
std::vector<bool> LevelUpWindow::levelIconFlags(int level, int cap) const {
    const int step = std::max(configlvstep, 1);
    std::vector<bool> flags(static_cast<std::size_t>(step));
    const bool rowDone = level % step == 0 && level < cap;
    for (int i = 0; i < step; ++i)
        flags[static_cast<std::size_t>(i)] = rowDone ? isneedwaithidlvupicon : i <= (level - 1) % step;
    return flags;
}

// The flags come in as a const vector, whose iterators yield plain bool values by the standard, so
// each cell value holds a bool. Iterators of a non-const vector of bool would yield proxy objects,
// and a cast to bool in a cell would fail.
void LevelUpWindow::drawIcons(const std::vector<bool>& flags) {
    lvIcons = flags;
    if (auto* panel = lvupItems.get())
        panel->itpRefreshItem(std::make_shared<PanelData>(flags.begin(), flags.end()), kLvItem, {}, -1, false,
                              false);
}

// A row completed by a level-up is shown full and goes dark after a pause. With a step of 5, going
// from 4 to 5 lights all five icons, then clears them for the next row, where level 6 lights the
// first.
void LevelUpWindow::_RefreshLvUpIcons(int level, int cap) {
    drawIcons(levelIconFlags(level, cap));
    const int step = std::max(configlvstep, 1);
    if (level % step != 0 || level >= cap) return;
    // A pause that is still running is stopped first, so two of them cannot clear the row at
    // different times.
    if (nextIcons_) StopCoroutine(nextIcons_);
    nextIcons_ = {};
    if (!isneedwaithidlvupicon)
        drawIcons(std::vector<bool>(static_cast<std::size_t>(step), false));
    else if (gameObject()->activeInHierarchy())
        nextIcons_ = StartCoroutine(shownextlvicon());
}

engine::Routine LevelUpWindow::shownextlvicon() {
    co_await engine::WaitForSeconds{waittime};
    // The handle is dropped once the wait is over, so a later refresh does not try to stop a
    // routine that has passed its pause.
    nextIcons_ = {};
    drawIcons(std::vector<bool>(static_cast<std::size_t>(std::max(configlvstep, 1)), false));
}

// Only notes the chosen tank, and a second choice before the finish event replaces the first.
// Types other than "levelup" are ignored.
void LevelUpWindow::RefreshNewEquipInfo(std::string equipno, std::string type) {
    if (type != "levelup") return;
    isneedrefreshnewequipinfo = true;
    needrefreshnewequipno = std::move(equipno);
}

// Handles the finish event in two steps: the selected part is chosen again with fresh data, and
// then a noted tank change is carried out.
void LevelUpWindow::isrefreshNewequipInfo() {
    auto* services = ModuleServices::current();
    if (!services || !curEquip) return;
    // The selected part may belong to the turret or to the chassis, so both numbers are tried and
    // the first that has it is used.
    for (const auto& no : HelperUtils::GetEquipNoByOrder(curEquip->equipno().value_or(""))) {
        if (auto part = services->eqcHandle.eqcGetEquipPartByEquipno(no, lastselectequippartid)) {
            selectpartsUpdate(curEquip->equipno().value_or(""), part, false);
            break;
        }
    }
    if (!isneedrefreshnewequipinfo) return;
    refreshequips = HelperUtils::GetEquipNoByOrder(needrefreshnewequipno);
    // The comparison holds its own copy of the pair, which must change with it. If the new turret
    // is not found, curEquip stays on the former tank.
    comparison.refreshequips = refreshequips;
    if (auto turret = services->eqcHandle.eqcGetEquip(refreshequips[1])) curEquip = turret;
    refreshUI();
    animateRating();
    // The request is cleared only after the refresh has used it, so the next finish event does not
    // switch tanks again.
    isneedrefreshnewequipinfo = false;
    needrefreshnewequipno.clear();
}

void LevelUpWindow::CloseBtn() {
    HelperUtils::hlpPlyCloseBtnSound();
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQP_TRY_OVER), false);
    auto* top = UIManager::UIMGetCurrentTopUI(true);
    // The sound and the message above go out in any case, but the window closes only while it is
    // the topmost one.
    if (!top || top->name() != kName) return;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_FOUCE_TANK_PART_CHANGE), std::string(), 0.0f, false);
    UIManager::UIMCloseWindow(kName, true, false);
}

void LevelUpWindow::OpencloseTank() {
    showUnlockTankOffer();
}

// Static and without access to a window, so the info pane can show the same offer.
void LevelUpWindow::showUnlockTankOffer() {
    auto params = part_upgrade_ui::informParams(Localization::Get(std::string_view("ui_lvup_unlock_newtank")),
                                                "ui_makesure", false);
    // The lambda is wrapped explicitly because a parameter is read back by its exact type, and a
    // bare lambda would be stored under its own unnamed type. It captures nothing, so it does not
    // depend on the window still being open when the player confirms.
    params["Method"] = std::function<void()>([] {
        UIManager::ShowRequest request;
        request.tweenType = TweenType::ZOOM;
        // The body list, with its cell that leads to the tanks not owned yet.
        const WindowParams params{{"IsItem", false}, {"ItemNo", std::string("itm_type_pd_chassis")}};
        UIManager::UIMShowWindow("DeviceWindow", &params, request);
    });
    UIManager::UIMShowInformWindow(params);
}

void LevelUpWindow::describe(engine::TypeBuilder<LevelUpWindow>& t) {
    t.inherit<Window>()
        .field("RefreshHasTanks", &LevelUpWindow::RefreshHasTanks)
        .field("scrollRect", &LevelUpWindow::scrollRect)
        .field("PartsItemPanel", &LevelUpWindow::PartsItemPanel)
        .field("PropertyItemPanel", &LevelUpWindow::PropertyItemPanel)
        .field("lvupItems", &LevelUpWindow::lvupItems)
        .field("ContentAnimator", &LevelUpWindow::ContentAnimator)
        .field("ContentAnimator2", &LevelUpWindow::ContentAnimator2)
        .field("fightcounttext", &LevelUpWindow::fightcounttext)
        .field("upgradeBlock", &LevelUpWindow::upgradeBlock)
        .field("AddFieldViewCount", &LevelUpWindow::AddFieldViewCount)
        .method("CloseBtn", &LevelUpWindow::CloseBtn)
        .method("OpencloseTank", &LevelUpWindow::OpencloseTank);
}

}  // namespace game
