#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class Text;
}

namespace game {

// The description of an item, shown while its buff button is held.
class BuffInforWindow : public Window {
public:
    std::string itemNo;
    engine::Ref<engine::ui::Text> BuffDesText;

    void open(const WindowParams* params) override;

    static void describe(engine::TypeBuilder<BuffInforWindow>& t);
};

}  // namespace game
