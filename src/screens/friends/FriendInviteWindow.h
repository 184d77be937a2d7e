#pragma once
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace game {

class ItemPanel;

// The player's social-network friends who do not play yet, each with an invite button. The list is
// asked of the network's connector once the window has opened; it stays in place while other windows
// open above it.
class FriendInviteWindow : public Window {
public:
    static constexpr const char* kWindowName = "FriendInviteWindow";

    engine::Ref<ItemPanel> Items;

    void open(const WindowParams* params) override;
    void justShow() override {}
    void justHidden(engine::GameObject*) override {}
    void OpenAnimationFinished() override;

    void UIRefresh();
    void CloseWindow();

    static void describe(engine::TypeBuilder<FriendInviteWindow>& t);
};

// The friends window of a battle: its content and controls are all its template's.
class FightingFriendWindow : public Window {
public:
    static constexpr const char* kWindowName = "FightingFriendWindow";

    void CloseWindow();

    static void describe(engine::TypeBuilder<FightingFriendWindow>& t);
};

}  // namespace game
