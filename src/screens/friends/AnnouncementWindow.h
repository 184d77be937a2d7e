#pragma once
#include <functional>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class Text;
}

namespace game {

// The announcement: one text of our languages and a confirm button that closes it and then runs what
// the caller passed as "cb" (a std::function<void()>), if anything.
class AnnouncementWindow : public Window {
public:
    static constexpr const char* kWindowName = "AnnouncementWindow";

    engine::Ref<engine::ui::Text> contentText;
    std::function<void()> cb;

    void open(const WindowParams* params) override;
    void Confirm();

    static void describe(engine::TypeBuilder<AnnouncementWindow>& t);
};

}  // namespace game
