#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
namespace ui {
class Image;
class LayoutElement;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::protocol {
class LegionBattle;
}

namespace game {

// One battle report row: `type` "legionBattle".
struct LegionBattleItemData {
    std::string type;
    std::shared_ptr<protocol::LegionBattle> legbdata;
};

// A battle report: both legions with their icons, kills and results, the own legion on side A when it
// fought on side a, and how long ago it was. Unfolding grows the row to its open height.
class LegionBattleItem : public ObjectCache, public IPanelItem {
public:
    // Height added per step of the unfolding, and the steps a second: the unfolding takes the same
    // time at any frame rate.
    static constexpr float kStep = 2.0f;
    static constexpr double kStepSeconds = 1.0 / 60;
    static constexpr float kOpenHeight = 90.0f;
    static constexpr glm::vec4 colorYellow{255 / 255.0f, 233 / 255.0f, 116 / 255.0f, 1};
    static constexpr glm::vec4 colorRed{233 / 255.0f, 36 / 255.0f, 65 / 255.0f, 1};

    engine::Ref<engine::ui::Text> battleTime, legionANameTx, legionAScoreTx, LegionBNameTx, legionBScoreTx,
        legionAresultTx, legionBresultTx;
    engine::Ref<engine::ui::Image> legionAIconImg, legionBIconImg, whitebg;
    engine::Ref<engine::ui::LayoutElement> le;
    float rateChange = kStep;
    std::shared_ptr<protocol::LegionBattle> lbData;
    int win = 0;

    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void expandItem();

    static void describe(engine::TypeBuilder<LegionBattleItem>& t);

private:
    engine::Routine leheightChange();
};

}  // namespace game
