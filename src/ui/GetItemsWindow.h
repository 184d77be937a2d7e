#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/Window.h"

namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

// What the player just received, with a title and one confirm button. Level 5: it stays in front of
// the stack, windows opened meanwhile go below it, and later grants merge into it.
class GetItemsWindow : public Window {
public:
    struct CountLeftTime {
        std::int32_t count = 0;
        std::int32_t lefttime = 0;
    };
    // The goods in the order they were first granted.
    using ItemDic = std::vector<std::pair<std::string, CountLeftTime>>;
    static constexpr const char* kWindowName = "GetItemWindow";
    static constexpr const char* kItemTemplate = "Prefab/UI/Panel/getItems";

    engine::Ref<engine::Animator> AnimatorObj;
    // Where the rows of the goods go.
    engine::Ref<engine::Transform> itempanel;
    ItemDic itemDic;
    std::function<void()> cb;
    std::string title;
    engine::Ref<engine::ui::Text> TitleTxt;
    engine::Ref<engine::Transform> confirmBtnTrans;

    GetItemsWindow() { WindowLevel = 5; }
    void Awake() override { WindowLevel = 5; }  // over the template's value

    void open(const WindowParams* params) override;
    void update(const WindowParams* params) override;
    void openLua(const std::shared_ptr<LuaTable>&) override { Window::open(nullptr); }
    void updateLua(const std::shared_ptr<LuaTable>&) override {}
    // Goes at once, with or without the animation asked for.
    void close(bool) override { Window::close(false); }

    void ChangeOpenOtherEqual(engine::GameObject*) override { setMask(false); }
    void ChangeOpenOtherHigh(engine::GameObject*) override {}
    void NochangeOpenOther(engine::GameObject*) override {}
    void justHidden(engine::GameObject*) override {}
    void ChangeShowHigh() override { showAgain(); }
    void ChangeShowEqual() override { showAgain(); }
    void noChangeShow() override {}
    void justShow() override {}

    // The confirm button: closes the window, then runs the latest grant's action.
    void MakeSure();
    void CloseWindow();

    static void describe(engine::TypeBuilder<GetItemsWindow>& t);

private:
    void takeTitleAndAction(const WindowParams* params);
    void refresh();
    void setMask(bool on);
    void showAgain();
};

}  // namespace game
