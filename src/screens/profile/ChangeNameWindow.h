#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class InputField;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;

// The player's name and country: a name input with a random name, the current country and the
// two-level choice of a new one. Free without an account name or in the renaming tutorial step.
class ChangeNameWindow : public Window {
public:
    std::string lastName, curName, lastCountry, countryString;
    std::optional<std::string> countryType;
    std::vector<std::string> areaList;
    std::map<std::string, std::vector<std::string>> countryList;
    float scroolhigh = 0, contenthigh = 0;

    engine::Ref<engine::ui::InputField> InputObj;
    engine::Ref<engine::GameObject> CostPart, FreePart, CloseBtn, ranBtnObj, skinBtnObj;
    engine::Ref<engine::ui::Text> CostText, curCountryTx, areaTitletx;
    engine::Ref<engine::ui::Button> confirmBtnObj;
    engine::Ref<engine::ui::Image> curCountryImg;
    engine::Ref<engine::GameObject> mainPanelObj, selectCountryObj, DownArrowObj;
    engine::Ref<ItemPanel> itemPanel;
    engine::Ref<engine::ui::ScrollRect> curscroll;

    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override {}
    void noChangeShow() override {}
    void justHidden(engine::GameObject*) override {}
    void NochangeOpenOther(engine::GameObject*) override {}
    void ChangeShowHigh() override { showCovered(true); }
    void ChangeShowEqual() override { showCovered(true); }
    void ChangeOpenOtherHigh(engine::GameObject*) override;
    void ChangeOpenOtherEqual(engine::GameObject*) override;
    void Update() override;

    void textChange(std::string text) { curName = std::move(text); }
    void MakeSure();
    void RandomName();
    void SelectBtn();
    void SelectCountry(std::string type, std::string value);
    void closeAreaPanel();
    void ShowDownArrow();
    void closeCurWindow();
    void ReturnBtn();
    void OpenSkinWindow();

    // The weight of a name against "nickname.length.limit": 2 for a three-byte character, else 1.
    static std::int64_t nameWeight(const std::string& name);

    static void describe(engine::TypeBuilder<ChangeNameWindow>& t);

private:
    void listen(bool on);
    void showCovered(bool on);
    void showCountry(const std::string& code);
    void closeChoice();
    void fillChoice(const std::string& type, const std::vector<std::string>& keys);
    // The country the main panel shows: the stored one until another is chosen.
    std::string shownCountry_;
};

}  // namespace game
