#pragma once
#include <string>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

namespace game {

// The problem report: the player types a report, sees the reward one earns and sends it; the window
// closes when the server answers.
class SendBugWindow : public Window {
public:
    static constexpr std::size_t kMostChars = 1000;

    engine::Ref<engine::ui::InputField> window2InputText;
    engine::Ref<engine::ui::Text> window2RewardText;

    SendBugWindow();
    void Awake() override { WindowLevel = 15; }
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void MakeSureBtn();
    void CloseWindow();

    static void describe(engine::TypeBuilder<SendBugWindow>& t);

private:
    Callback<> answered_;
    bool listening_ = false;
};

}  // namespace game
