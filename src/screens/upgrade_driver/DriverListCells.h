#pragma once
#include <any>
#include <string>
#include <utility>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

struct DriverSkillInfo;

// One skill of an owned driver (a DriverSkill record) with its value at the skill's level.
class DriverSkillItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> SkillIcon;
    engine::Ref<engine::ui::Text> SkillName, SkillDes;

    void objEnable() override;
    void itemRefresh(const std::any& value) override;
    // Mode "P": tenths as "{0:N2}"; "Z": the plain value; other modes: empty.
    static std::string getDriverSkillCountDes(const DriverSkillInfo& skill, int level);

    static void describe(engine::TypeBuilder<DriverSkillItem>& t);
};

// One driver name of a name list, selectable by its toggle; selecting it selects the driver.
class DriverNameItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> name;
    engine::Ref<engine::GameObject> isonObj;
    engine::Ref<engine::ui::Toggle> curtoggle;
    std::string curDriverNo;
    bool isselect = false;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void itemRefresh(const std::any& value) override;
    void OnSelectItem();
    void Select(bool ison);

    static void describe(engine::TypeBuilder<DriverNameItem>& t);
};

// One data row of a driver (driver number, value); what it shows is not settled, so it shows nothing.
class DriverDataItem : public ObjectCache, public IPanelItem {
public:
    void objEnable() override;
    void itemRefresh(const std::any&) override {}

    static void describe(engine::TypeBuilder<DriverDataItem>&) {}
};

}  // namespace game
