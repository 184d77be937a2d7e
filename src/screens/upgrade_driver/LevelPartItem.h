#pragma once
#include <memory>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui
namespace game::protocol {
class EquipPart;
}

namespace game {

// One part in the part lists: icon, name, selection toggle and one mark (can level up, upgrading,
// finished). Choosing it announces the part and turns the garage tank towards it.
class LevelPartItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kCell = "Prefab/UI/Panel/LevelPartItem";
    // A row: the equipment number and the part.
    using Row = std::pair<std::string, std::shared_ptr<protocol::EquipPart>>;

    engine::Ref<engine::ui::Image> PartIcon;
    engine::Ref<engine::ui::Text> PartName, PartName2;
    engine::Ref<engine::GameObject> LvUpNotice, LvUpIngNotic, FinishNotice, WaitingLvUpAniamtObj;
    engine::Ref<engine::ui::Toggle> toggleBtn;
    std::shared_ptr<protocol::EquipPart> _curEquipPart;
    std::string _curEquipNo;
    bool hasselected = false, isselect = false, canmsg = true;

    LevelPartItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void itemRefresh(const std::any& value) override;
    void OnSelectItem();
    void OnClickItem(bool isSelect);
    void toggleMethod(bool ison);
    void ClickPlaySound();
    std::shared_ptr<protocol::EquipPart> getCurEquipPart() const { return _curEquipPart; }
    void updateCurEquipPart();
    void RefreshNotice();
    // Whether an idle part of the equipment `equipno` can level up now.
    static bool canLevelUp(const std::string& equipno, const protocol::EquipPart& part);
    // The tank view's key of a part: "t_N" on a turret, "c_N" on a chassis.
    static std::string focusKey(const std::string& equipno, const std::string& partid);

    static void describe(engine::TypeBuilder<LevelPartItem>& t);

private:
    void listen(bool on);
    void focusPartPosition();
    void refocus();

    Callback<> update_, marks_, redo_, reset_;
    Callback<std::string> timeOver_, hid_, show_;
    Callback<std::int64_t, std::string, float> money_;
    Callback<bool> canmsg_;
};

}  // namespace game
