/*
 * Lets the player pick a name and a country and sends both in one request. open() copies the
 * stored values into lastName/curName and lastCountry/countryString; typing, the random name and
 * the country choice leave the last side alone, and Update() compares the pairs to decide whether
 * confirming is possible. The country choice has two levels, area then country, and a pick reaches
 * SelectCountry() through an event. MakeSure() does not close the window: the nickname-update
 * event does, so the listeners have to stay on from open() to close().
 */
#include "screens/profile/ChangeNameWindow.h"

#include "core/GameEvents.h"
#include "core/MemberListener.h"
#include "core/TurManger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataTutorial.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "screens/legion/LegionScreen.h"
#include "screens/profile/SelectCountryData.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "services/social/SocialCaster.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

using namespace team_match;

namespace {

const protocol::User* storedUser() {
    const Player* player = Player::current();
    return player && player->user ? player->user.get() : nullptr;
}

bool inRenameStep() {
    const int id = TurManger::instance().GetCurTutorialID();
    const auto tutorials = DataAccessor::instance().tutGetData();
    if (id < 1 || !tutorials) return false;
    return tutorials->getTurName(id) == std::optional<std::string>("tutorial_changename");
}

}  // namespace

std::int64_t ChangeNameWindow::nameWeight(const std::string& name) {
    return legion_screen::textWeight(name);
}

// Both subscriptions go through one place, so open() and close() switch the same pair; a listener
// left on would call into a window that is already closed.
void ChangeNameWindow::listen(bool on) {
    listenMember<>(on, gameEventName(GameEvents::EVT_PLY_NICKNAME_UPDATE), this,
                   &ChangeNameWindow::closeCurWindow);
    listenMember<std::string, std::string>(on, gameEventName(GameEvents::EVT_CHANGE_COUNTRY), this,
                                           &ChangeNameWindow::SelectCountry);
}

void ChangeNameWindow::open(const WindowParams* params) {
    listen(true);
    Window::open(params);
    const protocol::User* user = storedUser();
    // A missing user is not treated like an empty name: without a user record the change is free
    // only in the tutorial step.
    const bool free = (user && user->name().empty()) || inRenameStep();
    setActive(FreePart, free);
    setActive(CostPart, !free);
    if (!free) {
        auto config = DataAccessor::instance().configGetData();
        setText(CostText, config && config->rows().contains("user.changename.cost")
                              ? config->GetConfigInfo("user.changename.cost").configValue()
                              : "");
    }
    setActive(CloseBtn, !isTur);
    setActive(ranBtnObj, isTur);
    setActive(skinBtnObj, false);
    const Player* player = Player::current();
    // Both sides start equal, so the confirm button stays off until something differs, unless
    // isTur is set.
    lastName = curName = player ? player->plyGetName() : "";
    if (auto* input = InputObj.get()) input->setText(lastName);
    lastCountry = countryString = user ? user->country().value_or("") : "";
    showCountry(lastCountry);
    countryType.reset();
    readCountryChoice(areaList, countryList);
    scroolhigh = viewHeight(curscroll);
}

void ChangeNameWindow::close(bool) {
    listen(false);
    Window::close(false);
}

// The mask goes off while another window covers this one and comes back together with the entry
// animation; only ChangeOpenOtherHigh() adds an animation for leaving.
void ChangeNameWindow::showCovered(bool on) {
    if (auto* mask = WindowMask.get()) mask->setEnabled(on);
    if (on) playAnimation(AnimatNameIn);
}

void ChangeNameWindow::ChangeOpenOtherHigh(engine::GameObject*) {
    showCovered(false);
    playAnimation(AnimatNameHid);
}

void ChangeNameWindow::ChangeOpenOtherEqual(engine::GameObject*) {
    showCovered(false);
}

void ChangeNameWindow::Update() {
    // Compared afresh at each update, so taking an edit back turns the button off again: with
    // "Ann" stored, "Anna" enables it and "Ann" disables it. With isTur the stored name can be
    // confirmed unchanged.
    if (auto* confirm = confirmBtnObj.get())
        confirm->setInteractable(curName != lastName || countryString != lastCountry || isTur);
}

void ChangeNameWindow::MakeSure() {
    HelperGeneral::hlpPlyButtonSound();
    const std::string name = InputObj ? InputObj->text() : curName;
    if (name.empty()) return;
    const auto config = DataAccessor::instance().configGetData();
    // Without the config the limit is 0, so a name of any weight above 0 is refused with the
    // notice and not sent.
    const std::int64_t limit = config ? config->dtcGetNickNameLimit() : 0;
    if (nameWeight(name) > limit) {
        notice(Localization::Get("ui_change_name_word_count_overmax"));
        return;
    }
    if (auto* services = ModuleServices::current())
        services->socHandle.sevChangeNameRequest(name, countryString);
}

void ChangeNameWindow::RandomName() {
    const auto config = DataAccessor::instance().configGetData();
    if (!config) return;
    if (auto* input = InputObj.get()) input->setText(config->dtcGetRandomName());
    // Read back from the input, so curName matches what the input holds even if it alters the text
    // it is given.
    if (InputObj) curName = InputObj->text();
}

