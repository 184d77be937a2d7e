#pragma once
#include <any>
#include <optional>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/AnimatedWindow.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

class ItemPanel;
namespace protocol {
class Driver;
}

// Puts one of the player's unseated drivers into a seat: the list, by level, narrowed to a driver type.
class DriverChangeMaxWindow : public AnimatedWindow {
public:
    static constexpr const char* kName = "DriverChangeMaxWindow";
    static constexpr const char* kCell = "Prefab/UI/Panel/DriverChangeItem";

    engine::Ref<ItemPanel> DirverChangeItemPanel;
    std::string CurDriverType = "all";
    std::optional<std::string> downDriverId;
    int CurIdx = 0;

    DriverChangeMaxWindow();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void UIRefresh();
    void ChangeDirverType(const std::string& type);
    void ChangeDriverMethod();
    void CloseBtn();

    static void describe(engine::TypeBuilder<DriverChangeMaxWindow>& t);

private:
    Callback<> refresh_;
};

// One driver of the change list: portrait and name, selectable in the list's toggle group.
class DriverChangeItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Toggle> curToggle;
    engine::Ref<engine::ui::Text> DriverName;
    engine::Ref<engine::ui::Image> DriverIcon;
    std::string curDriverId;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void itemRefresh(const std::any& value) override;
    void selectDriver();

    static void describe(engine::TypeBuilder<DriverChangeItem>& t);
};

}  // namespace game
