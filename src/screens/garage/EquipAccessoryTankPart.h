#pragma once
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// The tank header of the accessory screens: icon, name, sign and level text of the shown tank.
class EquipAccessoryTankPart : public engine::Component {
public:
    engine::Ref<engine::ui::Image> EquipIcon, signicon;
    engine::Ref<engine::ui::Text> equipname, equipdesp;
    std::vector<engine::Ref<engine::GameObject>> ShowEquipItemParts;
    std::string lastequipno;

    EquipAccessoryTankPart();
    void Awake() override;
    void OnDestroy() override;
    void RefreshUI(const std::string& equipno);
    void UpdateEquipInfo(const std::string& EquipNo);
    void _refreshUpdate() { RefreshUI(lastequipno); }
    void _refreshSelsetUpdate(std::string equipno, std::string shopno);
    void ResetState();
    void ShowDevicePart();
    static void describe(engine::TypeBuilder<EquipAccessoryTankPart>& t);

private:
    void listen(bool on);
    Callback<> update_, reset_;
    Callback<std::string, std::string> change_;
};

// The switch between all accessories and those that the shown tank's type may wear, on the own or the
// sale list.
class AccessoryTankTypeLimitPart : public engine::Component {
public:
    int accessoryusetype = 0;  // 0 the own list, 1 the sale list
    engine::Ref<engine::GameObject> allselect, ownselect;
    engine::Ref<engine::ui::Image> allselecticon, ownselecticon;
    engine::Ref<engine::ui::Text> allselecttext, ownselecttext;
    glm::vec4 green_color{1.0f};
    bool iscanrefresh = true;

    AccessoryTankTypeLimitPart();
    void Awake() override;
    void OnDestroy() override;
    void updateSignIcon();
    void updateequip(std::string equipno, std::string shopno);
    void _deviceWindowClose() { iscanrefresh = false; }
    void SetAll();
    void SetOwn();
    static void describe(engine::TypeBuilder<AccessoryTankTypeLimitPart>& t);

private:
    void listen(bool on);
    std::optional<std::string> tankType() const;
    void setTankType(std::optional<std::string> type);
    Callback<> sign_, close_;
    Callback<std::string, std::string> select_;
};

}  // namespace game
