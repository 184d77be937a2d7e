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

// The driver skill row of `id`, or null (logged once) when the data has none.
const DriverSkillInfo* driverSkillRow(const std::string& id);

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

// One skill of a skill list: its icon, whether it is on, its level and what a press shows.
struct DriverSkillSign {
    std::string SkillIcon;  // icon name in bundle "icon_item"
    bool isOn = false;
    int Skilllv = 0;
    std::string SkillNo;  // driver skill id
    bool isCanHit = false;
    bool isHas = false;
    std::string SkillDes;  // the description a press on a skill that cannot be picked shows
};

// One skill icon of a skill picker: on, locked below its star limit, or read on press when it cannot be
// picked.
class DriverSkillIconItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::GameObject> isOnObj, LockObj, EvtBtn;
    engine::Ref<engine::ui::Text> DesText;
    engine::Ref<engine::ui::Toggle> curtoggle;
    std::string skillNo, skilldes;
    bool canHit = true;
    bool isselect = false;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void itemRefresh(const std::any& value) override;
    void OnSelectItem();
    void Select(bool ison);

    static void describe(engine::TypeBuilder<DriverSkillIconItem>& t);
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
