#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <utility>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

struct MonthSignState;

// One reward for a number of days signed this month: claimable once that many days are signed, then
// claimed; otherwise its button previews the reward.
class SignInRewardItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> DayText;
    engine::Ref<engine::GameObject> HasDoneObj, CanGetRewardObj;
    bool canGetReward = false;
    std::pair<std::string, std::string> CurData;  // day count, reward id

    // A reward for `days` signed can be claimed once that many days are signed and until it is claimed.
    static bool claimable(std::int32_t days, const MonthSignState& month);

    SignInRewardItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A pair of texts: the day count and the reward id.
    void itemRefresh(const std::any& value) override;

    void GetRewardBtn();
    void ShowContent();
    void ActiverUpdate();

    static void describe(engine::TypeBuilder<SignInRewardItem>& t);

private:
    void listen(bool on);
    void show();

    Callback<> activeUpdate_;
    bool listening_ = false;
};

}  // namespace game
