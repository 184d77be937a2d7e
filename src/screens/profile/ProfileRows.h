#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ObjectCache.h"
#include "data/DataRewardBase.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class TextSP;
class UserBuffButtonMethod;

// A quest with its first reward; a crystal reward pops up as received half a second after the fill.
class Urquestitem : public ObjectCache, public IPanelItem {
public:
    std::string aqString, IconString;
    std::vector<RewardBaseData> rewardDatas;
    engine::Ref<engine::ui::Text> nameTx;
    engine::Ref<engine::ui::Image> rewardIconImg;
    engine::Ref<TextSP> rewardTx;

    void objEnable() override;
    // The quest number, as text.
    void itemRefresh(const std::any& value) override;
    void openGet();

    static void describe(engine::TypeBuilder<Urquestitem>& t);

private:
    std::string poppedFor_;
};

// An active buff: the item's icon and a countdown to its end, ticked every second until it runs out.
class UserBuffItem : public ObjectCache, public IPanelItem {
public:
    // The item number and the end in server seconds.
    using Value = std::pair<std::string, std::int32_t>;

    std::int32_t endtime = 0, leavetime = 0;
    std::uint32_t TimerId_ = 0;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> EndTimeText;
    engine::Ref<UserBuffButtonMethod> UserbuffButton;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void OnDestroy() override;
    void itemRefresh(const std::any& value) override;
    // One tick; true once the time has run out, which ends the timer.
    bool endtimeRun();

    static void describe(engine::TypeBuilder<UserBuffItem>& t);

private:
    void recompute();
    void stopTimer();
};

}  // namespace game
