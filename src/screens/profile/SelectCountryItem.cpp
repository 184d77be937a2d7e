/*
 * Reads the area and country table from the configuration, turns it into list rows, and drives the
 * row that shows one entry. readCountryAreas parses the table, readCountryChoice splits it into an
 * ordered area list and a lookup by area, and fillCountryChoice wraps the keys as
 * SelectCountryData for the panel. A row takes that value in itemRefresh and sends it out again as
 * a message on a tap, so it needs no link to the window showing it.
 */
#include "screens/profile/SelectCountryItem.h"

#include <boost/json.hpp>
#include <cmath>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/profile/SelectCountryData.h"
#include "ui/ItemPanel.h"

namespace game {

CountryAreas readCountryAreas() {
    CountryAreas areas;
    auto config = DataAccessor::instance().configGetData();
    if (!config || !config->rows().contains("country.differentiation")) return areas;
    const auto& value = config->GetConfigInfo("country.differentiation").configValueObject();
    if (!value || !value->is_array()) return areas;
    for (const auto& entry : value->as_array()) {
        // Only the first member of each object counts: its key is the area and its value the
        // comma-separated countries.
        if (!entry.is_object() || entry.as_object().empty()) continue;
        const auto& first = *entry.as_object().begin();
        std::vector<std::string> countries;
        std::string_view text = first.value().is_string() ? std::string_view(first.value().as_string()) : "";
        // "A,B" gives A and B; the last piece has no comma after it and ends the loop. An empty or
        // non-string value still gives one empty country.
        while (true) {
            const auto comma = text.find(',');
            countries.emplace_back(text.substr(0, comma));
            if (comma == std::string_view::npos) break;
            text.remove_prefix(comma + 1);
        }
        areas.emplace_back(std::string(first.key()), std::move(countries));
    }
    return areas;
}

void readCountryChoice(std::vector<std::string>& areas,
                       std::map<std::string, std::vector<std::string>>& countries) {
    areas.clear();
    countries.clear();
    for (auto& [area, list] : readCountryAreas()) {
        areas.push_back(area);
        // An area listed twice appears twice in areas, and its later list replaces the earlier one
        // here.
        countries[area] = std::move(list);
    }
}

float viewHeight(const engine::Ref<engine::ui::ScrollRect>& scroll) {
    auto* view = scroll.get();
    auto* rect = view ? view->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    return rect ? rect->rect().height : 0;
}

void fillCountryChoice(const engine::Ref<ItemPanel>& list, const std::string& type,
                       const std::vector<std::string>& keys, std::function<void()> done) {
    auto* panel = list.get();
    if (!panel) return;
    auto rows = std::make_shared<PanelData>();
    for (const auto& key : keys) rows->emplace_back(SelectCountryData{type, key});
    panel->itpRefreshItem(rows, SelectCountryItem::kTemplate, std::move(done));
}

float showMoreBelow(const engine::Ref<engine::ui::ScrollRect>& scroll,
                    const engine::Ref<engine::GameObject>& arrow, float viewHeight) {
    auto* view = scroll.get();
    auto* more = arrow.get();
    if (!view || !more) return 0;
    const float content = view->content() ? view->content()->rect().height : 0;
    // With a content height of 900 and a view of 600 the arrow shows until the position falls to
    // 0.01; the margin keeps a tiny remainder from holding it on.
    more->SetActive(std::fabs(content) > std::fabs(viewHeight) && view->verticalNormalizedPosition() > 0.01f);
    return content;
}

void SelectCountryItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void SelectCountryItem::itemRefresh(const std::any& value) {
    const auto* data = std::any_cast<SelectCountryData>(&value);
    // A value of another type leaves the row as it was.
    if (!data) return;
    countryType = data->type;
    countryString = data->countryString;
    if (auto* t = contentTx.get()) t->setText(Localization::Get(countryString));
}

void SelectCountryItem::Select() {
    HelperGeneral::hlpPlyButtonSound();
    // The type goes along so that the listener can tell an area from a country.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_CHANGE_COUNTRY), countryType, countryString, false);
}

void SelectCountryItem::describe(engine::TypeBuilder<SelectCountryItem>& t) {
    t.field("contentTx", &SelectCountryItem::contentTx).method("Select", &SelectCountryItem::Select);
}

}  // namespace game
