#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;

// The two-step country choice: an area, then one of its countries. The country chosen is announced
// with EVT_CREATE_CHANGE_COUNTRY after the window has closed. The legion form opens it under its
// template's name, "SelectAreaWindow".
class SelectCountryWindow : public Window {
public:
    std::vector<std::string> areaList;
    std::map<std::string, std::vector<std::string>> countryList;
    std::string countryString, countryType;
    engine::Ref<ItemPanel> itemPanel;
    engine::Ref<engine::ui::Text> areaTitletx;
    engine::Ref<engine::ui::ScrollRect> curscroll;
    engine::Ref<engine::GameObject> DownArrowObj;
    float scroolhigh = 0, contenthigh = 0;
    std::vector<engine::Ref<engine::GameObject>> needjusthidobjs;
    bool canDestroy = true;

    SelectCountryWindow();
    void Awake() override { WindowLevel = 15; }
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void noChangeShow() override {}
    void ChangeShowHigh() override { showCovered(true); }
    void ChangeShowEqual() override;
    void ChangeOpenOtherHigh(engine::GameObject*) override { showCovered(false); }
    void NochangeOpenOther(engine::GameObject*) override {}
    void ChangeOpenOtherEqual(engine::GameObject*) override;
    void OpenAnimationFinished() override { UIrefresh(); }

    void UIrefresh();
    void SelectCountry(std::string type, std::string country);
    void ShowDownArrow();
    void closeAreaPanel();

    static void describe(engine::TypeBuilder<SelectCountryWindow>& t);

private:
    void showList(const char* titleKey, const std::string& type, const std::vector<std::string>& keys);
    void showCovered(bool on);
    Callback<std::string, std::string> select_;
};

}  // namespace game
