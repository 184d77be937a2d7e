#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "helpers/HelperNotices.h"
#include "screens/shop/ShopIcons.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// One advert of the advert table inside a screen: its picture, the texts and buttons its component
// lays out, an optional countdown to an end time, and its click action. Scripts use it too.
class AdIconContent : public engine::Component {
public:
    using clickinfo = HelperNotices::clickinfo;

    engine::Ref<engine::ui::Image> AdActiveIcon;
    Callback<> curmethod;
    engine::Ref<engine::Transform> InitComponentParent;
    engine::Ref<engine::GameObject> textprefab, btnprefab, Timepart, MaskIcon;
    engine::Ref<engine::ui::Text> TimeCount;
    bool isneedtime = false;
    std::int64_t _showtime = 0;
    clickinfo curclickinfo;

    void uiRefresh(const std::string& adKey, std::int64_t showtime);
    // Shows the first advert row of the activity; false, the content left as it was, when it has none.
    bool showActivity(const std::string& activeId, std::int64_t showtime);
    void ActiveGotoBtn();
    // The action of a click type and target; none for a type without one.
    static Callback<> clickmethod(const clickinfo& info);

    static void describe(engine::TypeBuilder<AdIconContent>& t);

private:
    engine::Routine timerun();
    engine::RoutineHandle timer_;
    IconSlot picture_;
};

}  // namespace game
