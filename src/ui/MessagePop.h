#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Animator;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class DelayDestroy;

// One toast: its label, its animation and the timed destroy that removes it.
class MessagePop : public engine::Component {
public:
    engine::Ref<engine::ui::Text> msgLabel;
    engine::Ref<engine::Animator> animatorObj;
    engine::Ref<DelayDestroy> delayObj;

    // Shows `text` and starts the toast's animation and its removal.
    void show(const std::string& text);

    static void describe(engine::TypeBuilder<MessagePop>& t);
};

}  // namespace game
