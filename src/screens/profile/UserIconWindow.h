#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/AnimatedWindow.h"

namespace game {

class ItemPanel;

// The photo choice: the configured photos, one at a time on; confirming sends the photo change.
class UserIconWindow : public AnimatedWindow {
public:
    static constexpr const char* kName = "UserIconWindow";

    engine::Ref<ItemPanel> Items;

    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override {}
    void justHidden(engine::GameObject*) override {}

    void refreshUI();
    void UserPhotoUpdate(std::string photo);
    void CloseWindow();
    void MakeSureChose();

    static void describe(engine::TypeBuilder<UserIconWindow>& t);

private:
    void listen(bool on);
    void closeIfOnTop();
};

}  // namespace game
