#pragma once
#include <any>
#include <string>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/shop/ShopIcons.h"
#include "ui/CardUI.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

// The carousel form of an activity advert card: it fades in and out as the carousel moves, reports
// the card that reaches the focus slot, and the card that comes to the middle of the screen.
class ShowADActiveIconItem : public CardUI {
public:
    engine::Ref<engine::ui::Image> AdActiveIcon;
    std::string curAdActiveNo;
    Callback<> curmethod;
    engine::Ref<engine::Transform> InitComponentParent;
    engine::Ref<engine::GameObject> textprefab, btnprefab;

    bool isStarMove = true;
    int lastidx = -1;
    bool starmovemtrans = true;
    float starmovemtrans_x = 0;
    bool isright = false;
    bool ismoving = false;
    bool isinitright = false;
    bool mbc = false;
    bool IsCheck = false;

    void cardEnable() override;
    void onPositionChanged(float x, float y, float z, float percent) override;
    void onMoveFinished() override;
    // `data_` is an AdActiveStruct::ShowADActiveIconInfo.
    void onRefresh(const std::any& data_, engine::Transform* targetTrans, CardsPanel* panel, int focusIdx,
                   int dataLength, ScrollType scrollStyle) override;
    void ActiveGotoBtn();
    void Update() override;

    static void describe(engine::TypeBuilder<ShowADActiveIconItem>& t);

private:
    void showDuringMove(bool shown);
    IconSlot picture_;
};

}  // namespace game
