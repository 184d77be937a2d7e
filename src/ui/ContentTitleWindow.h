#pragma once
#include <string>

#include "ui/AnimatedWindow.h"

namespace engine::ui {
class Text;
}

namespace game {

// A popup with a title and a text ("title", "content"), written once the open animation has ended.
class ContentTitleWindow : public AnimatedWindow {
public:
    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> Content;
    std::string content;
    std::string title;

    ContentTitleWindow() { WindowLevel = 15; }
    void Awake() override { WindowLevel = 15; }

    void open(const WindowParams* params) override;
    void OpenAnimationFinished() override;
    // The close button.
    void CloseWindow();

    static void describe(engine::TypeBuilder<ContentTitleWindow>& t);
};

}  // namespace game
