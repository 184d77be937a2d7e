#pragma once
#include <any>
#include <string>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/CardUI.h"

namespace engine::ui {
class Image;
}

namespace game {

// One driver of the crew window's carousel: its portrait, dark while the player is below the driver's
// level or VIP limit; coming to rest in front it selects its driver once.
class DriverCardItem : public CardUI {
public:
    engine::Ref<engine::ui::Image> driverIcon;
    std::string curDriverNo;
    bool isShow = false;
    bool isStarMove = true;

    void cardEnable() override;
    void setCurPosIdx(int idx) override;
    void onPositionChanged(float x, float y, float z, float percent) override;
    void onMoveFinished() override;
    void onRefresh(const std::any& datas, engine::Transform* targetTrans, CardsPanel* panel, int focusIdx,
                   int dataLength, ScrollType scrollStyle) override;

    static void describe(engine::TypeBuilder<DriverCardItem>& t);

private:
    void setAlpha(float a);
};

}  // namespace game
