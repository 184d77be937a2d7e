#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/activity/SignInPaneWindow.h"
#include "services/social/ActiveCaster.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class ItemPanel;
struct ActiveInfo;

using CardRewardItemType = ActiveCaster::CardRewardItemType;

// One day of a card: its reward, its state and what its button runs.
struct CardRewardItemInfo {
    std::int32_t day = 0;
    std::string rewardid;
    CardRewardItemType itemtype = CardRewardItemType::unget;
    std::function<void(const std::string&)> btnmethod;
    std::string type;
};

// The card page: a card's day rows, its description, and the notice mark while a day is ready.
class SignWeekCardWindow : public SignInPaneWindow {
public:
    std::shared_ptr<ActiveInfo> curactiveinfo;
    std::vector<CardRewardItemInfo> datas;
    engine::Ref<engine::GameObject> DesPart;
    engine::Ref<engine::ui::Text> DesTxt;
    engine::Ref<ItemPanel> GetrewardItems;
    std::function<void(bool)> noticemethod;

    SignWeekCardWindow();
    // Covered, it keeps its mask; revealed, it takes the mask back as the other pages do.
    void ChangeOpenOtherHigh(engine::GameObject*) override { playAnimation(AnimatNameHid); }

    void TapRefresh(const std::string& parameter);
    void ShowMethod() { listen(true); }
    void HidMethod() { listen(false); }
    void activeupdate();
    void OpenDes();
    void CloseDes();

    static void describe(engine::TypeBuilder<SignWeekCardWindow>& t);

private:
    void listen(bool on);

    Callback<> activeUpdate_;
    bool listening_ = false;
};

// One day row of a card.
class SigninCardItem : public ObjectCache, public IPanelItem {
public:
    static constexpr std::size_t kMostRewards = 5;

    engine::Ref<engine::ui::Text> day;
    engine::Ref<ItemPanel> rewards;
    engine::Ref<engine::GameObject> hasgetpart, notgetpart, cangetpart, ungetpart;
    CardRewardItemInfo data;
    std::function<void(const std::string&)> curmethod;
    std::string buytype;
    std::int32_t curday = 0;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A CardRewardItemInfo.
    void itemRefresh(const std::any& value) override;
    void ActiveStateUpdate();
    void GetRewardBtn();

    static void describe(engine::TypeBuilder<SigninCardItem>& t);
};

}  // namespace game
