#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

// Turns a background at a constant rate; shows a button with its effect playing, or hides both.
class Rotate : public engine::Component {
public:
    engine::Ref<engine::GameObject> bt;
    engine::Ref<engine::GameObject> bgObj;
    engine::Ref<engine::GameObject> uiEffect;

    void showButton();
    void HideButton();
    void chkplay() {}
    void FixedUpdate() override;

    static void describe(engine::TypeBuilder<Rotate>& t);
};

}  // namespace game
