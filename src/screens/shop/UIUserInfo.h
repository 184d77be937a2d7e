#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/CostNoticeQueue.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

// The currency bar of the shop screens: crystals, coins, medals, chest keys with their limit and the
// counts of three items. A delayed change shows a floating notice at its currency's part; the amount
// moves only when the notice plays.
class UIUserInfo : public engine::Component {
public:
    using Text = engine::ui::Text;
    using CostNoticeData = game::CostNoticeData;

    engine::Ref<Text> DD, Coin, TankCard, ChipText, MedalText, ChestKeyText, MoneyCount;
    engine::Ref<engine::Transform> DDPartTrans, EdalPartTrans, CoinPartTrans, ChestKeyPartTrans;
    std::vector<CostNoticeData> cndList;

    void msgPlayerDDChanged(std::int64_t change);
    void msgPlayerCoinChanged(std::int64_t change);
    void msgPlayerEdalChanged(std::int64_t change);
    void msgPlayerChestKeyChanged(std::int64_t change);
    void msgPlayerECCChanged(std::int64_t changedVal, std::string type, float isDelay);
    void ItemUpdate();
    void ClearCostNotice();
    void InvokeShow();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<UIUserInfo>& t);

private:
    void subscribe(bool add);
    engine::GameObject* noticeTemplate();
    engine::Ref<engine::GameObject> ownTemplate_;
};

}  // namespace game
