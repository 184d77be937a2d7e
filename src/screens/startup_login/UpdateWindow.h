#pragma once
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class Text;
}

namespace game {

// The prompt of a client too old for the server: the server's text and a button to the new client.
// Only the back key closes it.
class UpdateWindow : public Window {
public:
    engine::Ref<engine::ui::Text> msgTextObj;

    void open(const WindowParams* params) override;
    // Opens the new client's address; the window stays.
    void Confirm();

    static void describe(engine::TypeBuilder<UpdateWindow>& t);
};

}  // namespace game
