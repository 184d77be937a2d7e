#pragma once
#include <memory>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

namespace protocol {
class Driver;
}

// Another player's driver, read-only: portrait, name, level and the first skill at that level.
class DriverInfoWindow : public Window {
public:
    static constexpr const char* kName = "DriverInfoWindow";

    engine::Ref<engine::ui::Text> DriverName, DriverLvCount, DriverSkillDes;
    engine::Ref<engine::ui::Image> DriverIcon, DriverSkillIcon;

    void open(const WindowParams* params) override;
    void noChangeShow() override {}
    void NochangeOpenOther(engine::GameObject*) override {}
    void UIRefresh(const std::shared_ptr<protocol::Driver>& driver);
    void CloseWindow();

    static void describe(engine::TypeBuilder<DriverInfoWindow>& t);
};

}  // namespace game