void ChangeNameWindow::SelectBtn() {
    setActive(selectCountryObj, true);
    setActive(mainPanelObj, false);
    setText(areaTitletx, Localization::Get("ui_change_name_title_select_area"));
    fillChoice("area", areaList);
}

// An area pick only moves on to the second level: countryString holds the area key for the moment,
// and countryType records that the country list is showing. A country pick ends the choice, and
// showCountry() records it as the one shown.
void ChangeNameWindow::SelectCountry(std::string type, std::string value) {
    countryString = value;
    countryType = type;
    if (type == "area") {
        setText(areaTitletx, Localization::Get("ui_change_name_title_select_country"));
        fillChoice("country", countryList[value]);
    } else if (type == "country") {
        closeChoice();
        showCountry(value);
    }
}

void ChangeNameWindow::closeAreaPanel() {
    // Going back works one level at a time. From the country list it returns to the areas and
    // clears countryType, so the next call takes the other path and leaves the choice.
    if (countryType == std::optional<std::string>("area")) {
        SelectBtn();
        countryType.reset();
        return;
    }
    closeChoice();
    // What a confirm sends is what the main panel shows: the last country chosen, else the stored one.
    countryString = shownCountry_;
}

void ChangeNameWindow::fillChoice(const std::string& type, const std::vector<std::string>& keys) {
    engine::Ref<ChangeNameWindow> self(this);
    fillCountryChoice(itemPanel, type, keys, [self] {
        if (self) self->ShowDownArrow();
    });
}

void ChangeNameWindow::closeChoice() {
    setActive(selectCountryObj, false);
    setActive(mainPanelObj, true);
    countryType.reset();
}

// The only place that sets shownCountry_, which closeAreaPanel() uses to undo an abandoned pick.
// The code doubles as the localization key; an empty one clears the label and hides the flag.
void ChangeNameWindow::showCountry(const std::string& code) {
    shownCountry_ = code;
    setText(curCountryTx, code.empty() ? "" : Localization::Get(code));
    if (code.empty()) {
        if (auto* flag = curCountryImg.get()) flag->setEnabled(false);
        return;
    }
    loadFlag(curCountryImg, code);
}

void ChangeNameWindow::ShowDownArrow() {
    contenthigh = showMoreBelow(curscroll, DownArrowObj, scroolhigh);
}

void ChangeNameWindow::closeCurWindow() {
    UIManager::UIMCloseWindow(windowName(), false, false);
}

void ChangeNameWindow::ReturnBtn() {
    HelperGeneral::playUISound("ui_close_window", std::nullopt);
    closeCurWindow();
}

void ChangeNameWindow::OpenSkinWindow() {
    HelperGeneral::hlpPlyButtonSound();
    openWindow("SkinWindow");
}

void ChangeNameWindow::describe(engine::TypeBuilder<ChangeNameWindow>& t) {
    // The strings are lookup names for the type registry, separate from the C++ identifiers, so
    // renaming a member must leave them unchanged. SelectCountry() is not among them; it is
    // reached through its event.
    t.inherit<Window>()
        .field("InputObj", &ChangeNameWindow::InputObj)
        .field("CostPart", &ChangeNameWindow::CostPart)
        .field("FreePart", &ChangeNameWindow::FreePart)
        .field("CostText", &ChangeNameWindow::CostText)
        .field("CloseBtn", &ChangeNameWindow::CloseBtn)
        .field("ranBtnObj", &ChangeNameWindow::ranBtnObj)
        .field("skinBtnObj", &ChangeNameWindow::skinBtnObj)
        .field("confirmBtnObj", &ChangeNameWindow::confirmBtnObj)
        .field("curCountryTx", &ChangeNameWindow::curCountryTx)
        .field("curCountryImg", &ChangeNameWindow::curCountryImg)
        .field("mainPanelObj", &ChangeNameWindow::mainPanelObj)
        .field("selectCountryObj", &ChangeNameWindow::selectCountryObj)
        .field("areaTitletx", &ChangeNameWindow::areaTitletx)
        .field("itemPanel", &ChangeNameWindow::itemPanel)
        .field("curscroll", &ChangeNameWindow::curscroll)
        .field("DownArrowObj", &ChangeNameWindow::DownArrowObj)
        .method("textChange", &ChangeNameWindow::textChange)
        .method("MakeSure", &ChangeNameWindow::MakeSure)
        .method("RandomName", &ChangeNameWindow::RandomName)
        .method("SelectBtn", &ChangeNameWindow::SelectBtn)
        .method("closeAreaPanel", &ChangeNameWindow::closeAreaPanel)
        .method("ShowDownArrow", &ChangeNameWindow::ShowDownArrow)
        .method("ReturnBtn", &ChangeNameWindow::ReturnBtn)
        .method("OpenSkinWindow", &ChangeNameWindow::OpenSkinWindow);
}

}  // namespace game
