/*
 * Runs the spend-reward page: a slider with a marker per threshold above a list of DDRewardItem
 * steps. TapRefresh loads the activity's steps, lays out the labels and markers, then calls
 * SliderRefreash and fillRows. While the page is shown, activity updates and claim replies repeat
 * only those last two, since the scale itself does not change. The steps are expected in ascending
 * order of num and share the cost type of the first one.
 */
#include "screens/activity/DDRewardPart.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "helpers/HelperRewards.h"
#include "screens/activity/DDRewardItem.h"
#include "screens/activity/TapPane.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/ScrollSelectControl.h"
#include "ui/UiPlacement.h"

namespace game {
namespace {

void setText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->setText(text);
}

// Searches depth first, the object itself before its children, and returns null when there is no
// text in the whole subtree.
engine::ui::Text* firstText(engine::GameObject& go) {
    if (auto* t = go.GetComponent<engine::ui::Text>()) return t;
    for (int i = 0; i < go.transform()->childCount(); ++i)
        if (auto* t = firstText(*go.transform()->GetChild(i)->gameObject())) return t;
    return nullptr;
}

}  // namespace

// Both callbacks do the same work; they differ only in signature, to suit the arguments of their
// events. claimed_ ignores its arguments because the redraw reads the current state again.
DDRewardPart::DDRewardPart()
    : redraw_([this] {
          SliderRefreash();
          fillRows();
      }),
      claimed_([this](std::string, std::int32_t, std::string) {
          SliderRefreash();
          fillRows();
      }) {}

void DDRewardPart::listen(bool on) {
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_ACTIVE_UPDATE), redraw_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_ACTIVE_CONDITION_REWARD), claimed_);
}

// The page redraws its rows and slider on the claim reply while it is shown.
void DDRewardPart::showmethod() {
    listen(true);
}

void DDRewardPart::hidmethod() {
    // Listening stops first, so no event can refill the list after it has been cleaned.
    listen(false);
    clearMarkers();
    if (auto* s = scrollselectv.get()) s->onClean(1);
    if (auto* panel = itemPanel.get()) panel->itmClean();
}

// Returns the markers in use to the pool. They are gathered first so that storing one cannot
// disturb the walk over the children.
void DDRewardPart::clearMarkers() {
    auto* pool = ObjectCachePool::instance();
    auto* root = iroot.get();
    if (!pool || !root) return;
    std::vector<engine::Ref<ObjectCache>> markers;
    for (int i = 0; i < root->childCount(); ++i)
        if (auto* m = root->GetChild(i)->gameObject()->GetComponent<ObjectCache>(); m && m->isUsing)
            markers.emplace_back(m);
    for (auto& m : markers) pool->Store(m, false);
}

void DDRewardPart::hostRefresh(std::string param) {
    TapRefresh(param, paneNotice(*this));
}

void DDRewardPart::TapRefresh(const std::string& param, WindowCache::Notice notice) {
    noticementod = std::move(notice);
    parameter = param;
    conditonRewardList = DataAccessor::instance().activeGetData()->getConditionReward(parameter);
    // Done before the check for an empty list, so markers of the previous activity do not stay on
    // the scale.
    clearMarkers();
    if (conditonRewardList.empty()) {
        // No steps: nothing to draw a scale for.
        engine::Debug::LogWarning("spend reward: activity " + parameter + " has no steps");
        if (auto* panel = itemPanel.get()) panel->itmClean();
        return;
    }
    // The last step sets the right end of the scale, which is why it must have the greatest num.
    type = conditonRewardList.front().type;
    maxValue = conditonRewardList.back().num;
    setText(sliderTxM, "0");
    setText(sliderTxR, std::to_string(maxValue));
    std::optional<std::string> nameKey;
    HelperRewards::GetTypeName(type, nameKey);
    const std::string name = nameKey ? Localization::Get(*nameKey) : std::string();
    setText(titleTx, formatComposite(Localization::Get(std::string_view("ui_ddreward_title")), {name}));
    setText(desTx, formatComposite(Localization::Get(std::string_view("ui_ddreward_des")), {name}));
    const auto n = static_cast<float>(conditonRewardList.size());
    // A label's x as the layout places it: a rectangle's anchored position, else its local position.
    const auto xOf = [](const engine::Ref<engine::ui::Text>& t) {
        auto* tr = t.get() ? t.get()->transform() : nullptr;
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(tr)) return rect->anchoredPosition().x;
        return tr ? tr->localPosition().x : 0.0f;
    };
    // The distance between the zero label and the maximum label, taken as the length of the scale.
    const float d = xOf(sliderTxR) - xOf(sliderTxM);
    auto* pool = ObjectCachePool::instance();
    // Markers sit at equal distances, whatever their amounts. With 4 steps and d = 400 they stand
    // at 100, 200 and 300 plus kStartX, labelled with steps 0, 1 and 2; the last step is already
    // the right-hand label. progressOf divides the slider the same way, so reaching a threshold
    // fills it up to that share.
    if (auto* templ = iObj.get(); templ && pool)
        for (std::size_t i = 1; i < conditonRewardList.size(); ++i) {
            const glm::vec3 at(static_cast<float>(i) * d / n + kStartX, 0.0f, 0.0f);
            auto* marker = pool->ocpNew(templ->name(), templ, iroot.get(), at);
            if (marker) placeLocal(*marker->transform(), at);
            if (auto* label = marker ? firstText(*marker) : nullptr)
                label->setText(std::to_string(conditonRewardList[i - 1].num));
        }
    // Comes after type and maxValue are set, as SliderRefreash reads both.
    SliderRefreash();
    fillRows();
}

