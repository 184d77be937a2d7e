/*
 * Runs the area and country choice as two fills of one list. Opening reads the table and shows the
 * areas; a tapped row comes back through EVT_CHANGE_COUNTRY to SelectCountry, which either refills
 * the list with that area's countries or closes the window and announces the country. countryType
 * holds the step: "area" means an area was picked and its countries are on show, empty means the
 * areas are.
 */
#include "screens/profile/SelectCountryWindow.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/profile/SelectCountryData.h"
#include "screens/profile/SelectCountryItem.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

// The callback is kept as a member so that close removes the same one open added; it captures
// this, so it must not stay registered after the window is gone.
SelectCountryWindow::SelectCountryWindow()
    : select_([this](std::string type, std::string country) {
          SelectCountry(std::move(type), std::move(country));
      }) {}

void SelectCountryWindow::open(const WindowParams* params) {
    Window::open(params);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_CHANGE_COUNTRY), select_);
    countryString = paramOr<std::string>(params, "country", "");
    countryType.clear();
    readCountryChoice(areaList, countryList);
    scroolhigh = viewHeight(curscroll);
    // With an opening animation the list waits for OpenAnimationFinished; without one it is filled
    // at once.
    if (!opensAnimated()) OpenAnimationFinished();
}

void SelectCountryWindow::close(bool playTween) {
    Window::close(playTween);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_CHANGE_COUNTRY), select_);
}

void SelectCountryWindow::showList(const char* titleKey, const std::string& type,
                                   const std::vector<std::string>& keys) {
    if (auto* title = areaTitletx.get()) title->setText(Localization::Get(titleKey));
    // The layout callback may run later, so it holds a reference and checks it instead of using
    // this.
    engine::Ref<SelectCountryWindow> self(this);
    fillCountryChoice(itemPanel, type, keys, [self] {
        if (self) self->ShowDownArrow();
    });
}

void SelectCountryWindow::UIrefresh() {
    showList("ui_change_name_title_select_area", "area", areaList);
}

void SelectCountryWindow::SelectCountry(std::string type, std::string country) {
    countryType = std::move(type);
    countryString = std::move(country);
    if (countryType == "area") {
        const auto it = countryList.find(countryString);
        showList("ui_change_name_title_select_country", "country",
                 it == countryList.end() ? std::vector<std::string>() : it->second);
    } else if (countryType == "country") {
        // Copied first, since closing may end the window and its members before the broadcast.
        const std::string chosen = countryString;
        UIManager::UIMCloseWindow(windowName(), true, false);
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_CREATE_CHANGE_COUNTRY), chosen, false);
    }
}

void SelectCountryWindow::ShowDownArrow() {
    contenthigh = showMoreBelow(curscroll, DownArrowObj, scroolhigh);
}

void SelectCountryWindow::closeAreaPanel() {
    HelperGeneral::hlpPlyCloseBtnSound();
    // From the countries, this button returns to the areas; clearing countryType makes the next
    // press close the window.
    if (countryType == "area") {
        countryType.clear();
        UIrefresh();
        return;
    }
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void SelectCountryWindow::showCovered(bool on) {
    for (const auto& obj : needjusthidobjs)
        if (auto* o = obj.get()) o->SetActive(on);
}

void SelectCountryWindow::ChangeShowEqual() {
    playAnimation(AnimatNameIn);
    canDestroy = true;
}

void SelectCountryWindow::ChangeOpenOtherEqual(engine::GameObject*) {
    playAnimation(AnimatNameHid);
    canDestroy = false;
}

void SelectCountryWindow::describe(engine::TypeBuilder<SelectCountryWindow>& t) {
    t.inherit<Window>()
        .field("itemPanel", &SelectCountryWindow::itemPanel)
        .field("areaTitletx", &SelectCountryWindow::areaTitletx)
        .field("curscroll", &SelectCountryWindow::curscroll)
        .field("DownArrowObj", &SelectCountryWindow::DownArrowObj)
        .field("needjusthidobjs", &SelectCountryWindow::needjusthidobjs)
        .method("ShowDownArrow", &SelectCountryWindow::ShowDownArrow)
        .method("closeAreaPanel", &SelectCountryWindow::closeAreaPanel);
}

}  // namespace game
