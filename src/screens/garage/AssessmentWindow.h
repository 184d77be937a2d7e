#pragma once
#include "engine/TypeRegistry.h"
#include "ui/AnimatedWindow.h"

namespace game {

// The prompt that asks the player to rate the game; it keeps how often it was declined and where.
class AssessmentWindow : public AnimatedWindow {
public:
    void Awake() override { WindowLevel = 15; }
    void close(bool) override { Window::close(false); }
    void justShow() override {}

    // Declined: counts the prompt and remembers the rank it came at.
    void ReturnBtn();
    // Rated, either way: the prompt never comes back.
    void AssessmentMethod(bool isgood);

    static void describe(engine::TypeBuilder<AssessmentWindow>& t) {
        t.inherit<Window>()
            .method("ReturnBtn", &AssessmentWindow::ReturnBtn)
            .method("AssessmentMethod", &AssessmentWindow::AssessmentMethod);
    }
};

}  // namespace game
