#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "data/DDRewardItemData.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"
#include "ui/WindowCache.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;
class ScrollSelectControlV;

// The spend-reward page of the sign-in hub: title and rules of the activity, a progress slider with a
// marker per step, and the steps as rows with their rewards and claim buttons.
class DDRewardPart : public Window {
public:
    static constexpr const char* kRow = "Prefab/UI/Panel/DDRewardItem";
    static constexpr float kStartX = -288;

    std::string parameter;
    WindowCache::Notice noticementod;
    std::string type;
    std::int32_t maxValue = 0;
    std::vector<DDRewardItemData> conditonRewardList;
    engine::Ref<ItemPanel> itemPanel;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Text> sliderTxM, sliderTxR, sliderTxL, titleTx, desTx;
    engine::Ref<engine::GameObject> iObj;
    engine::Ref<engine::Transform> iroot;
    engine::Ref<ScrollSelectControlV> scrollselectv;

    DDRewardPart();
    void showmethod();
    void hidmethod();
    void hostRefresh(std::string parameter);
    void TapRefresh(const std::string& parameter, WindowCache::Notice notice);
    void SliderRefreash();
    void InfoBtn();

    // The slider's share for `cur` spent over the steps' thresholds: each step an equal share, filled
    // in proportion within the step, at least 0.01; full above the last threshold or for a step of no
    // width.
    static float progressOf(const std::vector<std::int32_t>& thresholds, std::int32_t cur);

    static void describe(engine::TypeBuilder<DDRewardPart>& t);

private:
    void clearMarkers();
    void fillRows();
    void listen(bool on);
    Callback<> redraw_;
    Callback<std::string, std::int32_t, std::string> claimed_;
};

}  // namespace game
