#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/ObjectCache.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/CostNoticeQueue.h"

namespace engine {
class Animator;
class Transform;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// The player strip at the top of the main screens: name, rank and level, VIP, currencies, chest keys,
// item counts. A currency change shows a small animated cost notice with the signed change, optionally
// delayed; the currency label then moves in step with the notices as they play.
class UITop : public engine::Component {
public:
    using Text = engine::ui::Text;
    using CostNoticeData = game::CostNoticeData;

    engine::Ref<Text> UserNameLabel, DD, Coin;
    engine::Ref<engine::ui::Image> UserContry;
    engine::Ref<Text> UserLvLabel, UserLv2Count, UserLvCount;
    engine::Ref<engine::ui::Image> UserLvImg;
    engine::Ref<engine::ui::Slider> UserExp;
    engine::Ref<engine::ui::Image> VipIcon;
    engine::Ref<Text> VipLable;
    engine::Ref<engine::GameObject> windowObj;
    engine::Ref<engine::Animator> roomCostAni;
    engine::Ref<Text> roomCostTx, TankCard, ChipText, MedalText, ChestKeyText;
    engine::Ref<engine::GameObject> CostNotice;
    engine::Ref<engine::Transform> DDPartTrans, EdalPartTrans, CoinPartTrans, ChestKeyPartTrans;
    std::vector<CostNoticeData> cndList;

    void onLevel();
    void onCrystal(std::int64_t change);
    void onDollar(std::int64_t change);
    void onMedal(std::int64_t change);
    void onChestKey(std::int64_t change);
    void onName();
    void onVip();
    void onItems();
    void onCostNotice(std::int64_t change, std::string key, float delay);
    void InvokeShow();

    void ShowOpenVipMaxWindow();
    void OpenBuyPowerWindow();
    void OpenUserInforWindow();
    void OpenLvHelpWindow() {}
    void OnClickBuyDD();
    void OnClickBuyCoin();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<UITop>& t);

private:
    void findAnchors();
    void clearNotices(engine::Transform* anchor);
    void openWindow(const std::string& name, bool pointwhere);
    void openRecharge(const char* tabKey);
    void loadFlag();
    void subscribe(bool add);
};

}  // namespace game
