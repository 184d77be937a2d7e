#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/activity/AdActiveWindowBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The advert cards stacked on each other: the player acts on or dismisses the top card and the next
// shows; the window closes with its last card.
class ShowADActiveWindow : public AdActiveWindowBase {
public:
    static constexpr const char* kName = "ShowADActiveWindow";

    engine::Ref<engine::Transform> curcardpanel;

    void UIRefresh() override;
    void ChangeShowHigh() override;
    void ReturnBtn();
    // The cards the stack holds, top first.
    std::vector<engine::GameObject*> heldCards() const;

    static void describe(engine::TypeBuilder<ShowADActiveWindow>& t);
};

}  // namespace game
