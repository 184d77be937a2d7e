/*
 * Draws one row of a spend-reward list and passes on its claim. itemRefresh stores the step,
 * writes its description, sets the button state and fills the reward cells. RefreshBtnState caches
 * the amount spent in curCost, which GetRewardBtn later compares with the step's threshold before
 * calling the step's own method. Rows are pooled, so objEnable and objDisable reset what a
 * previous use left behind.
 */
#include "screens/activity/DDRewardItem.h"

#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataDriver.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/DataReward.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperRewards.h"
#include "services/social/ActiveLuaWrapper.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.get()) g->SetActive(on);
}

// Gives an empty string when GetTypeName sets no key, so a description simply lacks the name.
std::string typeName(const std::string& type) {
    std::optional<std::string> key;
    HelperRewards::GetTypeName(type, key);
    return key ? Localization::Get(*key) : std::string();
}

std::string formatted(const std::string& key, std::int32_t num) {
    return formatComposite(Localization::Get(key), {std::to_string(num)});
}

}  // namespace

// Shared with DDRewardPart, so the slider and the row buttons read the spent amount in the same
// way.
std::int32_t spentOf(const std::string& activeId, const std::string& type) {
    const auto spent = ActiveLuaWrapper::actCostRewardGetHasCostMap(activeId);
    const auto it = spent.find(type);
    return it == spent.end() ? 0 : it->second;
}

void DDRewardItem::objEnable() {
    ObjectCache::objEnable();
    // A pooled row may come back with another scale, so it is reset on each use.
    transform()->setLocalScale(glm::vec3(1.0f));
}

void DDRewardItem::objDisable(engine::Transform* poolroot) {
    // Drops the claim action before the row goes back to the pool; a late press then finds nothing
    // to call.
    curmethod = nullptr;
    ObjectCache::objDisable(poolroot);
}

// Builds the line by cost type. A type that is not a number takes its pattern from the client
// configuration; a numeric one is an id looked up among drivers and equipment first, then items.
// The word order differs: drivers and equipment put the name first, the others last. An id found
// in none of these tables gives an empty line.
std::string DDRewardItem::description(const DDRewardItemData& step) {
    const std::string des = Localization::Get(std::string_view("ui_ddreward_item_des"));
    const std::string name = typeName(step.type);
    if (!HelperConversions::parseInt(step.type)) {
        const std::string key =
            DataAccessor::instance().configGetData()->dtcGetClientActiveConfig("cost_total", step.type);
        return des + (key.empty() ? std::string() : formatted(key, step.num)) + name;
    }
    const auto& data = DataAccessor::instance();
    if (data.driverGetData()->driverGet(step.type) || data.eqpGetData()->eqpGetEquip(step.type))
        return name + formatted("ui_ddreward_item_des_connect5", step.num);
    if (data.itmGetData()->datGetItem(step.type))
        return des + formatted("ui_ddreward_item_des_connect4", step.num) + name;
    return {};
}

void DDRewardItem::itemRefresh(const std::any& value) {
    // The pointer form of any_cast returns null for another type instead of throwing, and the row
    // then keeps its content.
    const auto* step = std::any_cast<DDRewardItemData>(&value);
    if (!step) return;
    // Must be set before RefreshBtnState, which reads the step from here and does nothing without
    // it.
    data = *step;
    curmethod = step->method;
    if (auto* t = desTx.get()) t->setText(description(*step));
    RefreshBtnState();
    if (auto* panel = itp.get()) {
        auto cells = std::make_shared<PanelData>();
        for (const auto& line : DataAccessor::instance().rwdGetData()->drbGetReward(step->rewardId))
            cells->push_back(line);
        panel->itpRefreshItem(cells, kCell, {}, -1, false, false);
    }
}

// Shows exactly one of the three objects, and claimed wins over reached. For a step of 300, a
// spend of 299 shows "not reached" and 300 shows the claim button.
void DDRewardItem::RefreshBtnState() {
    if (!data) return;
    curCost = spentOf(data->id, data->type);
    const auto done = ActiveLuaWrapper::actCostRewardGetHasDone(data->id);
    const auto idx = static_cast<std::size_t>(data->idx);
    // An index beyond the list counts as not claimed: with done = {1, 0}, step 0 is claimed while
    // steps 1 and 2 are not.
    const bool taken = idx < done.size() && done[idx] != 0;
    const bool reached = curCost >= data->num;
    show(gettedBtnObj, taken);
    show(notgetBtnObj, !taken && !reached);
    show(getBtnObj, !taken && reached);
}

// Uses curCost as RefreshBtnState last stored it, without asking again. The click sound plays even
// when the claim is not sent.
void DDRewardItem::GetRewardBtn() {
    HelperGeneral::hlpPlyButtonSound();
    if (!data || curCost < data->num) return;
    if (curmethod) curmethod(data->id, data->idx);
}

void DDRewardItem::describe(engine::TypeBuilder<DDRewardItem>& t) {
    t.field("desTx", &DDRewardItem::desTx)
        .field("itp", &DDRewardItem::itp)
        .field("getBtnObj", &DDRewardItem::getBtnObj)
        .field("gettedBtnObj", &DDRewardItem::gettedBtnObj)
        .field("notgetBtnObj", &DDRewardItem::notgetBtnObj)
        .method("GetRewardBtn", &DDRewardItem::GetRewardBtn);
}

}  // namespace game
