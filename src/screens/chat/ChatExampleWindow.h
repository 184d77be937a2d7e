#pragma once
#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/AnimatedWindow.h"

namespace game {

class ItemPanel;

// The chat report: the reasons of the game data, one to pick, and the report of one line.
class ChatExampleWindow : public AnimatedWindow {
public:
    static constexpr const char* kReason = "Prefab/UI/Panel/chatExampleItem";

    engine::Ref<ItemPanel> itp;
    std::int64_t guid = 0;
    std::int32_t type = 0;
    std::string content;

    void open(const WindowParams* params) override;
    void close(bool playTween) override { Window::close(playTween); }
    void justShow() override {}
    void justHidden(engine::GameObject*) override {}
    void OpenAnimationFinished() override { UIrefresh(); }

    void UIrefresh();
    void SelectMethod(std::int32_t reason) { type = reason; }
    void reportBtn();
    void CloseWindow();

    static void describe(engine::TypeBuilder<ChatExampleWindow>& t);

private:
    bool sent_ = false;
};

}  // namespace game
