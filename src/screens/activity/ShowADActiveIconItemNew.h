#pragma once
#include <any>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "screens/shop/ShopIcons.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// The advert card of one activity in the advert windows: its big picture, the texts and buttons of
// its component, a countdown to its end and the click action the window handed in.
class ShowADActiveIconItemNew : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> AdActiveIcon;
    std::string curAdActiveNo;
    Callback<> curmethod;
    engine::Ref<engine::Transform> InitComponentParent;
    engine::Ref<engine::GameObject> textprefab, btnprefab, Timepart;
    engine::Ref<engine::ui::Text> TimeCount;

    // An AdActiveStruct::RefreshData.
    void itemRefresh(const std::any& value) override;
    void ActiveGotoBtn();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;

    static void describe(engine::TypeBuilder<ShowADActiveIconItemNew>& t);

private:
    engine::Routine timerun();
    engine::RoutineHandle timer_;
    IconSlot picture_;
};

}  // namespace game
