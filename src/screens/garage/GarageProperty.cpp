/*
 * Shows one tank property as a row with its name, value, top value, change and three bars.
 * itemRefresh takes a GaragePropertyLineData, lets fillsOf turn its figures into bar lengths and
 * passes the texts on to ImpUpdate. The row is a pooled object, so objEnable and objDisable reset
 * its scale and rotation between uses. Widgets are reached through references that may be empty,
 * and an empty one is skipped.
 */
#include "screens/garage/GarageProperty.h"

#include <fmt/format.h>

#include <cmath>

#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperTank.h"
#include "screens/garage/GaragePropertyLineData.h"

namespace game {
namespace {

constexpr glm::vec4 kLoss{232 / 255.0f, 56 / 255.0f, 8 / 255.0f, 1};
constexpr glm::vec4 kGain{0, 0.6862745f, 0.27450982f, 1};

void showImage(const engine::Ref<engine::ui::Image>& image, bool on) {
    if (auto* i = image.get()) i->gameObject()->SetActive(on);
}

void fill(const engine::Ref<engine::ui::Image>& image, float amount) {
    if (auto* i = image.get()) i->setFillAmount(amount);
}

}  // namespace

void GarageProperty::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void GarageProperty::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    // In glm the first argument is w, so this is the identity: no turn is carried over to the next
    // use.
    transform()->setLocalRotation(glm::quat(1, 0, 0, 0));
}

std::string GarageProperty::valueText(float value, const std::string& unit) {
    // "0.##": two decimals at most, trailing zeros dropped.
    std::string text = fmt::format("{:.2f}", value);
    // The two decimals guarantee a point, so zeros before it are not touched: "12.50" becomes
    // "12.5" and "100.00" becomes "100." and then "100". A tiny negative such as -0.001 ends as
    // "-0", which is turned into "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return unit.empty() ? text : text + " " + unit;
}

// Stretches small gains to at least the share r so that they can be seen. With original 100, new
// 102, level top 110, maximum 200 and r 0.25, the top moves to 125 and the value to 106.25, giving
// fills of 0.625, 0.53125 and 0.5. Losses are not stretched. A zero among the three divisors or
// values tested gives no result.
std::optional<GarageProperty::Fills> GarageProperty::fillsOf(const GaragePropertyLineData& line, float r) {
    const float o = line.originalVal, v = line.newVal, h = line.LvMaxUpVal, m = line.maxVal;
    if (v == 0 || m == 0 || h == 0) return std::nullopt;
    float top = h;
    if (h - o > 0 && (h - o) / (m - o) < r) top = o + (m - o) * r;
    float now = v;
    // Measured against the top as already raised, so this step has to come second.
    if (v - o > 0 && (v - o) / (top - o) < r) now = o + (top - o) * r;
    return Fills{top / m, now / m, o / m};
}

void GarageProperty::itemRefresh(const std::any& value) {
    // The pointer form gives null for any other type instead of throwing, and the row then keeps
    // what it showed.
    const auto* line = std::any_cast<GaragePropertyLineData>(&value);
    if (!line) return;
    if (auto* label = propertyLabel.get())
        label->setText(Localization::Get(HelperTank::hlpGetTankPropertyName(line->propertyKey)));
    const std::string unit = HelperTank::hlpGetTankPropertyUnit(line->propertyKey);
    if (const auto fills = fillsOf(*line, Randomlong)) {
        fill(LvMaxUpSlider, fills->lvMaxUp);
        fill(slider, fills->value);
        fill(origSlider, fills->orig);
    } else {
        fill(slider, 0);
    }
    ImpUpdate(line->newVal, unit, line->changeVal, line->LvMaxUpVal, line->indievalue);
}

void GarageProperty::ImpUpdate(float playerVal, const std::string& curunit, float changeVal, float maxVal,
                               const std::string& indievalue) {
    auto* value = playerValue.get();
    auto* change = changeValue.get();
    // A ready-made text replaces the number, and the change and its arrows are hidden with it.
    if (!indievalue.empty()) {
        if (value) value->setText(indievalue);
        showImage(flagUp, false);
        showImage(flagDown, false);
        if (change) change->setText("");
        return;
    }
    if (value) value->setText(valueText(HelperGeneral::NumberReset(std::fabs(playerVal)), curunit));
    // A line without a top (a piece's own figures) shows its value alone, not over "/0".
    if (auto* top = maxPlayervalue.get())
        top->setText(maxVal == 0 ? std::string()
                                 : "/" + valueText(HelperGeneral::NumberReset(std::fabs(maxVal)), curunit));
    showImage(flagUp, changeVal > 0);
    showImage(flagDown, changeVal < 0);
    if (!change) return;
    if (changeVal == 0) {
        change->setText("");
        return;
    }
    // Printed without a sign, because the arrow and the colour carry it: -5 shows as "5" with
    // flagDown and kLoss.
    change->setText(valueText(HelperGeneral::NumberReset(std::fabs(changeVal)), ""));
    change->setColor(changeVal < 0 ? kLoss : kGain);
}

// Ties each field name to its member, so a renamed member must keep the name that stored data
// uses.
void GarageProperty::describe(engine::TypeBuilder<GarageProperty>& t) {
    t.field("flagUp", &GarageProperty::flagUp)
        .field("flagDown", &GarageProperty::flagDown)
        .field("playerValue", &GarageProperty::playerValue)
        .field("maxPlayervalue", &GarageProperty::maxPlayervalue)
        .field("changeValue", &GarageProperty::changeValue)
        .field("propertyLabel", &GarageProperty::propertyLabel)
        .field("slider", &GarageProperty::slider)
        .field("origSlider", &GarageProperty::origSlider)
        .field("LvMaxUpSlider", &GarageProperty::LvMaxUpSlider)
        .field("Randomlong", &GarageProperty::Randomlong);
}

}  // namespace game
