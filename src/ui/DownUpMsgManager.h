#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/DownUpShowMod.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace game {

enum class DownUpMsgDirection {
    LeftMid = 0,
    LeftUp = 1,
    LeftDown = 2,
    UpMid = 3,
    UpLeft = 4,
    UpRight = 5,
    RightMid = 6,
    RightUp = 7,
    RightDown = 8,
    DownMid = 9,
    DownLeft = 10,
    DownRight = 11
};

// The press-and-hold message: an armed element shows a small pop-up beside a rectangle while the
// finger rests on it, in one of three layouts and twelve placements.
class DownUpMsgManager : public engine::Component {
public:
    static DownUpMsgManager* instance() { return instance_.get(); }

    engine::Ref<engine::Transform> Point;
    engine::Ref<engine::Transform> ParentObj;
    engine::Ref<engine::ui::RectTransform> PivotPoint;
    // The pop-ups now shown, the newest last.
    std::vector<engine::Ref<DownUpShowMod>> popList;

    void Awake() override;
    void OnDestroy() override;

    // Arms `EventTrans`: a press shows `MsgInfo` beside `ShowRect`, the release takes it away.
    void ShowDownUpMsg(engine::Transform* EventTrans, engine::ui::RectTransform* ShowRect,
                       DownUpMsgMod MsgShowMod, DownUpMsgDirection MsgShowDirection,
                       const DownUpMsgInfo& MsgInfo);
    static DownUpMsgInfo setDownUpMsgInfo(std::string msg, std::optional<std::string> showimgSprit,
                                          std::string importantmsg) {
        return {std::move(msg), std::move(showimgSprit), std::move(importantmsg)};
    }
    void InitShowDirection(engine::ui::RectTransform* Showrect, DownUpMsgDirection showDirection);
    void AddModResouse(DownUpMsgMod showResMod, const DownUpMsgInfo& msgInfo);
    // The release: the newest pop-up goes back to the pool.
    void release();

    static void describe(engine::TypeBuilder<DownUpMsgManager>& t);

private:
    // The layout templates, loaded once and kept inactive under this object.
    engine::GameObject* layoutTemplate(const std::string& path);

    std::map<std::string, engine::Ref<engine::GameObject>> templates_;
    static inline engine::Ref<DownUpMsgManager> instance_;
};

}  // namespace game
