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

class ItemPanel;

// Another player's driver, read-only: portrait, name, level, the first skill at that level and every
// skill of the driver as an icon whose description shows on press.
class DriverInfoWindow : public Window {
public:
    static constexpr const char* kName = "DriverInfoWindow";
    static constexpr const char* kSkillCell = "Prefab/UI/Panel/DriverSkillIconItem";

    engine::Ref<engine::ui::Text> DriverName, DriverLvCount, DriverSkillDes;
    engine::Ref<engine::ui::Image> DriverIcon, DriverSkillIcon;
    engine::Ref<ItemPanel> DriverSkillsItemPanel;

    void open(const WindowParams* params) override;
    void noChangeShow() override {}
    void NochangeOpenOther(engine::GameObject*) override {}
    void UIRefresh(const std::shared_ptr<protocol::Driver>& driver);
    void CloseWindow();

    static void describe(engine::TypeBuilder<DriverInfoWindow>& t);
};

}  // namespace game
