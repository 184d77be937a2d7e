#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::protocol {
class Rank;
}

namespace game {

class ItemPanel;

// One reward band of the weekly ranking: its places and the count of its first reward line.
struct UIRankedReward {
    engine::Ref<engine::ui::Text> rewardDesc, rewardCount;
};

// The weekly kill ranking: its rows, reward bands, the player's own line and the time left until the
// daily reset of the server clock. Opened by its own name; it asks for the running week's list.
class RankedWindow : public Window {
public:
    static constexpr const char* kName = "RankedWindow";
    static constexpr const char* kType = "weekkillrecord";
    static constexpr const char* kRowCell = "Prefab/UI/Panel/RankedItem";

    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<ItemPanel> rankPanelObj;
    engine::Ref<engine::ui::Text> leftRefreshTimeObj, selfRankedCountObj, selfName, selfKillCountObj;
    std::vector<engine::Ref<engine::ui::Text>> rewardDescs, rewardCounts;  // the bands' two labels
    std::vector<UIRankedReward> rankedRewardObjs;
    engine::Ref<engine::ui::Image> selfCountryObj, selfLevelObj;
    std::shared_ptr<protocol::Rank> selfrankdata;
    std::int32_t rankId = 0;
    std::int32_t _distanceTime = 0;
    std::uint32_t _CurTimerId = 0;

    RankedWindow();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;

    // Seconds until the next midnight of the server clock: a full day exactly at midnight.
    static std::int32_t secondsToReset(std::int64_t serverMillis);
    // The countdown text of a number of seconds left.
    static std::string countdownText(std::int32_t seconds);
    void msgUpdateWorldRank(std::string key, int page);
    void CloseWindow();

    static void describe(engine::TypeBuilder<RankedWindow>& t);

private:
    void fillRewardBands();
    void startCountdown();
    bool _reduceUpdataTime();
    void stopTimer();
    void showOwnLine();

    Callback<std::string, int> worldUpdate_;
    bool listening_ = false;
};

// One row of the weekly ranking: place, flag, level, name and kills; a click looks at the player.
class RankedItem : public ObjectCache, public IPanelItem {
public:
    using Data = std::pair<std::int64_t, std::shared_ptr<protocol::Rank>>;

    engine::Ref<engine::ui::Text> rankedLabel, userNameLabel, killCountLabel;
    engine::Ref<engine::ui::Image> contryImg, levelImg;
    std::int64_t _userId = 0;
    std::string _userName;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override { ObjectCache::objDisable(poolroot); }
    // A Data pair: the place from 1 and the row.
    void itemRefresh(const std::any& value) override;
    void OnClickItem();

    static void describe(engine::TypeBuilder<RankedItem>& t);
};

}  // namespace game
