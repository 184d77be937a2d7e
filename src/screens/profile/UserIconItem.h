#pragma once
#include <any>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Toggle;
}  // namespace engine::ui

namespace game {

// One photo of the photo choice: its picture and a toggle of the list's group.
class UserIconItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/UserIconItem";

    engine::Ref<engine::ui::Image> UserIcon;
    engine::Ref<engine::ui::Toggle> ItemToggle;
    std::string ItemIconName;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // The photo id, as text.
    void itemRefresh(const std::any& value) override;

    static void describe(engine::TypeBuilder<UserIconItem>& t);
};

}  // namespace game
