#pragma once
#include <functional>
#include <string>

#include "ui/AnimatedWindow.h"

namespace engine {
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// A list of rewards ("Rewards", RewardBaseData) under a title with one main button, plain or with a
// count and an icon, and an optional cancel button. With "IsKeepState" the main button runs its action
// and leaves the window open; otherwise the action runs once the window has closed.
class ShowContentWindow : public AnimatedWindow {
public:
    static constexpr const char* kWindowName = "ShowContentWindow";
    static constexpr const char* kItemTemplate = "Prefab/UI/Panel/ShowContentItem";

    engine::Ref<engine::ui::Text> titleTxt;
    engine::Ref<engine::Transform> getThingItemPanel;
    engine::Ref<engine::GameObject> CanelButton, NoExtraButton, HasExtraButton;
    engine::Ref<engine::ui::Text> NoExtraBtnTxt, HasExtraBtnTxt, ButtonExtraTxt;
    engine::Ref<engine::GameObject> ButtonExtraImageObj;
    engine::Ref<engine::ui::Image> ButtonExtraImage;
    std::function<void()> curMethod;
    bool IsKeepStateWhenButtonDown = false;
    std::string DoCloseBtn;

    ShowContentWindow() { WindowLevel = 15; }
    void Awake() override { WindowLevel = 15; }

    void open(const WindowParams* params) override { UIRefresh(params); }
    void UIRefresh(const WindowParams* params);
    void MainBtnDown();
    void CloseWindow();
    void CloseAnimationFinished() override;

    void justShow() override {}

    static void describe(engine::TypeBuilder<ShowContentWindow>& t);

private:
    void closeBy(const char* button);
    bool opened_ = false;
};

}  // namespace game
