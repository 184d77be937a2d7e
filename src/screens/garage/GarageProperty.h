#pragma once
#include <any>
#include <optional>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class GaragePropertyLineData;

// The cell of one property line: name, value, change with its mark, and a bar with three fills
// (value after the choice, before it, and at the highest level).
class GarageProperty : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> flagUp, flagDown;
    engine::Ref<engine::ui::Text> playerValue, maxPlayervalue, changeValue, propertyLabel;
    engine::Ref<engine::ui::Image> slider, origSlider, LvMaxUpSlider;
    // The smallest visible share of a gain: a gain shows as at least this share of the room left.
    float Randomlong = 0.2f;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A GaragePropertyLineData.
    void itemRefresh(const std::any& value) override;
    void ImpUpdate(float playerVal, const std::string& curunit, float changeVal, float maxVal,
                   const std::string& indievalue);

    // The three fills (LvMaxUp, slider, orig) of a line; none when the bar is to be emptied.
    struct Fills {
        float lvMaxUp = 0, value = 0, orig = 0;
    };
    static std::optional<Fills> fillsOf(const GaragePropertyLineData& line, float randomlong);
    // A value as shown: at most two decimals, with the unit after a space when there is one.
    static std::string valueText(float value, const std::string& unit);

    static void describe(engine::TypeBuilder<GarageProperty>& t);
};

}  // namespace game