void DDRewardPart::fillRows() {
    auto* panel = itemPanel.get();
    if (!panel || conditonRewardList.empty()) return;
    auto rows = std::make_shared<PanelData>();
    // Each step is copied so that the claim method is set on the row's data only, not on
    // conditonRewardList. DDRewardItemData is also the exact type DDRewardItem::itemRefresh casts
    // to.
    for (DDRewardItemData step : conditonRewardList) {
        // Captures nothing, so a row can call it without depending on this page; the services are
        // looked up at the time of the click.
        step.method = [](const std::string& id, std::int32_t idx) {
            if (auto* services = ModuleServices::current())
                services->activeHandle.actGetTotalCostRewardRequest(id, idx, std::nullopt, -1);
        };
        rows->push_back(std::move(step));
    }
    panel->itpRefreshItem(rows, kRow, {}, -1, false, true);
}

// Gives each step an equal share of the slider and interpolates within the current one. For {100,
// 300, 600} and 200 spent, the index is 1 and half of that step is done: 1/3 + 0.5/3 = 0.5. Above
// the last threshold, or with no thresholds, the result is 1.
float DDRewardPart::progressOf(const std::vector<std::int32_t>& thresholds, std::int32_t cur) {
    const auto k =
        std::find_if(thresholds.begin(), thresholds.end(), [cur](std::int32_t t) { return cur <= t; });
    if (k == thresholds.end()) return 1.0f;
    const auto n = static_cast<float>(thresholds.size());
    const auto index = static_cast<float>(k - thresholds.begin());
    // The first step counts from 0. Two equal thresholds would make the divisor zero, so such a
    // step counts as complete.
    const std::int32_t lo = k == thresholds.begin() ? 0 : *(k - 1);
    const std::int32_t hi = *k;
    const float within = hi > lo ? static_cast<float>(cur - lo) / static_cast<float>(hi - lo) : 1.0f;
    // At least 0.01 is added to the start of the current step, so the slider shows a sliver even
    // with nothing spent; the cap keeps the sum within 1.
    return std::min(index / n + std::max(within / n, 0.01f), 1.0f);
}

void DDRewardPart::SliderRefreash() {
    if (conditonRewardList.empty()) return;
    const std::int32_t cur = spentOf(parameter, type);
    std::vector<std::int32_t> thresholds;
    for (const auto& step : conditonRewardList) thresholds.push_back(step.num);
    if (auto* s = slider.get()) s->setValue(progressOf(thresholds, cur));
    // The label stops at the maximum: with maxValue 600 and 750 spent it reads 600.
    setText(sliderTxL, std::to_string(cur <= maxValue ? cur : maxValue));
}

void DDRewardPart::InfoBtn() {
    showActivityRules(parameter, "ui_active_collect_title");
}

// As on the letters page, the bound name "TapRefresh" leads to hostRefresh, the form with a single
// string argument.
void DDRewardPart::describe(engine::TypeBuilder<DDRewardPart>& t) {
    t.inherit<Window>()
        .field("itemPanel", &DDRewardPart::itemPanel)
        .field("slider", &DDRewardPart::slider)
        .field("sliderTxM", &DDRewardPart::sliderTxM)
        .field("sliderTxR", &DDRewardPart::sliderTxR)
        .field("sliderTxL", &DDRewardPart::sliderTxL)
        .field("titleTx", &DDRewardPart::titleTx)
        .field("desTx", &DDRewardPart::desTx)
        .field("iObj", &DDRewardPart::iObj)
        .field("iroot", &DDRewardPart::iroot)
        .field("scrollselectv", &DDRewardPart::scrollselectv)
        .method("showmethod", &DDRewardPart::showmethod)
        .method("hidmethod", &DDRewardPart::hidmethod)
        .method("TapRefresh", &DDRewardPart::hostRefresh)
        .method("InfoBtn", &DDRewardPart::InfoBtn);
}

}  // namespace game
