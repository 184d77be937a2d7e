#pragma once
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
}

namespace game {

class ItemPanel;

// The members of the shown legion ranked by weekly activity (mode 0) or weekly legion score (mode 1).
class LegionScWindow : public Window {
public:
    static constexpr const char* kRow = "Prefab/UI/Panel/legionscItem";

    engine::Ref<engine::GameObject> label1Obj, label2Obj;
    engine::Ref<ItemPanel> rankPanelMy;
    int togglePlace = 0;

    LegionScWindow() { WindowLevel = 15; }
    void Awake() override { WindowLevel = 15; }
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void OpenAnimationFinished() override;
    void ToggleBtn(int value);
    void CloseWindow();
    void ItemsRefresh();

    static void describe(engine::TypeBuilder<LegionScWindow>& t);
};

}  // namespace game
