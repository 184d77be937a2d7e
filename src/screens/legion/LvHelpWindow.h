#pragma once
#include <vector>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace game {

class ItemPanel;

// The player rank help: every level from 1 to "user.maxlv" with its rank name and picture.
class LvHelpWindow : public Window {
public:
    static constexpr const char* kRow = "Prefab/UI/Panel/LvHelpItem";

    engine::Ref<ItemPanel> LvHelpItems;

    void open(const WindowParams* params) override;
    void close(bool playTween) override { Window::close(playTween); }
    void refreshUI();
    void CloseWindow();
    // Levels 1 to `top`; none below 1.
    static std::vector<int> levels(long long top);

    static void describe(engine::TypeBuilder<LvHelpWindow>& t);
};

}  // namespace game
