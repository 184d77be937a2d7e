#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class ItemPanel;
struct SkinInfo;

// The player's card header over the picture of the skin in use (or the one tried), and the list of
// skins: held ones no shop row shows first, the last held first, then the shop's.
class SkinWindow : public Window {
public:
    static constexpr const char* kName = "SkinWindow";
    static constexpr const char* kCell = "Prefab/UI/Panel/SkinItem";

    engine::Ref<engine::ui::Text> UserNameLabel, UserLvCount;
    engine::Ref<engine::ui::Image> UserLvImg, UserContry, skinBg;
    engine::Ref<engine::ui::Slider> UserExp;
    engine::Ref<ItemPanel> itemPanel;
    bool canDestroy = true;

    SkinWindow();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override {}
    void noChangeShow() override {}
    void ChangeShowHigh() override { revealed(); }
    void ChangeShowEqual() override { revealed(); }
    void justHidden(engine::GameObject*) override {}
    void ChangeOpenOtherHigh(engine::GameObject*) override { covered(AnimatNameHid); }
    void NochangeOpenOther(engine::GameObject*) override {}
    void ChangeOpenOtherEqual(engine::GameObject*) override { covered(AnimatNameOut); }

    void ReturnBtn();
    void UIrefresh();
    void skinUpdate();
    void skinUpdate2(const std::string& skinid);
    void SkinItemRefresh();

    // The skin rows of the list in their order.
    static std::vector<std::shared_ptr<SkinInfo>> skinRows();
    // The experience bar: the share of the level's experience, 0 at the top level.
    static float expShare(int lv, std::int64_t exp);

    static void describe(engine::TypeBuilder<SkinWindow>& t);

private:
    void revealed();
    void covered(const std::string& animation);
    void markDefault();
    void listen(bool on);

    Callback<> skins_;
    Callback<std::string> tried_;
};

}  // namespace game
